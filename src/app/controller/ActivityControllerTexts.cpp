/*
 * Turns ids and goal values into texts for the activity pages. Ranking names and rules come from a
 * small table. A goal sentence comes from the goal's template, after the raw value has been
 * replaced by a product or stage name where its type calls for one. A value that cannot be
 * resolved is shown as it is.
 */
#include "app/controller/ActivityController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Text.h"

namespace sortie::ActivityController {
namespace {

constexpr Int DIAMOND_PACKS = 1;

/// The name and the rule texts of a kind of server ranking.
struct RankTexts {
    Int rankType;
    Int name;
    Int rule; ///< 0 for none.
};
constexpr RankTexts RANK_TEXTS[] = {{6, 110117, 110125}, {7, 110118, 110126},  {8, 110119, 110127}, {9, 110120, 110128},
                                    {10, 110121, 0},     {11, 110122, 110129}, {12, 110123, 0}};

std::string rankText(Int rankType, Int RankTexts::*which) {
    for (const RankTexts& texts : RANK_TEXTS) {
        // A text id of 0 counts as no text, so types 10 and 12 have a name but an empty rule, as
        // does an unknown type.
        if (texts.rankType == rankType && texts.*which != 0) return L(texts.*which);
    }
    return {};
}

Value productName(const Value& productId) {
    for (const Row product : SQL::getRechargeBySubtype(DIAMOND_PACKS)) {
        // Only products of the DIAMOND_PACKS subtype are searched; for any other id the id itself
        // is returned.
        if (product["productId"] == productId) return product["name"];
    }
    return productId;
}

/// Names the largest thing that the stage ends: its map, its section, or only itself.
Value stageName(const Table& waves, const Value& code) {
    const Row stage = waves.getDataById(code);
    if (!stage) return code;
    const Row next = waves.getDataById(stage["nextCode"]);
    const std::string map = F(stage["mapName"]);
    // The last stage of a map, or one without a successor, stands for the whole map.
    if (!next || next["map"] != stage["map"]) return map;
    const std::string section = map + " " + F(stage["sectionName"]);
    // The last stage of a section stands for that section, as does a stage without a wave.
    // Otherwise the wave is added, as in "map section - 3".
    if (next["section"] != stage["section"] || !stage["wave"]) return section;
    return section + " - " + stage["wave"].toText();
}

Value goalSubject(Int type, const Value& value) {
    switch (type) {
    case GoalData::RECHARGE_ID: return productName(value);
    case GoalData::INSTANCE_PASS_CODE: return stageName(SQL::getInstanceWave(), value);
    case GoalData::DUNGEON_PASS_CODE: return stageName(SQL::getDungeonWave(), value);
    default: return value;
    }
}

} // namespace

std::string getTitlePicture(std::string_view name) {
    return Asset::getFontImg(name);
}

std::string getGoalDes(Int type, const Value& value) {
    return F(SQL::getGoalDes(type)["des"], {goalSubject(type, value)});
}

std::string getRankName(Int rankType) {
    return rankText(rankType, &RankTexts::name);
}

std::string getRankRuleDes(Int rankType) {
    return rankText(rankType, &RankTexts::rule);
}

} // namespace sortie::ActivityController
