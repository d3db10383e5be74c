/*
 * Words a rune's experience and attributes.
 */
#include "app/view/Plane/RuneTexts.h"

#include "app/controller/RuneController.h"
#include "app/lib/Text.h"

namespace sortie::RuneTexts {

std::string worth(const RuneEntry& rune) {
    const Int exp = RuneController::getTotalExp(rune.grade(), rune.onlinedata.lv) + rune.onlinedata.exp;
    return std::to_string(exp) + L(14021);
}

std::string attribute(Int code, Int level) {
    // With several attributes, the shared caption 14022 replaces the name, and the first line's
    // value stands for them all.
    const auto lines = RuneController::getRuneAttriValue(code, level);
    if (lines.empty()) return L(14023);
    return (lines.size() == 1 ? lines.front().attriName : L(14022)) + "+" + lines.front().attriValue;
}

} // namespace sortie::RuneTexts
