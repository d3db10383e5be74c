/*
 * Judges a floor's win condition from the state of the player's units and writes the result into
 * two labels. `show` sets the description once and then listens for the notice that the engine
 * sends after a simulated round or a skip. Each notice goes through `judge`, which parses the rule
 * afresh and returns a standing, so nothing is carried from one round to the next. The caller
 * hears each verdict through its callback.
 */
#include "app/battle/OilfieldCondition.h"

#include "app/battleX/consts.h"
#include "app/lib/Colors.h"
#include "app/lib/Notices.h"
#include "app/lib/Text.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace sortie::OilfieldCondition {
namespace {

using consts::TOWER_WIN_TYPE;

/// A `LEFT_HP` condition: "1|P" for the whole wing, or "2|N,P" for so many of its units.
struct HpRule {
    // "2|3,50" becomes 2, 3, 50: three units with at least 50 percent each. "1|60" becomes 1, 60
    // and a padded 0, and the 60 is the percentage for the wing.
    explicit HpRule(std::string_view winParam) {
        std::vector<Int> numbers = Strings::splitInts(Strings::replaceAll(winParam, "|", ","));
        numbers.resize(3);
        isPerUnit = numbers[0] == 2;
        units = numbers[1];
        percent = numbers[isPerUnit ? 2 : 1];
    }

    bool isPerUnit;
    Int units, percent;
};

double percentOf(double hp, double maxHp) {
    return maxHp > 0 ? hp / maxHp * 100 : 0;
}

Standing judgeHp(const HpRule& rule, const Value& units) {
    double hp = 0, maxHp = 0;
    Int sound = 0;
    for (const Value& unit : units) {
        hp += unit["hp"].toDouble();
        maxHp += unit["maxHp"].toDouble();
        // Adds 1 for a unit at or above the limit: 50 of 100 points meets a limit of 50.
        sound += percentOf(unit["hp"].toDouble(), unit["maxHp"].toDouble()) >= rule.percent;
    }
    if (rule.isPerUnit) return {sound >= rule.units, fmt::format("{}/{}", sound, rule.units)};
    const double share = percentOf(hp, maxHp);
    // The wing is judged by its summed points, so a strong unit can make up for a fallen one.
    return {share >= rule.percent, fmt::format("{}/{}.00％", L(110068, {fmt::format("{:.2f}", share)}), rule.percent)};
}

} // namespace

std::string describe(Row floor) {
    const HpRule rule(floor["winParam"].toText());
    switch (static_cast<TOWER_WIN_TYPE>(floor["winType"].toInt())) {
    case TOWER_WIN_TYPE::LEFT_HP: return rule.isPerUnit ? L(111139, {rule.percent}) : L(111138);
    case TOWER_WIN_TYPE::LOST_PLANE: return L(111140);
    default: return floor["winDes"].toText();
    }
}

std::optional<Standing> judge(Int winType, std::string_view winParam, const Value& units) {
    switch (static_cast<TOWER_WIN_TYPE>(winType)) {
    case TOWER_WIN_TYPE::LEFT_HP: return judgeHp(HpRule(winParam), units);
    case TOWER_WIN_TYPE::LOST_PLANE: {
        const Int allowed = Strings::toInt(winParam).value_or(0);
        const Int lost = std::count_if(units.begin(), units.end(), [](const Value& unit) { return unit["hp"] == 0; });
        return Standing{lost <= allowed, fmt::format("{}/{}", lost, allowed)};
    }
    default: return {};
    }
}

void show(Widget& panel, Row floor, std::function<void(bool isMet)> onJudged) {
    Label &condition = panel.label("lbl_condition"), &info = panel.label("lbl_info");
    condition.setText(describe(floor));
    info.onNotice(Notice::SCOUT_OILFIELD_CONDITION, [&condition, &info, floor, onJudged](const Value& round) {
        // A condition without a live rule counts as met and shows no figure. The floor and the
        // callback are captured by value, because the listener outlives this call.
        const Standing standing =
            judge(floor["winType"].toInt(), floor["winParam"].toText(), round["list"]).value_or(Standing{});
        condition.setTextColor(standing.isMet ? Colors::c_green : Colors::c_red);
        info.setText(standing.info);
        onJudged(standing.isMet);
    });
}

} // namespace sortie::OilfieldCondition
