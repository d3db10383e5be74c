/*
 * Turns the server time held in PlayerData into a calendar date and tests its hour.
 */
#include "app/data/ServerCalendar.h"

#include "app/data/PlayerData.h"

namespace sortie::ServerCalendar {

DateTime now() {
    return Time::local(PlayerData.KAV_SERVER_TIME);
}

// Both hours belong to one day: 22 until 24 works, while 22 until 2 holds at no hour.
bool isBetweenHours(Int from, Int until) {
    const int hour = now().hour;
    return from <= hour && hour < until;
}

} // namespace sortie::ServerCalendar
