#pragma once

#include "engine/core/Time.h"

namespace sortie::sandbox::Calendar {

/// Equal for all moments of one week, which starts on Monday.
inline Int weekNumber(Int time) {
    constexpr Int daysPerWeek = 7, epochDaysAfterMonday = 3;
    return (Time::dayNumber(time) + epochDaysAfterMonday) / daysPerWeek;
}

} // namespace sortie::sandbox::Calendar
