#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Purchase.h"

// The equipment-material store, for tech points. Its better goods wait for the tower's best height.
namespace sortie::sandbox {
namespace {

void exchange(Call& call) {
    const Row row = sellFromStore(call, STORE_TYPE::ZBSD);
    call.require(call.player["topFloor"].toInt() >= row["limitOthers"].toInt(), conditionNotMet);
    call.reply.set("techPoint", call.player["techPoint"]);
}

const Feature feature{"EquipStore", {{"Equip_Exchange", exchange}}};

} // namespace
} // namespace sortie::sandbox
