/*
 * Works out values without touching a widget: calendar arithmetic on millisecond times, shortened
 * numbers, bar percentages, goods split from table texts, and resource paths. The routines keep no
 * state of their own; a few read the player's data or the tables. Days are compared by local day
 * number, so midnight on the local clock is the boundary.
 */
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Text.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

namespace sortie::TaskCodeHelp {
namespace {

constexpr std::string_view modelEnding = ".glb";

// Decodes nested lists and maps by recursion. Numbers are decoded through their text form, map
// keys are not decoded, and other plain values pass unchanged.
Value urlDecoded(const Value& value) {
    if (!value.isContainer()) return value.isText() || value.isNumber() ? Codec::urlDecode(value.toText()) : value;
    Value decoded = value.isList() ? Value::list() : Value::map();
    for (const auto& [key, member] : value.entries())
        value.isList() ? decoded.push(urlDecoded(member)) : decoded.set(key.toText(), urlDecoded(member));
    return decoded;
}

// How far the local clock is ahead of universal time at a moment.
Int zoneOffsetMs(Int time) {
    // Reads the local clock as if it were universal time and subtracts the real time. Both sides
    // are in whole seconds, and `floorDiv` rounds negative times down as well.
    const DateTime date = Time::local(time);
    const Int onLocalClock = Time::dayNumber(time) * Time::msPerDay + date.hour * Time::msPerHour +
                             date.minute * Time::msPerMinute + date.second * Time::msPerSecond;
    return onLocalClock - floorDiv(time, Time::msPerSecond) * Time::msPerSecond;
}

// Adds one unit at most, so a field must not lie below `-unit`.
void borrow(int& field, int unit, int& next) {
    if (field >= 0) return;
    field += unit;
    --next;
}

} // namespace

bool isSameDay(Int time1, Int time2) {
    return Time::dayNumber(time1) == Time::dayNumber(time2);
}

TimeDifference timediff(Int later, Int earlier) {
    // A change to or from daylight saving time in between is no time that has passed.
    const auto clockChange = static_cast<int>((zoneOffsetMs(later) - zoneOffsetMs(earlier)) / Time::msPerHour);
    const DateTime to = Time::local(later), from = Time::local(earlier);
    TimeDifference passed{to.second - from.second, to.minute - from.minute, to.hour - clockChange - from.hour,
                          to.day - from.day,       to.month - from.month,   to.year - from.year};
    // Goes from the smallest unit up, as each borrow can make the next field negative. From 30
    // January 23:00 to 2 February 01:00, hours go from -22 to 2, days from -29 to 2 with January's
    // 31, and months end at 0.
    borrow(passed.sec, 60, passed.min);
    borrow(passed.min, 60, passed.hour);
    borrow(passed.hour, 24, passed.day);
    borrow(passed.day, ExWord::getDayNumOfMonth(from.year, from.month), passed.month);
    borrow(passed.month, 12, passed.year);
    return passed;
}

Int getRegistDays() {
    return Time::dayNumber(PlayerData.lastLoadTime) - Time::dayNumber(PlayerData.firstLoadTime) + 1;
}

std::string formatNum(Int number) {
    constexpr Int smallestShortened = 10000;
    // Negative numbers leave here too and are not shortened.
    if (number < smallestShortened) return std::to_string(number);
    return fmt::format("{:.1f}{}", static_cast<double>(number) / ExWord::largeNumberUnit(), L(5016));
}

double getBarPercent(double value, const std::map<double, double>& breakpoints) {
    if (value <= 0) return 0;
    double lastValue = 0, lastPercent = 0;
    for (const auto& [mark, percent] : breakpoints) {
        // Interpolates from the last mark passed, beginning at 0 for 0 percent. With marks 10 for
        // 50 and 100 for 100, a value of 55 gives 50 + 50 * 45 / 90 = 75. The divisor is above 0,
        // because `lastValue` is below `value` and `mark` is not.
        if (mark >= value) return lastPercent + (percent - lastPercent) * (value - lastValue) / (mark - lastValue);
        lastValue = mark;
        lastPercent = percent;
    }
    return 100;
}

Goods getItemTable(std::string_view text) {
    return Goods::from(text);
}

std::vector<Goods> getItemsList(std::string_view text) {
    std::vector<Goods> items;
    for (const std::string& entry : Strings::split(text, ";")) items.push_back(getItemTable(entry));
    return items;
}

std::vector<std::vector<std::string>> getDropGroupsItems(Int dropGroupId) {
    const Row group = SQL::getDropGroups(dropGroupId);
    std::vector<std::vector<std::string>> items;
    // Columns are numbered from 1, and the first one without a value ends the list.
    for (Int column = 1; const Value entry = group.cell("dropItems", column); ++column)
        items.push_back(Strings::split(entry.toText(), ","));
    return items;
}

std::optional<std::string> encodeTable(const Value& record) {
    return record.isAbsent() ? std::nullopt : std::optional(Json::encode(urlDecoded(record)));
}

std::string getPlaneTexPath(std::string_view name) {
    return Asset::path("plane3D/", name, "");
}

std::string getPlaneModelPath(std::string_view name) {
    return Asset::path("plane3D/", name, modelEnding);
}

std::string getMissileEffectPath(std::string_view name) {
    return getPlaneModelPath(name);
}

std::string getPlaneShadowTexPath(std::string_view name) {
    return Asset::path("plane3D/planeShadow/", name);
}

std::string getPlaneShadowModelPath(std::string_view name) {
    return Asset::path("shineichangjing/", name, modelEnding);
}

std::string getMissileGaoguangMatPath() {
    return "Particle3D/debug/gaoguangnobone";
}

std::string getPlaneLightMatPath() {
    return "Particle3D/debug/lightforplane";
}

} // namespace sortie::TaskCodeHelp
