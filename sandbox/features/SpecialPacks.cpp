#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"

// The special packs are real-money products; their activity counts what was bought while it runs.
namespace sortie::sandbox {
namespace {

void countPack(Call& call, std::string_view event, Int) {
    if (event != Event::recharge) return;
    for (const Activity* activity : runningActivities(call, "ChargeSpecialAct")) {
        for (const auto& [code, pack] : activity->detail.entries()) {
            if (pack["rechargeId"] != call.reply["rechargeId"]) continue;
            Value& state = stateIn(call, *activity);
            if (state.edit("chargeTimes").add(code.toText(), 1) == 1) grant(call, Goods::from(pack["firstReward"][0]));
            state.add("totalTimes", 1);
        }
    }
}

const Feature feature{"SpecialPacks", {}, {.happened = countPack}};

} // namespace
} // namespace sortie::sandbox
