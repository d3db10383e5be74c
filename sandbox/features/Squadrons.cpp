#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/TacticData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Kept.h"
#include "sandbox/features/Attributes.h"
#include "sandbox/features/Planes.h"

#include <algorithm>

// The planes, equipment, runes and tactics that a new role, the veteran and the generated players start with.
namespace sortie::sandbox {
namespace {

using namespace Planes;

constexpr Int dailyFreeJuniorDraws = 5;
constexpr Int carpetBombing = 20013, focusedSalvo = 20023;

/// Who flies where, in the order in which the places open: the class, and the cell of the grid.
struct Seat {
    Int planeType;
    Int place;
};
constexpr Seat seats[] = {{PLANE_TYPE::HZJ, 8}, {PLANE_TYPE::ZDJ, 7},  {PLANE_TYPE::ZDJ, 9},
                          {PLANE_TYPE::ZDJ, 3}, {PLANE_TYPE::JYJ, 13}, {PLANE_TYPE::YJJ, 12}};
constexpr Int partCodes[] = {11116001, 11117001};                             // with the grade in the hundreds
constexpr Int runeCodes[] = {1000, 2000, 4000, 3000, 5000, 8000, 7000, 6000}; // with the grade in the units

Int partCode(Int stem, Int grade) {
    return stem + 100 * grade;
}

/// How far past a feature's opening level a commander is, in steps of so many levels; 0 while it is locked.
Int stepsSince(Unlock::Gate feature, Int level, Int levelsPerStep) {
    const Int opening = SQL::getUnlock(feature.row)["lv"].toInt();
    return level < opening ? 0 : 1 + (level - opening) / levelsPerStep;
}

void fly(Call& call, Int id, Int seat) {
    editUnit(call, id).set("place", seats[seat].place).set("hangerPlace", seat + 1);
}

void setTactic(Call& call, Int code, Int place, Int level, Int spareCopies = 1) {
    give(call, {code, TOOL_TYPE::TACTIC, spareCopies});
    call.player.edit("tactics").edit(code).merge({{"place", place}, {"lv", level}, {"isNew", 0}});
}

void growAirframe(Call& call, Int id, Int level) {
    Value& plane = editUnit(call, id).set("lv", level);
    const Int code = plane["code"].toInt();
    const Int highest = PlaneController::getMaxReformLv(plane["grade"].toInt());
    for (Int next = 1; next <= highest && stepsSince(Unlock::isPlaneReform, level, 1) > 0; ++next) {
        // Leaves the latest reform that the level allows still to be made.
        if (SQL::getPlaneReform(code, next + 1)["planeLv"].toInt(MAX_INT) <= level) plane.set("reformLv", next);
    }
    if (const Int research = stepsSince(Unlock::isComminution, level, 10); research > 0)
        plane.set("researchLv", 1 + research).set("useResearchMaterialNum", 100 * research);
    const Int starSteps = stepsSince(Unlock::isPlaneUpgradeStar, level, 4);
    if (SQL::getPlaneRisingStar(code, 0, 0)) plane.set("star", starSteps / 10).set("subStar", starSteps % 10);
}

void growEquipment(Call& call, Int id, Int level) {
    if (stepsSince(Unlock::isStrength, level, 1) == 0) return;
    const Int pieceLv = level * 3 / 2;
    const Int step =
        std::min(stepsSince(Unlock::isEquipChange, level, 10), EquipController::getEquipmentMaxTransformLv(pieceLv));
    for (const auto& [slotType, equipId] : unit(call, id).equip)
        setTransformStep(editEquipment(call, equipId).set("lv", pieceLv), step);

    const Int partSteps = stepsSince(Unlock::isPeiJianChange, level, 20);
    if (partSteps == 0) return;
    const Int grade = std::min(ITEM_QUALITY::GREEN + partSteps, ITEM_QUALITY::PURPLE);
    for (const Int stem : partCodes) {
        const Int part = addEquipment(call, partCode(stem, grade));
        editEquipment(call, part)
            .merge({{"lv", level / 4}, {"transformLv", partSteps / 2}, {"realTransLv", partSteps / 2}});
        putOnEquipment(call, id, part);
    }
}

void fitRunes(Call& call, Int id, Int level) {
    const Int count = std::min<Int>(stepsSince(Unlock::isPlaneRune, level, 8), std::ssize(runeCodes));
    for (Int slot = 1; slot <= count && level >= RuneController::getRuneOpenLv(slot); ++slot) {
        const Int rune = addRune(call, runeCodes[slot - 1] + ITEM_QUALITY::BLUE);
        editRune(call, rune).set("lv", count);
        putOnRune(call, id, slot, rune);
    }
}

/// Adds a plane as a commander of that level would have raised it.
Int addGrown(Call& call, Int code, Int level) {
    const Int id = addUnit(call, code);
    growAirframe(call, id, level);
    growEquipment(call, id, level);
    fitRunes(call, id, level);
    return id;
}

/// A plane of that class and grade which is not owned yet, of the commander's own nation if there is one.
Int pickPlane(Call& call, Int planeType, Int grade) {
    Rows own, foreign;
    for (const Row row : SQL::getPlane().getArrDataByField("grade", grade)) {
        if (row["type"] != planeType || call.player["planePokedex"].has(row.id())) continue;
        (row["nation"].toInt() == call.player["camp"].toInt() ? own : foreign).push_back(row);
    }
    return call.random.pick(own.empty() ? foreign : own).id();
}

void clearHangar(Call& call) {
    for (const Value& record : Value(call.player["planes"])) removeUnit(call, record["id"].toInt());
    call.player.set("planePokedex", Value::map());
}

void create(Call& call) {
    for (const char* field : {"planes", "planeHelpers", "planeOthers", "books", "planePokedex", "seniorDrawBoxGift"})
        call.player.set(field, Value::map());
    for (const char* field :
         {"lastFreeJuniorDrawTime", "lastFreeSeniorDrawTime", "drawResearchValue", "firstRedPlaneNation"})
        call.player.set(field, 0);
    call.player.set("leftFreeJuniorDrawTimes", dailyFreeJuniorDraws);
    fly(call, addUnit(call, SQL::getNewPlayerPlanes(call.player["camp"])["init"].toInt()), 0);
    setTactic(call, carpetBombing, 1, 1);
    setTactic(call, focusedSalvo, 0, 1);
}

/// Blue and purple planes at first; from level 40 on, orange ones take over seat by seat.
void fitOut(Call& call) {
    constexpr Int orangeLevel = 40, purpleLevel = 5, levelsPerSeat = 8;
    const Int level = call.player["lv"].toInt();
    clearHangar(call);
    for (Int seat = 0; seat < SQL::getLevel(level)["battlePlanePlace"].toInt(); ++seat) {
        const Int standing = level - seat * levelsPerSeat;
        const Int grade = standing >= orangeLevel   ? ITEM_QUALITY::ORANGE
                          : standing >= purpleLevel ? ITEM_QUALITY::PURPLE
                                                    : ITEM_QUALITY::BLUE;
        const Int planeLv = std::max<Int>(1, level - call.random.between(0, level / 10));
        fly(call, addGrown(call, pickPlane(call, seats[seat].planeType, grade), planeLv), seat);
    }
}

/// Done once a process for each generated player, together with its planes' values: the other features' parts in the
/// making of a generated player read none of them, and the attributes hook works them out again only if one of those
/// parts changed what they depend on.
void fitOutRival(Call& call) {
    static constexpr std::array<const char*, 9> reads{"lv",    "camp",     "planes",  "planePokedex", "equipments",
                                                      "books", "military", "milRank", "guildScience"};
    static constexpr std::array<const char*, 5> writes{"planes", "planePokedex", "equipments", "books", "force"};
    Kept::run(call, "fitOut", reads, writes, true, [](Call& step) {
        fitOut(step);
        Attributes::recompute(step.player);
    });
    call.hidden.set(Attributes::workedOutFrom, Kept::fingerprint(call.player, Attributes::sources));
}

// The veteran's planes stand a little below the commander's level, so that every way of growing is still open.
constexpr Int veteranWing[] = {101025105, 101015101, 101015102, 101015103, 101045110, 101035106};
constexpr Int veteranHelpers[] = {101014101, 101014102};
constexpr Int veteranReserve[] = {101016101, 101015201, 101024206, 101014301, 101044408, 101013122, 101012110};
constexpr Int veteranUAVs[] = {404001, 403002, 405003, 403001, 403001, 403001};
constexpr Int veteranLevelsBehind = 4;
constexpr Int copiesOfTheMainPlane = 6;

void stockVeteranUnits(Call& call) {
    const Int level = call.player["lv"].toInt() - veteranLevelsBehind;
    clearHangar(call);
    std::vector<Int> wing;
    for (const Int code : veteranWing) {
        wing.push_back(addGrown(call, code, level));
        fly(call, wing.back(), std::ssize(wing) - 1);
    }
    Int helperPlace = 0;
    for (const Int code : veteranHelpers) {
        --helperPlace;
        editUnit(call, addGrown(call, code, level / 2)).set("place", helperPlace).set("hangerPlace", helperPlace);
    }
    for (const Int code : veteranReserve) addUnit(call, code);
    give(call, {veteranWing[0], TOOL_TYPE::PLANE, copiesOfTheMainPlane});

    std::vector<Int> uavs;
    for (const Int code : veteranUAVs) uavs.push_back(addUnit(call, code));
    for (const Int id : {uavs[0], uavs[1]}) editUnit(call, id).set("lv", level * 3 / 4).set("researchLv", 2);
    attachUAV(call, wing[0], 1, uavs[0]);
}

void stockVeteran(Call& call) {
    constexpr Int feedRune = 1001, feedRunes = 8, spareTacticCopies = 12, researchMaterial = 30000;
    stockVeteranUnits(call);
    give(call, {CNSM_CODE::RESEARCH, TOOL_TYPE::COST, researchMaterial});
    for (const Int stem : partCodes) {
        give(call, {partCode(stem, ITEM_QUALITY::BLUE), TOOL_TYPE::EQUIP, 2});
        give(call, {partCode(stem, ITEM_QUALITY::PURPLE), TOOL_TYPE::EQUIP, 2});
        give(call, {partCode(stem, ITEM_QUALITY::ORANGE), TOOL_TYPE::EQUIP, 1});
    }
    for (const Int stem : runeCodes) {
        for (const Int grade : {ITEM_QUALITY::GREEN, ITEM_QUALITY::PURPLE}) addRune(call, stem + grade);
    }
    give(call, {feedRune, TOOL_TYPE::RUNE, feedRunes});

    call.player.set("tactics", Value::map());
    Int place = 0;
    for (const Int code : {20015, 20024, 20154, 20013, 20025, 20034, 20044, 20073}) {
        const bool isSet = ++place <= TacticState::BATTLE_SLOTS;
        setTactic(call, code, isSet ? place : 0, isSet ? 3 : 1, isSet ? spareTacticCopies : 1);
    }
}

const Feature feature{
    "Squadrons",
    {},
    {.order = 30, .create = create, .veteran = stockVeteran, .rival = fitOutRival, .newDay = [](Call& call) {
         call.player.set("leftFreeJuniorDrawTimes", dailyFreeJuniorDraws);
     }}};

} // namespace
} // namespace sortie::sandbox
