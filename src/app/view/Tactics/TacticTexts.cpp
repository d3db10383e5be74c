/*
 * Turns a tactic's row and level into its effect text: the figure for the level is worked out
 * first, then written over the {1} and {2} placeholders of the template.
 */
#include "app/view/Tactics/TacticTexts.h"

#include "app/controller/MarqueeController.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int highlightGrade = 5;

// The search resumes behind the inserted figure, so a figure that contained the placeholder could
// not keep the loop running.
void fillIn(std::string& text, std::string_view placeholder, const std::string& figure) {
    for (auto at = text.find(placeholder); at != std::string::npos;) {
        // A highlighted figure brings a space of its own, which a space already before it would double.
        const bool dropsSpace = figure.starts_with(' ') && at > 0 && text[at - 1] == ' ';
        const std::string_view filled = std::string_view(figure).substr(dropsSpace ? 1 : 0);
        text.replace(at, placeholder.size(), filled);
        at = text.find(placeholder, at + filled.size());
    }
}

} // namespace

std::string describeTactic(const Tactic& tactic, bool highlighted) {
    const Int midEffect = tactic.row["midEffect"].toInt();
    const Row effect = SQL::getEffect(midEffect != 0 ? midEffect : tactic.row["bacEffect"].toInt());
    // Level 1 gains nothing and lower levels count as 1: with valueFix 10 and lvUp 2, level 4
    // gives 10 + 2 * 3 = 16.
    const double levelsGained = static_cast<double>(std::max<Int>(tactic.lv - 1, 0));
    std::string levelValue = Value(effect["valueFix"].toDouble() + effect["lvUp"].toDouble() * levelsGained).toText();
    if (highlighted) levelValue = MarqueeController::getColorString(highlightGrade, levelValue);

    std::string text = tactic.row["effectDes"].toText();
    // A non-zero valueRe takes {1} and is never highlighted, as it does not grow with the level.
    fillIn(text, "{1}", effect["valueRe"].toDouble() != 0 ? effect["valueRe"].toText() : levelValue);
    fillIn(text, "{2}", levelValue);
    return text;
}

} // namespace sortie
