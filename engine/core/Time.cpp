/*
 * Converts between epoch milliseconds and calendar fields through the C library, whose time zone
 * is shared by the whole process and changed by `setZone`. Local dates are read and built in that
 * zone, while day numbers and texts ending in "Z" go through UTC. The replaceable clock affects
 * `nowMs` alone.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace sortie::Time {
namespace {

std::function<Int()> injectedSource;

std::tm breakDown(Int ms) {
    constexpr Int calendarLimit = 253402300799; // the end of the year 9999
    // Floor division puts -1 ms into second -1, not second 0. The clamp keeps the year within what
    // `tm` can hold.
    const std::time_t seconds = std::clamp(floorDiv(ms, msPerSecond), -calendarLimit, calendarLimit);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

std::tm fieldsOf(const DateTime& date) {
    std::tm fields{};
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // Lets `mktime` work out whether daylight saving applies; 0 would shift summer times by an
    // hour.
    fields.tm_isdst = -1;
    return fields;
}

Int fromUtc(const DateTime& date) {
    std::tm fields = fieldsOf(date);
    return timegm(&fields) * msPerSecond;
}

DateTime dateOnly(Int ms) {
    const DateTime moment = local(ms);
    return {.year = moment.year, .month = moment.month, .day = moment.day};
}

} // namespace

Int nowMs() {
    using namespace std::chrono;
    if (injectedSource) return injectedSource();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setSource(std::function<Int()> source) {
    injectedSource = std::move(source);
}

void setZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    // `localtime_r` need not notice a changed TZ by itself.
    tzset();
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

DateTime local(Int ms) {
    const std::tm t = breakDown(ms);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday + 1};
}

Int fromLocal(const DateTime& date) {
    std::tm fields = fieldsOf(date);
    return std::mktime(&fields) * msPerSecond;
}

Int startOfDay(Int ms) {
    return fromLocal(dateOnly(ms));
}

Int dayNumber(Int ms) {
    // Treats the local date as a UTC one, where each day has exactly 24 hours, so days of 23 or 25
    // local hours still count as one.
    return floorDiv(fromUtc(dateOnly(ms)), msPerDay);
}

std::string format(Int ms, const std::string& pattern) {
    const std::tm fields = breakDown(ms);
    std::string text(pattern.size() * 8 + 64, '\0');
    // `strftime` returns the length written, or 0 if the result does not fit, which leaves an
    // empty text.
    text.resize(std::strftime(text.data(), text.size(), pattern.c_str(), &fields));
    return text;
}

std::optional<Int> parseIso(std::string_view text) {
    DateTime date;
    // The starred part skips one "T" or blank without counting it. A bare date stops after three
    // fields and keeps the default midnight.
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &date.year, &date.month,
                                 &date.day, &date.hour, &date.minute, &date.second);
    if (read < 3 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
    return text.ends_with('Z') ? fromUtc(date) : fromLocal(date);
}

} // namespace sortie::Time
