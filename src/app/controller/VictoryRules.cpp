/*
 * Works out, from a fight's result, the taunt mail to the beaten player and the figures the win
 * screen needs. `tauntMail` picks the mail type and content by the kind of fight, with
 * `tookFragment` deciding the raid case.
 */
#include "app/controller/VictoryRules.h"

#include "app/data/ArenaData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "engine/core/Codec.h"

#include <algorithm>
#include <cmath>

namespace sortie::VictoryRules {
namespace {

// The built-in texts are consecutive: taunt 1 is 111376 and taunt 4 is 111379.
constexpr Int firstTauntText = 111376;

/// The rows of the mail table for one occasion.
struct MailTypes {
    Int silent, withMessage;
};
constexpr MailTypes revengeMail{55, 56}, rankRiseMail{53, 54}, raidMail{58, 52};

} // namespace

std::string tauntPreset(int number) {
    const Value& preset = ArenaData.arenaMessage[number];
    return preset ? Codec::urlDecode(preset.toText()) : L(firstTauntText + number - 1);
}

// Revenge is tested first because such a result may carry `isUp` as well. There the message
// replaces the `isUp` value; in the other cases it follows after a comma. With `isUp` 3, the
// message "hi" gives type 54 and "3,hi", and no message gives type 53 and "3".
Value tauntMail(const Value& result, std::string_view message) {
    const auto mail = [&](MailTypes types, std::string_view content) {
        return Value{{"type", message.empty() ? types.silent : types.withMessage},
                     {"fuid", result["fid"]},
                     {"content", Codec::urlEncode(content)}};
    };
    const std::string tail = message.empty() ? "" : "," + std::string(message);
    if (result.has("revenge")) return mail(revengeMail, message.empty() ? result["isUp"].toText() : message);
    if (result.has("isUp")) return mail(rankRiseMail, result["isUp"].toText() + tail);
    if (tookFragment(result)) return mail(raidMail, result["itemCode"].toText() + tail);
    return {};
}

bool tookFragment(const Value& result) {
    return result["robResultList"][1]["robSuccess"].toInt() == 1;
}

// Rounds down, so 150 of 400 gives 37. The clamp comes before the cast, since converting a double
// that is out of range for int is undefined.
int levelPercent(Int exp, Int level) {
    constexpr double full = 100;
    const Int needed = SQL::getLevel(level)["exp"].toInt();
    if (needed <= 0) return 0;
    return static_cast<int>(
        std::clamp(std::floor(static_cast<double>(exp) * full / static_cast<double>(needed)), 0.0, full));
}

} // namespace sortie::VictoryRules
