#include "app/controller/EquipController.h"
#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Planes.h"

// Strengthening equipment.
namespace sortie::sandbox {
namespace {

/// A critical step gives two levels for the price of one.
constexpr Int criticalPercent = 10;

/// What the steps of one request add up to.
struct Strengthening {
    Int upgradeTimes = 0, critTimes = 0, costGold = 0;
    bool lackOfGold = false;
};

/// Takes a piece one step, unless it is at the cap or the gold runs out.
bool strengthenOnce(Call& call, Int slotType, Int equipId, Int cap, Strengthening& total) {
    Value& piece = Planes::editEquipment(call, equipId);
    const Int level = piece["lv"].toInt();
    if (level >= cap) return false;
    const Int cost = EquipController::getEquipUpgradCostGold(slotType, level + 1);
    if (total.costGold + cost > owned(call, ATTR_CODE::GOLD, TOOL_TYPE::ATTR)) {
        total.lackOfGold = true;
        return false;
    }
    const bool isCritical = level + 1 < cap && call.random.between(1, 100) <= criticalPercent;
    piece.set("lv", level + (isCritical ? 2 : 1));
    total.upgradeTimes += 1;
    total.critTimes += isCritical;
    total.costGold += cost;
    return true;
}

void settle(Call& call, const Strengthening& total) {
    // With nothing done for want of gold, the next coin is the one that is missing.
    if (total.upgradeTimes == 0 && total.lackOfGold)
        spendCurrency(call, ATTR_CODE::GOLD, owned(call, ATTR_CODE::GOLD, TOOL_TYPE::ATTR) + 1);
    call.require(total.upgradeTimes > 0, atHighestLevel);
    spendCurrency(call, ATTR_CODE::GOLD, total.costGold);
    call.happened(Event::equipStrengthen, total.upgradeTimes);
    call.reply.merge({{"upgradeTimes", total.upgradeTimes},
                      {"critTimes", total.critTimes},
                      {"costGold", total.costGold},
                      {"lackOfGold", total.lackOfGold}});
}

/// The pieces take turns, so that they rise evenly when the gold is short.
void strengthenAll(Call& call) {
    const Plane unit = Planes::unit(call, call["planeId"].toInt());
    const Int cap = EquipController::getEquipmentMaxLv(unit.lv, unit.grade);
    Strengthening total;
    for (bool hasRisen = true; std::exchange(hasRisen, false);) {
        for (const auto& [slotType, equipId] : unit.equip)
            if (slotType < EQUIP_TYPE::HK && strengthenOnce(call, slotType, equipId, cap, total)) hasRisen = true;
    }
    settle(call, total);
}

const Feature feature{"Equipment", {{"Equip_StrenAll", strengthenAll}}};

} // namespace
} // namespace sortie::sandbox
