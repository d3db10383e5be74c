/*
 * Words times and large numbers for display, measures text and fills templates. The time functions
 * split seconds into units through one helper and take the unit names from the text table, leaving
 * the clock notation to Clock. The text functions work on UTF-8 bytes, and the display length is
 * built on the character count.
 */
#include "app/lib/util/ExWord.h"

#include "app/lib/Text.h"
#include "app/lib/extend/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace sortie::ExWord {
namespace {

constexpr Int secondsPerMinute = 60, secondsPerHour = 3600, secondsPerDay = 86400;
constexpr Int dayText = 13211, hourText = 13212, minuteText = 13213, secondText = 13216, agoText = 13215;

// A time split into its units.
struct Duration {
    // Fractions are dropped and negative times become 0. A total of 93784 seconds splits into 1
    // day, 2 hours, 3 minutes and 4 seconds.
    explicit Duration(double total) : Duration(std::max<Int>(floorToInt(total), 0)) {}
    explicit Duration(Int total)
        : days(total / secondsPerDay), hours(total % secondsPerDay / secondsPerHour),
          minutes(total % secondsPerHour / secondsPerMinute), seconds(total % secondsPerMinute) {}
    Int days, hours, minutes, seconds;
};

std::string withUnit(Int count, Int unitText) {
    return std::to_string(count) + L(unitText);
}

std::string unlessZero(Int count, Int unitText) {
    return count > 0 ? withUnit(count, unitText) : "";
}

} // namespace

std::string timeConvert(double seconds) {
    return seconds < 0 ? "ERROR" : Clock::formatTime1(seconds);
}

std::string timeConvert2(double seconds, bool dropZeroHours) {
    const Duration time(seconds);
    if (dropZeroHours && time.days == 0 && time.hours == 0) return Clock::formatTime2(seconds);
    // formatTime2 drops whole hours, so it can take the full time: 3725 seconds give "01" here and
    // "02:05" from there.
    return fmt::format("{}{:02}:{}", unlessZero(time.days, dayText), time.hours, Clock::formatTime2(seconds));
}

std::string convertTime(double seconds) {
    if (seconds < 0) {
        Log::debug("an elapsed time of {} seconds", seconds);
        return L(100448, {seconds});
    }
    const Duration time(seconds);
    // Only the largest unit that is not zero is named, so 90000 seconds read as 1 day.
    if (time.days > 0) return withUnit(time.days, dayText) + L(agoText);
    if (time.hours > 0) return withUnit(time.hours, hourText) + L(agoText);
    if (time.minutes > 0) return withUnit(time.minutes, minuteText) + L(agoText);
    return withUnit(time.seconds, secondText) + L(agoText);
}

std::string convertTimeToCalendar(double seconds) {
    if (seconds <= 0) return {};
    const Duration time(seconds);
    // Less than a minute still reads as 1 minute. Longer times show at most two neighbouring
    // units, and a second one that is zero is left out.
    std::string text = withUnit(std::max<Int>(time.minutes, 1), minuteText);
    if (time.days > 0)
        text = withUnit(time.days, dayText) + unlessZero(time.hours, hourText);
    else if (time.hours > 0)
        text = withUnit(time.hours, hourText) + unlessZero(time.minutes, minuteText);
    return std::string(Strings::trim(text));
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int getDayNumOfMonth(int year, int month) {
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The wording decides rather than the language setting, so that the figure and its suffix can never disagree.
Int largeNumberUnit() {
    return L(5016) == "K" ? 1000 : 10000;
}

std::string bigIntegerFormat(Int value) {
    constexpr Int largestInFull = 1000000;
    // 1000000 itself is still written in full. The division drops the remainder: 1234567 becomes
    // 1234 in thousands or 123 in ten thousands.
    return value > largestInFull ? withUnit(value / largeNumberUnit(), 5016) : std::to_string(value);
}

TextLength utfstrlen(std::string_view text) {
    constexpr std::array<unsigned char, 6> leadBytes{0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    TextLength length;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The number of thresholds not above the lead byte is the length of the character: 1 for
        // 'A', 3 for 0xE4. It is at least 1, so the loop advances even on a stray byte.
        const auto bytes = std::ranges::upper_bound(leadBytes, lead) - leadBytes.begin();
        ++length.characters;
        // Capital letters are left out of the narrow count, so getCNENLength gives them a width of
        // 2.
        if (bytes == 1 && (lead < 'A' || lead > 'Z')) ++length.narrow;
        at += bytes;
    }
    return length;
}

int getCNENLength(std::string_view text) {
    const auto [characters, narrow] = utfstrlen(text);
    // However many "●" the text holds, one is left out of the width. "Ab" has one wide and one
    // narrow character and measures 3.
    const int wide = characters - narrow - (Strings::contains(text, "●") ? 1 : 0);
    return wide * 2 + narrow;
}

std::string fillSlots(std::string_view text, const std::vector<Value>& args) {
    if (args.empty()) return std::string(text);
    const std::vector<std::string> pieces = Strings::split(text, "#s#");
    std::string filled = pieces.front();
    for (size_t slot = 0; slot + 1 < pieces.size(); ++slot) {
        // A slot without an argument, or with one that is neither text nor number, is left blank:
        // "a#s#b#s#c" with only 5 gives "a5bc".
        if (slot < args.size() && (args[slot].isText() || args[slot].isNumber())) filled += args[slot].toText();
        filled += pieces[slot + 1];
    }
    return filled;
}

std::vector<std::string> template_split(std::string_view text, std::string_view startMark, std::string_view endMark) {
    std::vector<std::string> found;
    // An empty end mark would be found at 0 and remove nothing, so the loop would not end.
    while (!endMark.empty()) {
        const size_t start = text.find(startMark), end = text.find(endMark);
        if (start == text.npos || end == text.npos) break;
        // An end mark that comes before the start mark yields an empty entry: "x}{a}" gives "" and
        // then "a".
        const size_t first = std::min(start + startMark.size(), end);
        found.emplace_back(text.substr(first, end - first));
        text.remove_prefix(end + endMark.size());
    }
    return found;
}

} // namespace sortie::ExWord
