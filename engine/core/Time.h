#pragma once

#include "engine/core/Int.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sortie {

/// A moment on the local calendar.
struct DateTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 0 is Sunday; not read when converting back
    int yearDay = 1; ///< 1 to 366; not read when converting back
    bool operator==(const DateTime&) const = default;
};

/// The device's clock and calendar. All moments are milliseconds since the epoch.
namespace Time {

constexpr Int msPerSecond = 1000;
constexpr Int msPerMinute = 60 * msPerSecond;
constexpr Int msPerHour = 60 * msPerMinute;
constexpr Int msPerDay = 24 * msPerHour;

/// The moments that a clock from outside may show: from 2000 to 2200.
constexpr Int earliestPlausibleMs = 946'684'800'000, latestPlausibleMs = 7'258'118'400'000;
constexpr bool isPlausible(Int ms) {
    return ms >= earliestPlausibleMs && ms <= latestPlausibleMs;
}
/// A moment read from outside, where 0 and below mean never: kept between 0 and the latest plausible moment.
constexpr Int clampMoment(Int ms) {
    return ms < 0 ? 0 : ms > latestPlausibleMs ? latestPlausibleMs : ms;
}

Int nowMs();
/// Replaces the clock; an empty function brings the system's back.
void setSource(std::function<Int()> source);
/// Replaces the time zone by a POSIX rule ("CST-8") or a zone name.
void setZone(const std::string& zone);
/// Seconds of processor time that the program has used.
double processorSeconds();

DateTime local(Int ms);
/// Fields out of their range carry over, so day 32 is in the next month.
Int fromLocal(const DateTime& date);
Int startOfDay(Int ms);
/// The local date as days since 1970: equal on the same date, and differences count calendar days.
Int dayNumber(Int ms);
/// Local time through a strftime pattern.
std::string format(Int ms, const std::string& pattern);
/// Reads "2026-03-01", "2026-03-01T08:30" or "2026-03-01 08:30:15" as local time, or as UTC with a final "Z".
std::optional<Int> parseIso(std::string_view text);

} // namespace Time
} // namespace sortie
