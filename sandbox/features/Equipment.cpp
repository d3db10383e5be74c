/*
 * Raises the levels and reform steps of fitted pieces, paid for in gold, materials or spare
 * copies. Requests that name a piece go through `requested`, which checks it and works out its
 * level cap. Strengthening changes levels step by step while a running total keeps the gold owed,
 * and `settle` must follow to charge it and fill the reply. Feeding and research use up other
 * entries of the player's equipment through `useUp`.
 */
#include "app/controller/EquipController.h"
#include "app/controller/PartFeeding.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Planes.h"
#include "sandbox/features/Purchase.h"
#include "sandbox/features/Pushes.h"

// Strengthening and reforming equipment and parts.
namespace sortie::sandbox {
namespace {

/// A critical step gives two levels for the price of one.
constexpr Int criticalPercent = 10;

/// What the steps of one request add up to.
struct Strengthening {
    // Counts steps, not levels: five steps of which two were critical make `upgradeTimes` 5 and
    // `critTimes` 2, a rise of seven levels.
    Int upgradeTimes = 0, critTimes = 0, costGold = 0;
    bool lackOfGold = false;
};

/// Takes a piece one step, unless it is at the cap or the gold runs out.
bool strengthenOnce(Call& call, Int slotType, Int equipId, Int cap, Strengthening& total) {
    Value& piece = Planes::editEquipment(call, equipId);
    const Int level = piece["lv"].toInt();
    if (level >= cap) return false;
    const Int cost = EquipController::getEquipUpgradCostGold(slotType, level + 1);
    // Nothing is paid until `settle`, so the gold owed so far has to be added before comparing
    // with what the player owns.
    if (total.costGold + cost > owned(call, ATTR_CODE::GOLD, TOOL_TYPE::ATTR)) {
        total.lackOfGold = true;
        return false;
    }
    // The last level below the cap cannot be critical, or the piece would pass it. With a cap of
    // 20, level 18 may jump to 20, while 19 goes to 20 by a plain step.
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
    // Coming here with no step taken means that no piece was below the cap.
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
    // The exchange clears the flag for the pass ahead, and a pass in which no piece rises ends the
    // loop. A piece too dear for the remaining gold does not stop cheaper ones. Levels are read
    // afresh in each step, so `unit` may keep its old state.
    for (bool hasRisen = true; std::exchange(hasRisen, false);) {
        for (const auto& [slotType, equipId] : unit.equip)
            if (slotType < EQUIP_TYPE::HK && strengthenOnce(call, slotType, equipId, cap, total)) hasRisen = true;
    }
    settle(call, total);
}

/// The piece that a request names, which must be fitted, and the level that its wearer lets it reach.
struct Fitted {
    // A copy taken when the request began: changes go through `Planes::editEquipment` with its id
    // and do not show here.
    Equipment piece;
    Int slotType = 0, cap = 0;
};

enum class Kind { equipment, part };

Fitted requested(Call& call, Kind kind) {
    const Equipment piece = Equipment::from(Planes::editEquipment(call, call["equipId"].toInt()));
    call.require(piece.place != 0 && EquipController::isComponent(piece.code) == (kind == Kind::part));
    const Plane wearer = Planes::unit(call, piece.planeId);
    // A part's cap depends on its wearer's level and its own grade, that of other equipment on the
    // wearer's level and the wearer's grade.
    return {piece, SQL::getEquip(piece.code)["type"].toInt(),
            kind == Kind::part ? EquipController::getComponentMaxLv(wearer.lv, EquipController::getGrade(piece))
                               : EquipController::getEquipmentMaxLv(wearer.lv, wearer.grade)};
}

void strengthenUpTo(Call& call, Int steps) {
    const auto [piece, slotType, cap] = requested(call, Kind::equipment);
    Strengthening total;
    while (total.upgradeTimes < steps && strengthenOnce(call, slotType, piece.id, cap, total)) continue;
    settle(call, total);
}

void strengthen(Call& call) {
    call.require(call["times"].toInt() > 0);
    strengthenUpTo(call, call["times"].toInt());
}

void strengthenToTop(Call& call) {
    // A step gives at least one level, so the constant can serve as the number of steps; the cap
    // or a lack of gold ends the loop earlier.
    strengthenUpTo(call, EquipController::highestEquipLevel);
}

void reform(Call& call) {
    const Fitted fitted = requested(call, Kind::equipment);
    const Row step = SQL::getEquipTransformProcess(fitted.piece.transformLv + 1);
    call.require(bool(step), atHighestLevel);
    call.require(fitted.piece.lv >= step["equipLevel"].toInt(), conditionNotMet);
    const Row price = SQL::getEquipTransform(fitted.slotType, step["grade"], step["realLv"]);
    // The price row numbers its material columns from 1, and a code of 0 marks an unused pair.
    for (Int pair = 1; pair <= EquipController::materialsOfAReform; ++pair) {
        if (const Int code = price.cell("code", pair).toInt())
            spend(call, Goods{code, TOOL_TYPE::EQCL, price.cell("num", pair).toInt()});
    }
    spendCurrency(call, ATTR_CODE::GOLD, price["gold"].toInt());
    Planes::setTransformStep(Planes::editEquipment(call, fitted.piece.id), step.id());
    call.happened(Event::equipReform);
    // A reform that lifts a piece into purple or a higher grade is news for the server.
    constexpr Int announcedGrade = 4;
    // A `realLv` of 0 is the entry into a grade: grade 4 with 0 is announced, grade 4 with 1 is
    // not.
    if (step["grade"].toInt() >= announcedGrade && step["realLv"].toInt() == 0)
        Pushes::marquee(call, Pushes::Marquee::equipmentReformed, call.account.uid,
                        Value::list({call.player["name"], fitted.piece.code, step.id()}));
}

void buyMaterials(Call& call) {
    const std::vector<Int> codes = call["code"].toInts(), counts = call["num"].toInts();
    call.require(!codes.empty() && codes.size() == counts.size());
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const Row row = SQL::getStore(codes[index]);
        call.require(row["storeType"] == STORE_TYPE::ZBSD);
        call.require(call.player["currentFloor"].toInt() >= row["limitOthers"].toInt(), conditionNotMet);
        sellStoreRow(call, row, counts[index]);
    }
}

/// Takes units off an entry. The reply's field names it once for each, which is how the client counts them off.
void useUp(Call& call, Int id, Int count, std::string_view field) {
    // Five units less two leaves three, and the id is pushed twice. At zero the whole entry goes,
    // so the id must not be used afterwards.
    const Int left = Planes::editEquipment(call, id).add("num", -count);
    call.require(left >= 0, notEnoughItems);
    if (left == 0) call.player.edit("equipments").erase(id);
    for (Int unit = 0; unit < count; ++unit) call.reply.edit(field).push(id);
}

void feedPart(Call& call) {
    const auto [part, slotType, cap] = requested(call, Kind::part);
    const Int room = PartFeeding::roomOf(part, cap).maxExp;
    call.require(room > 0, atHighestLevel);
    Int addExp = 0;
    for (const auto& pair : Strings::split(call["materialIds"].toText(), "|")) {
        const std::vector<Int> idAndCount = Strings::splitInts(pair);
        call.require(idAndCount.size() == 2 && idAndCount[1] > 0);
        const Equipment material = Equipment::from(Planes::editEquipment(call, idAndCount[0]));
        call.require(PartFeeding::isMaterial(material));
        useUp(call, material.id, idAndCount[1], "deleteIds");
        addExp += PartFeeding::expOf(material) * idAndCount[1];
    }
    call.require(addExp > 0);
    // One coin for each point fed, counted before the surplus over `room` is cut off below.
    spendCurrency(call, ATTR_CODE::GOLD, addExp);

    const Int grade = EquipController::getGrade(part), level = PartFeeding::levelAfter(part, addExp, cap);
    const Int expOfLevels = PartFeeding::expToReach(grade, level) - PartFeeding::expToReach(grade, part.lv);
    // The stored `exp` is what lies beyond the new level. With 30 points held, 200 fed within the
    // room and levels worth 180 gained, 50 remain.
    Planes::editEquipment(call, part.id)
        .merge({{"lv", level}, {"exp", part.exp + std::min(addExp, room) - expOfLevels}});
    call.happened(Event::partStrengthen);
}

void researchPart(Call& call) {
    const Equipment part = requested(call, Kind::part).piece;
    const Row step = SQL::getEquipResearch(part.transformLv + 1);
    call.require(bool(step), atHighestLevel);
    call.require(part.lv >= step["equipLevel"].toInt(), conditionNotMet);
    spend(call, EquipController::getResearchMaterial(step));
    spendCurrency(call, ATTR_CODE::GOLD, step["gold"].toInt());

    Int missing = step["costSelfNum"].toInt();
    for (const auto& [id, copy] : readEquipments(call.player["equipments"])) {
        // Spare copies must share the part's code, be at level 1 and pass as material; once
        // `missing` is 0 the rest are left alone. A step that asks for no copies takes none.
        if (missing == 0 || copy.code != part.code || copy.lv != 1 || !PartFeeding::isMaterial(copy)) continue;
        useUp(call, id, 1, "deleteEquipIds");
        --missing;
    }
    call.require(missing == 0, notEnoughItems);
    Planes::editEquipment(call, part.id).merge({{"transformLv", step.id()}, {"realTransLv", step.id()}});
}

const Feature feature{"Equipment",
                      {{"Equip_Stren", strengthen},
                       {"Equip_StrenToTop", strengthenToTop},
                       {"Equip_StrenAll", strengthenAll},
                       {"Equip_Polish", reform},
                       {"Equip_QuickBuyExchange", buyMaterials},
                       {"Equip_ComponentUpgrade", feedPart},
                       {"Equip_ComponentResearch", researchPart}}};

} // namespace
} // namespace sortie::sandbox
