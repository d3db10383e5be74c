#include "app/controller/DecomposeController.h"

#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/TacticsController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <set>

namespace sortie::DecomposeController {
namespace {

using namespace CNSM_CODE;

constexpr std::array<Int, 3> planeExpUnits{10000, 1000, 100}, uavResearchUnits{100, 50, 20};
constexpr std::array<Int, 3> planeExpItems{EXP_L, EXP_M, EXP_S};
constexpr std::array<Int, 3> uavExpItems{UAV_EXP_L, UAV_EXP_M, UAV_EXP_S};
constexpr std::array<Int, 3> uavResearchItems{UAV_RESEARCH_L, UAV_RESEARCH_M, UAV_RESEARCH_S};
constexpr Int starSteps = 10, partExpLarge = 11118401, partExpSmall = 11118301;
/// The star-up materials of the six grades, and how many each grade has.
constexpr std::pair<Int, Int> starMaterials[] = {{131001, 12}, {132001, 12}, {133001, 9},
                                                 {134001, 9},  {135001, 9},  {136001, 9}};

void add(Estimate& estimate, Int code, Int num, Int type) {
    if (code == 0) return;
    ReturnEntry& entry = estimate[code];
    if (entry.type == 0) entry.type = type;
    entry.num += num;
}

void addGoods(Estimate& estimate, const Goods& goods, Int times = 1) {
    add(estimate, goods.code, goods.num * times, goods.type);
}

void addSplit(Estimate& estimate, Int exp, const std::array<Int, 3>& units, const std::array<Int, 3>& items) {
    const std::array<Int, 3> counts = splitExp(exp, units);
    for (std::size_t size = 0; size < items.size(); ++size) add(estimate, items[size], counts[size], TOOL_TYPE::COST);
}

/// A cell's amount, or one when the table gives none.
Int decomposeOf(Row row) {
    return row["decompose"].optInt().value_or(1);
}

Goods uavDecompose(Int code) {
    return Goods::from(SQL::getUAV(code)["decompose"]);
}

/// The grade-up rows that led to a UAV, from its own back to its first grade.
std::vector<Row> gradeUpChain(Int code) {
    std::map<Int, Row> byNextCode;
    for (const Row row : SQL::getUAVUpgradeGrade()) byNextCode.emplace(row["nextCode"].toInt(), row);
    std::vector<Row> chain;
    std::set<Int> seen{code};
    for (auto found = byNextCode.find(code); found != byNextCode.end(); found = byNextCode.find(code)) {
        code = found->second["code"].toInt();
        chain.push_back(found->second);
        // A table that leads back round would never end.
        if (!seen.insert(code).second) break;
    }
    return chain;
}

Int componentExpRow(Int grade, Int level) {
    return Value(std::to_string(grade) + std::to_string(level)).toInt();
}

template <class Key>
void sortBy(std::vector<DecomposeCandidate>& list, Key key) {
    std::ranges::stable_sort(list, std::less(), key);
}

template <class Record>
const Record& recordOf(const DecomposeCandidate& entry) {
    return std::get<Record>(entry.record);
}

/// Bag entries of one item type that the player holds, by grade and then code.
template <class GradeOf, class Keep>
std::vector<DecomposeCandidate> bagItems(const Bucket<BagItem>& bucket, Int type, GradeOf gradeOf, Keep keep) {
    std::vector<DecomposeCandidate> list;
    for (const auto& [id, item] : bucket) {
        if (item.type == type && item.num > 0 && keep(item)) list.push_back({.grade = gradeOf(item), .record = item});
    }
    sortBy(list, [](const DecomposeCandidate& entry) { return std::pair(entry.grade, recordOf<BagItem>(entry).code); });
    return list;
}

std::vector<DecomposeCandidate> units(Int kind, bool hidePlaced) {
    std::vector<DecomposeCandidate> list;
    for (const auto& [id, unit] : PlaneData.planes) {
        if (unit.isUAV() != (kind == G_TYPE_6)) continue;
        if (kind == G_TYPE_6 && (unit.place != 0 || unit.planeId != 0)) continue;
        if (kind == G_TYPE_2 && hidePlaced && PlaneController::isInPlace(unit.code)) continue;
        list.push_back({.grade = unit.grade, .record = unit});
    }
    const auto unitOf = [](const DecomposeCandidate& entry) -> const Plane& { return recordOf<Plane>(entry); };
    if (kind == G_TYPE_3)
        sortBy(list, [&](const DecomposeCandidate& entry) {
            return std::tuple(-unitOf(entry).lv, -entry.grade, unitOf(entry).code);
        });
    else if (kind == G_TYPE_6)
        sortBy(list, [&](const DecomposeCandidate& entry) { return std::pair(entry.grade, unitOf(entry).code); });
    else
        sortBy(list, [&](const DecomposeCandidate& entry) {
            return std::tuple(entry.grade, unitOf(entry).lv, unitOf(entry).code);
        });
    return list;
}

/// Parts that are not fitted and have been worked on.
std::vector<DecomposeCandidate> parts() {
    std::vector<DecomposeCandidate> list;
    for (const auto& [id, piece] : BagData.equipments) {
        const Row row = SQL::getEquip(piece.code);
        if (row["type"].toInt() < EQUIP_TYPE::HK || piece.place != 0 || EquipController::isInitComponent(id)) continue;
        list.push_back({.grade = EquipController::getGrade(piece), .record = piece});
    }
    sortBy(list,
           [](const DecomposeCandidate& entry) { return std::pair(entry.grade, recordOf<Equipment>(entry).code); });
    return list;
}

/// Tactics in no slot, the best first.
std::vector<DecomposeCandidate> tactics() {
    std::vector<DecomposeCandidate> list;
    for (const auto& [id, tactic] : BagData.tactics) {
        if (tactic.place == 0) list.push_back({.grade = tactic.grade, .record = tactic});
    }
    sortBy(list, [](const DecomposeCandidate& entry) {
        const Tactic& tactic = recordOf<Tactic>(entry);
        return std::tuple(-entry.grade, -tactic.lv, -tactic.code);
    });
    return list;
}

} // namespace

bool isKind(Int kind) {
    return kind >= G_TYPE_1 && kind <= G_TYPE_8;
}

bool isRebirth(Int kind) {
    return kind == G_TYPE_3 || kind == G_TYPE_4;
}

Estimate catalogue(Int kind) {
    Estimate estimate;
    const auto list = [&](std::initializer_list<Int> codes, Int type) {
        for (const Int code : codes) estimate[code] = {0, type};
    };
    switch (kind) {
    case G_TYPE_1: list({ATTR_CODE::SKILL_POINT}, TOOL_TYPE::ATTR); break;
    case G_TYPE_2:
    case G_TYPE_3:
        list({ATTR_CODE::GOLD}, TOOL_TYPE::ATTR);
        list({EXP_L, EXP_M, EXP_S, REFORM, RESEARCH, FLUSH, UPSTAR}, TOOL_TYPE::COST);
        if (kind == G_TYPE_2) list({PF_COIN}, TOOL_TYPE::COST);
        for (const auto& [first, count] : starMaterials) {
            for (Int code = first; code < first + count; ++code) estimate[code] = {0, TOOL_TYPE::CL};
        }
        break;
    case G_TYPE_4:
        list({ATTR_CODE::GOLD}, TOOL_TYPE::ATTR);
        list({partExpSmall, partExpLarge}, TOOL_TYPE::EQUIP);
        list({FTREFORM}, TOOL_TYPE::COST);
        break;
    case G_TYPE_5: list({PF_COIN}, TOOL_TYPE::COST); break;
    case G_TYPE_6:
        list({ATTR_CODE::GOLD}, TOOL_TYPE::ATTR);
        list({UAV_EXP_S, UAV_EXP_M, UAV_EXP_L, UAV_REFORM, UAV_RESEARCH_S, UAV_RESEARCH_M, UAV_RESEARCH_L, UAV_UP_GRADE,
              UAV_BLACK_CASE},
             TOOL_TYPE::COST);
        break;
    case G_TYPE_7: list({ATTR_CODE::BATTLEFIELD_COIN}, TOOL_TYPE::ATTR); break;
    case G_TYPE_8: list({TACTICS_FRAGMENT}, TOOL_TYPE::COST); break;
    }
    return estimate;
}

std::vector<Goods> obtained(const Estimate& estimate) {
    std::vector<Goods> goods;
    for (const auto& [code, entry] : estimate) {
        if (entry.num != 0) goods.push_back({code, entry.type, entry.num});
    }
    return goods;
}

std::array<Int, 3> splitExp(Int exp, const std::array<Int, 3>& units) {
    std::array<Int, 3> counts{};
    for (std::size_t size = 0; size < units.size() && exp > 0; ++size) {
        counts[size] = exp / units[size];
        exp %= units[size];
    }
    return counts;
}

void addMaterial(Estimate& estimate, const Goods& material) {
    add(estimate, ATTR_CODE::SKILL_POINT, decomposeOf(SQL::getEquipMaterial(material.code)) * material.num,
        TOOL_TYPE::ATTR);
}

void addPlane(Estimate& estimate, const Plane& plane, bool isRebirth) {
    Int copies = 1, starGold = 0;
    for (Int step = 0; step < plane.star * starSteps + plane.subStar; ++step) {
        const Row row = SQL::getPlaneRisingStar(plane.code, step / starSteps, step % starSteps);
        if (!row) continue;
        add(estimate, UPSTAR, row["materialNum"].toInt(), TOOL_TYPE::COST);
        for (const char* tool : {"toolCode1", "toolCode2", "toolCode3", "toolCode4"})
            add(estimate, row[tool].toInt(), 1, TOOL_TYPE::CL);
        copies += row["selfNum"].toInt();
        starGold += row["gold"].toInt();
    }
    for (const Int tool : plane.starTools) add(estimate, tool, 1, TOOL_TYPE::CL);
    for (Int reform = 1; reform <= plane.reformLv; ++reform) {
        const Row row = SQL::getPlaneReform(plane.code, reform);
        add(estimate, REFORM, row["num"].toInt(), TOOL_TYPE::COST);
        copies += row["materialPlaneNum"].toInt();
    }
    const Row planeRow = SQL::getPlane(plane.code);
    if (isRebirth) {
        const Int fragment = planeRow["fragment"].toInt();
        if (fragment != 0)
            estimate[fragment] = {copies * SQL::getPlaneFragment(fragment)["needNum"].toInt(), TOOL_TYPE::ZJSP};
    } else {
        add(estimate, PF_COIN, planeRow["retireHigh"].toInt() * copies, TOOL_TYPE::COST);
    }
    Int exp = plane.exp;
    for (Int level = 1; level <= plane.lv; ++level)
        exp += SQL::getPlaneUpgrade(level, planeRow["grade"].toInt())["exp"].toInt();
    add(estimate, ATTR_CODE::GOLD, exp + starGold, TOOL_TYPE::ATTR);
    addSplit(estimate, exp, planeExpUnits, planeExpItems);
    add(estimate, RESEARCH, plane.useResearchMaterialNum, TOOL_TYPE::COST);
    if (!plane.useFlushMaterials.empty()) {
        add(estimate, FLUSH, plane.useFlushMaterials[std::to_string(FLUSH)].toInt(), TOOL_TYPE::COST);
        add(estimate, ATTR_CODE::GOLD, plane.useFlushMaterials[std::to_string(ATTR_CODE::GOLD)].toInt(),
            TOOL_TYPE::ATTR);
    }
}

void addPart(Estimate& estimate, const Equipment& part) {
    const Row equipRow = SQL::getEquip(part.code);
    const Row expRow = SQL::getComponentExp(componentExpRow(equipRow["grade"].toInt(), part.lv));
    const Int total = expRow["totalExp"].toInt() + part.exp;
    const Int large = std::max<Int>(1, SQL::getEquip(partExpLarge)["componentExp"].toInt());
    const Int small = std::max<Int>(1, SQL::getEquip(partExpSmall)["componentExp"].toInt());
    add(estimate, partExpLarge, total / large, TOOL_TYPE::EQUIP);
    add(estimate, partExpSmall, (total - total / large * large) / small, TOOL_TYPE::EQUIP);
    estimate[part.code] = {1, TOOL_TYPE::EQUIP};
    for (Int step = 1; step <= part.transformLv; ++step) {
        const Row research = SQL::getEquipResearch(step);
        add(estimate, part.code, research["costSelfNum"].toInt(), TOOL_TYPE::EQUIP);
        add(estimate, FTREFORM, research["materialNum"].toInt(), TOOL_TYPE::COST);
        add(estimate, ATTR_CODE::GOLD, research["gold"].toInt(), TOOL_TYPE::ATTR);
    }
    add(estimate, ATTR_CODE::GOLD, expRow["totalExp"].toInt() - expRow["exp"].toInt() + part.exp, TOOL_TYPE::ATTR);
}

void addFragment(Estimate& estimate, const Goods& fragment) {
    if (fragment.type == TOOL_TYPE::UAVSP)
        add(estimate, ATTR_CODE::BATTLEFIELD_COIN, decomposeOf(SQL::getUAVFragment(fragment.code)) * fragment.num,
            TOOL_TYPE::ATTR);
    else
        add(estimate, PF_COIN, decomposeOf(SQL::getPlaneFragment(fragment.code)) * fragment.num, TOOL_TYPE::COST);
}

void addUAV(Estimate& estimate, const Plane& uav) {
    Int exp = uav.exp, researchExp = uav.researchExp;
    for (Int level = 1; level <= uav.lv; ++level) exp += SQL::getUAVUpgrade(level)["exp"].toInt();
    for (Int level = 1; level <= uav.researchLv; ++level) researchExp += SQL::getUAVResearch(level)["needExp"].toInt();
    add(estimate, ATTR_CODE::GOLD, exp, TOOL_TYPE::ATTR);
    addSplit(estimate, exp, planeExpUnits, uavExpItems);
    addSplit(estimate, researchExp, uavResearchUnits, uavResearchItems);

    const Row uavRow = SQL::getUAV(uav.code);
    for (Int reform = 1; reform <= uav.reformLv; ++reform) {
        const Row cost = SQL::getUAVReformCost(uavRow["group"].toInt(), reform);
        for (const char* column : {"needItem1", "needItem2"}) {
            const Goods item = Goods::from(cost[column]);
            if (item.type == TOOL_TYPE::UAV)
                addGoods(estimate, uavDecompose(item.code), item.num);
            else
                addGoods(estimate, item);
        }
    }
    for (const Row step : gradeUpChain(uav.code)) {
        for (const Goods& goods : Goods::parseList(step["consume"])) addGoods(estimate, goods);
    }
    addGoods(estimate, uavDecompose(uav.code));
}

void addTactic(Estimate& estimate, Int code, Int level, Int count) {
    const Row row = SQL::getPlayerSkill(code);
    if (level > 1) count += TacticsController::getReturnAmount(row["grade"].toInt(), level);
    add(estimate, TACTICS_FRAGMENT, count * row["decompose"].toInt(), TOOL_TYPE::COST);
}

Int DecomposeCandidate::id() const {
    return std::visit([](const auto& held) { return held.id; }, record);
}

Int DecomposeCandidate::place() const {
    if (const auto* unit = std::get_if<Plane>(&record)) return unit->place;
    if (const auto* part = std::get_if<Equipment>(&record)) return part->place;
    return 0;
}

std::vector<DecomposeCandidate> candidates(Int kind, bool hidePlaced) {
    const auto always = [](const BagItem&) { return true; };
    switch (kind) {
    case G_TYPE_1:
        return bagItems(
            BagData.tools, TOOL_TYPE::EQCL,
            [](const BagItem& item) { return SQL::getEquipMaterial(item.code)["grade"].toInt(); }, always);
    case G_TYPE_5:
        return bagItems(
            BagData.planes, TOOL_TYPE::ZJSP,
            [](const BagItem& item) { return SQL::getPlaneFragment(item.code)["grade"].toInt(); },
            [hidePlaced](const BagItem& item) {
                return !hidePlaced ||
                       !PlaneController::isPlaneOn(SQL::getPlaneFragment(item.code)["planeCode"].toInt());
            });
    case G_TYPE_7:
        return bagItems(
            BagData.planes, TOOL_TYPE::UAVSP,
            [](const BagItem& item) { return SQL::getUAVFragment(item.code)["grade"].toInt(); }, always);
    case G_TYPE_4: return parts();
    case G_TYPE_8: return tactics();
    default: return units(kind, hidePlaced);
    }
}

} // namespace sortie::DecomposeController
