/*
 * Turns rows of the skill, effect, level and UAV tables into the plain structs that the simulation
 * works with. Both skill lookups hand their row to one converter, which also fetches the effect
 * rows that the skill row names by id, so a caller gets a skill complete with its effects. Nothing
 * is kept here between calls.
 */
#include "app/battleX/Catalogue.h"

#include "app/battleX/Battle.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

namespace sortie::battle::Catalogue {
namespace {

/// A missing row gives all zeros.
EffectInfo effectOf(const Row& row) {
    return {.code = row.id(),
            .valueRate = row["valueRate"].toDouble(),
            .valueType = row["valueType"].toInt(),
            .valueAttr = row["valueAttr"].toInt(),
            .valueRe = row["valueRe"].toDouble(),
            .valueFix = row["valueFix"].toDouble(),
            .valueRound = row["valueRound"].toInt(),
            .valueDelay = row["valueDelay"].toInt(),
            .valueEffect = row["valueEffect"].toInt(),
            .lvUp = row["lvUp"].toDouble()};
}

std::vector<EffectInfo> effectsOf(const Value& ids) {
    std::vector<EffectInfo> effects;
    // An id without a row is skipped, so the result can be shorter than the list and positions
    // need not match.
    for (Int id : Strings::splitInts(ids.toText(), ";"))
        if (const Row row = SQL::getEffect(id)) effects.push_back(effectOf(row));
    return effects;
}

std::optional<SkillInfo> skillOf(const Row& row) {
    // A missing skill gives nothing, whereas a missing `midEffect` still gives an effect, with all
    // zeros.
    if (!row) return std::nullopt;
    return SkillInfo{.id = row.id(),
                     .skillType = row["skillType"].toInt(),
                     .iconType = row["iconType"].toInt(),
                     .grade = row["grade"].toInt(),
                     .atkDelay = row["atkDelay"].toInt(),
                     .efcDelay = row["efcDelay"].toInt(),
                     .initDelay = row["initDelay"].toInt(),
                     .limit = row["limit"].toInt(),
                     .targetCamp = row["targetCamp"].toInt(),
                     .targetNum = row["targetNum"].toInt(),
                     .choiceType = row["choiceType"].toInt(),
                     .harmRange = row["harmRange"].toInt(),
                     .healRange = row["healRange"].toInt(),
                     .preEffect = effectsOf(row["preEffect"]),
                     .midEffect = effectOf(SQL::getEffect(row["midEffect"])),
                     .bacEffect = effectsOf(row["bacEffect"])};
}

} // namespace

std::optional<SkillInfo> skill(Int id) {
    return skillOf(SQL::getSkill(id));
}

std::optional<SkillInfo> playerSkill(Int id) {
    return skillOf(SQL::getPlayerSkill(id));
}

LevelTerms levelTerms(Int level) {
    const Row row = SQL::getLevel(level);
    return {row["battleA"].toDouble(), row["battleB"].toDouble()};
}

// With "7|0,1;1,0" and the UAV at row 2, column 2, effect 7 goes to row 3, column 2 and to row 2,
// column 3. The tiers run from small to big, and where two reach the same place the later one
// replaces the earlier.
UavBuffMap uavBuffMap(Int uavCode, Int researchLevel, int place) {
    UavBuffMap bonuses;
    const Row uav = SQL::getUAV(uavCode);
    for (const char* tier : {"smallBuff", "midBuff", "bigBuff"}) {
        const auto parts = Strings::split(uav[tier].toText(), "|"); // "effect|dx,dy;dx,dy"
        if (parts.size() < 2) continue;
        const EffectInfo effect = effectOf(SQL::getUAVEffect(Strings::toInt(parts[0]).value_or(0), researchLevel));
        for (const std::string& text : Strings::split(parts[1], ";")) {
            const std::vector<Int> offset = Strings::splitInts(text);
            if (offset.size() < 2) continue;
            const Int col = Battle::colOf(place) + offset[0];
            const Int row = Battle::rowOf(place) + offset[1];
            // Rows and columns count from 1. An offset can point off the grid, so it is checked
            // before it becomes a place number.
            if (col >= 1 && col <= Battle::PLACE_COL && row >= 1 && row <= Battle::PLACE_ROW)
                bonuses[Battle::placeOf(row, col)] = effect;
        }
    }
    return bonuses;
}

} // namespace sortie::battle::Catalogue
