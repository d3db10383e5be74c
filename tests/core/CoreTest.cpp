/*
 * Checks that a signal copes with slots that throw, end another slot's owner or destroy the signal
 * itself, and that calendar days are counted by local date, not by elapsed hours.
 */
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Signal, SurvivesChangesAndErrorsWhileEmitting) {
    auto signal = std::make_unique<Signal<>>();
    Owner neighbour;
    std::string calls;
    signal->connect([&] {
        calls += "a";
        // The owner ends before its slot has had its turn in this emission, so "b" must not be
        // added.
        neighbour.endLife();
        throw std::runtime_error("boom");
    });
    signal->connect(neighbour, [&] { calls += "b"; });
    signal->connect([&] {
        // Destroying the signal from within a slot ends the emission: this slot still finishes,
        // but "d" is not reached.
        signal.reset();
        calls += "c";
    });
    signal->connect([&] { calls += "d"; });

    const CapturedLog log;
    signal->emit();
    EXPECT_EQ(calls, "ac");
    EXPECT_TRUE(log.hasDiagnostic("boom"));
}

TEST(Time, CountsCalendarDaysAcrossDaylightSaving) {
    Time::setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The clock skips an hour on 29 March, so the times are 22:30Z on the 28th and 22:10Z on the
    // 29th: 23 hours 40 minutes apart, yet two dates.
    const Int before = *Time::parseIso("2026-03-28T23:30");
    const Int after = *Time::parseIso("2026-03-30 00:10:00");
    EXPECT_EQ(after - before, 23 * Time::msPerHour + 40 * Time::msPerMinute);
    EXPECT_EQ(Time::dayNumber(after) - Time::dayNumber(before), 2);
    EXPECT_EQ(Time::startOfDay(after), Time::parseIso("2026-03-29T22:00Z"));
    EXPECT_EQ(Time::local(after).weekday, 1);
}

} // namespace
} // namespace sortie
