/*
 * Answers two requests around a fight: one returns the formation with the tactics in place, the
 * other charges diamonds for a tactic. Both see only tactics with a place above 0.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"

// What the client asks for around a fight that it simulates itself.
namespace sortie::sandbox {
namespace {

Value battleTactics(const Call& call) {
    Value tactics = Value::list();
    for (const Value& tactic : call.player["tactics"]) {
        if (tactic["place"].toInt() > 0) tactics.push(tactic);
    }
    return tactics;
}

void getPlanes(Call& call) {
    call.reply.set("battlePlanes", Fights::formation(call.player)).set("battleTactics", battleTactics(call));
}

void buyTacticUse(Call& call) {
    // The level at which tactics may be paid for comes from the unlock table.
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(Unlock::isTacticCost.row)["lv"].toInt(), levelTooLow);
    for (const Value& tactic : battleTactics(call)) {
        // The index is a tactic's place, not its position in the list; an index of 0 or an empty
        // place matches nothing and is refused.
        if (tactic["place"].toInt() == call["index"].toInt())
            return spendCurrency(call, ATTR_CODE::DIAMOND, SQL::getPlayerSkill(tactic["id"])["cost"].toInt());
    }
    call.refuse(badRequest);
}

const Feature feature{"Sorties", {{"War_GetPlane", getPlanes}, {"War_BuyTacticTimes", buyTacticUse}}};

} // namespace
} // namespace sortie::sandbox
