/*
 * Checks small helpers that screens rely on: placeholder text, time and number formats, timers,
 * messages, sound switches and an entry animation. The timed cases create a Stage and advance it
 * by hand, so nothing waits for real time. Callbacks append to a string or list, which makes both
 * their order and a missing or extra call visible. Several cases remove listeners from within a
 * callback, since removal has to take effect during the same round.
 */
#include "app/lib/Music.h"
#include "app/lib/Text.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/extend/Scheduler.h"
#include "app/lib/util/EnterAnimation.h"
#include "app/lib/util/ExWord.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Text, FillsEachPlaceholderOnceAndNeverInsideAnArgument) {
    EXPECT_EQ(L(1209), "OK");
    EXPECT_EQ(L("{2} of {1}", {3.0, 2.5}), "2.5 of 3");
    // Only the first {1} is filled, and a placeholder without an argument stays as written.
    EXPECT_EQ(L("{1} {1} {2}", {"100%"}), "100% {1} {2}");
    EXPECT_EQ(L("{1} hit {2}", {"{2}", "Bob"}), "{2} hit Bob");
}

TEST(ExWord, WritesTimesAndLargeNumbers) {
    // Hours run past 24 in the first format, while the second drops them: 3725 seconds is 1:02:05
    // and shows as "02:05". Five seconds still shows as "1m", and 1234567 is cut to thousands, not
    // rounded.
    const std::pair<std::string, const char*> cases[] = {
        {Clock::formatTime1(360000), "100:00:00"},
        {Clock::formatTime1(-5), "00:00:00"},
        {Clock::formatTime2(3725.9), "02:05"},
        {ExWord::timeConvert(90061), "25:01:01"},
        {ExWord::timeConvert(-1), "ERROR"},
        {ExWord::timeConvert2(59, true), "00:59"},
        {ExWord::timeConvert2(86459, true), "1d 00:00:59"},
        {ExWord::convertTime(86399), "23h ago"},
        {ExWord::convertTime(59), "59s ago"},
        {ExWord::convertTimeToCalendar(90061), "1d 1h"},
        {ExWord::convertTimeToCalendar(5), "1m"},
        {ExWord::bigIntegerFormat(1000000), "1000000"},
        {ExWord::bigIntegerFormat(1234567), "1234K"},
        {ExWord::fillSlots("#s#/#s#", {7}), "7/"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(ExWord, MeasuresInputWidth) {
    // Capitals and Chinese characters count two, small letters one and the ● mark nothing. A cut
    // character counts as a full two.
    for (const auto& [text, width] : {std::pair{"Ab", 3}, {"汉字", 4}, {"●abc", 3}, {"a\xE6\xB1", 3}})
        EXPECT_EQ(ExWord::getCNENLength(text), width) << text;
}

TEST(Clock, KeysMayBeReplacedRemovedOrOutlivedDuringATick) {
    Stage stage;
    std::string calls;
    Owner screen;
    Clock::start();
    Clock::addTimeFun("a", [&] { calls += "old"; });
    // The same key replaces the earlier function, so "old" must not be heard.
    Clock::addTimeFun("a", [&] {
        Clock::removeTimeFun("a");
        // Removes b during the tick in which it is due as well, and it must not run any more.
        Clock::removeTimeFun("b");
        calls += "a";
    });
    Clock::addTimeFun("b", [&] { calls += "b"; });
    Clock::addTimeFun(
        "c", [&] { calls += "c"; }, screen);
    // Slightly over two seconds gives two ticks without landing on the edge: a and c in the first,
    // c alone in the second. Ending the owner's life then silences c.
    stage.advance(2.1);
    screen.endLife();
    stage.advance(2);
    EXPECT_EQ(calls, "acc");
}

TEST(Scheduler, ACountedRepetitionStopsAfterZero) {
    Stage stage;
    std::vector<int> remaining;
    Scheduler::scheduleGlobalWithTime([&](int left) { remaining.push_back(left); }, 1, 3);
    // Six seconds leave room for further calls after the third, so the list proves that it
    // stopped.
    stage.advance(6);
    EXPECT_EQ(remaining, (std::vector{2, 1, 0}));
}

TEST(MsgDispatcher, AddressesOneOwnerAndSurvivesRemovalsDuringADispatch) {
    std::string heard;
    Owner missile;
    MsgDispatcher::registerListener(
        "HIT",
        [&] {
            // Removes both listeners of the missile while the message is going round; the sibling
            // has not been called yet and must be skipped.
            MsgDispatcher::unregisterByCore(missile);
            heard += "m";
        },
        1, &missile);
    MsgDispatcher::registerListener(
        "HIT", [&] { heard += "sibling"; }, 1, &missile);
    MsgDispatcher::registerListener(
        "HIT", [&](const Value& data) { heard += data.toText(); }, "1-7");
    // An addressed message reaches the listener with that address alone. The next one has no
    // address and goes to everyone, so the missile's listener answers before "1-7" does.
    MsgDispatcher::dispatch("HIT", "x", "1-7");
    MsgDispatcher::dispatch("HIT", "y");
    MsgDispatcher::unregister("1-7");
    MsgDispatcher::dispatch("HIT", "z");
    EXPECT_EQ(heard, "xmy");
}

TEST(Music, PlaysOnlyWhileItsSwitchHoldsOne) {
    Music::playEffect(Sound::baseButton);
    // The switch has not been set yet, and an unset switch counts as off.
    EXPECT_EQ(Music::getEffectID(), 0);
    Store::set(Music::effectSwitch, 1);
    Music::playEffect(Sound::baseButton);
    EXPECT_EQ(audio::lastEffect(), "music/effect/baseButton.mp3");

    Store::set(Music::musicSwitch, "1");
    Music::playMusic("homeCity");
    EXPECT_FALSE(audio::currentMusic().empty());
    Store::set(Music::musicSwitch, "0");
    // Asking for the same music with the switch off also ends what was playing.
    Music::playMusic("homeCity");
    EXPECT_TRUE(audio::currentMusic().empty());
    // Neither the music nor the effects that play are recorded by id.
    EXPECT_FALSE(Music::getAudioID());
    EXPECT_TRUE(Music::getEffectTbl().empty());
}

TEST(EnterAnimation, MovesNothingUnlessSwitchedOnAndEndsInPlace) {
    Stage stage;
    Node& cell = stage.scene().add().setPosition(10, 500);
    EnterAnimation::contentCellUp2(cell, 1);
    // The animation switch is shared, so the case without movement has to come before it is set.
    EXPECT_EQ(cell.actionCount(), 0u);
    EnterAnimation::_hasAnimation = true;
    EnterAnimation::contentCellUp2(cell, 1);
    stage.advance(0.45);
    // Partway through, the cell is still 400 units from its place; 0.3 seconds later it must be
    // back at its own y and fully opaque.
    EXPECT_EQ(cell.y(), 100);
    stage.advance(0.3);
    EXPECT_NEAR(cell.y(), 500, 0.01);
    EXPECT_EQ(cell.opacity(), 255);
}

} // namespace
} // namespace sortie
