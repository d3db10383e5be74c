#pragma once

#include "engine/core/Time.h"

/// The server clock as the device's calendar reads it. All opening hours go by this.
namespace sortie::ServerCalendar {

DateTime now();
/// From the start of the first hour until the second begins.
bool isBetweenHours(Int from, Int until);

} // namespace sortie::ServerCalendar
