// What a player does: touching, scrolling and typing.
#include "engine/host/Host.h"
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Targets.h"

namespace sortie::drive {
namespace {

/// A drag starts with a rest, since many widgets are picked up only after a short hold.
constexpr double pickUpSeconds = 0.4, dragSeconds = 0.3, swipeSeconds = 0.15;

// The wait ends as a failure with the text of explainAbsence if the target is still missing when
// the journey's patience runs out.
Vec2 middleOf(Journey& journey, const std::string& target) {
    journey.await([&] { return findVisible(target).empty() ? explainAbsence(target) : ""; });
    // The list cannot be empty here, since await returns straight after a check that found
    // something, with no frame in between. Of several matches the last is taken.
    return findVisible(target).back()->screenBox().center();
}

void tap(Journey& journey, const Words& words) {
    words.allowAtMost(1);
    Finger::press(journey, words[0]);
    // The finger stays down for one frame before it lifts.
    journey.tick();
    Finger::lift(journey);
}

void tapAt(Journey& journey, const Words& words) {
    // The count of words tells the two forms apart: "tap-at 100 200" is a point of the screen,
    // while "tap-at btn_start 50 25" waits for the button and touches it at the share (0.5, 0.25)
    // of its box.
    if (words.size() > 2)
        Finger::press(journey, words[0], Vec2{words.number(1) / 100, words.number(2) / 100});
    else
        Finger::pressAt({words.number(0), words.number(1)});
    journey.tick();
    Finger::lift(journey);
}

void hold(Journey& journey, const Words& words) {
    // Read before the press, so that a failure here leaves no finger on the screen.
    const double seconds = words.number(1);
    Finger::press(journey, words[0]);
    journey.advance(seconds);
    Finger::lift(journey);
}

void drag(Journey& journey, const Words& words) {
    const bool byOffset = words.size() > 2;
    // A destination given by name is awaited before the finger goes down, so one that never shows
    // fails the command with nothing picked up.
    const Vec2 given = byOffset ? Vec2{words.number(1), words.number(2)} : middleOf(journey, words[1]);
    Finger::press(journey, words[0]);
    journey.advance(pickUpSeconds);
    // An offset counts from where the finger landed, which need not be the middle of the widget:
    // from (100, 200), an offset of (50, -20) leads to (150, 180).
    Finger::moveTo(journey, byOffset ? Finger::position() + given : given, dragSeconds);
    // The rest before the lift keeps a list from flinging on; swipe leaves it out for that reason.
    journey.advance(dragSeconds);
    Finger::lift(journey);
}

void swipe(Journey& journey, const Words& words) {
    const Vec2 offset{words.number(1), words.number(2)};
    Finger::press(journey, words[0]);
    Finger::moveTo(journey, Finger::position() + offset, swipeSeconds);
    Finger::lift(journey);
}

void wheel(Journey& journey, const Words& words) {
    stage().input().wheel(middleOf(journey, words[0]), {0, words.number(1)});
    journey.settle();
}

// Both halves of the stroke arrive within the same frame, and only then do frames run for the
// client to react.
void strike(Journey& journey, Key key) {
    stage().input().key({key, true});
    stage().input().key({key, false});
    journey.settle();
}

void key(Journey& journey, const Words& words) {
    static const std::map<std::string, Key> keys = {
        {"space", Key::Space},   {"enter", Key::Enter}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End},     {"select-all", Key::SelectAll},
        {"paste", Key::Paste},   {"copy", Key::Copy},   {"cut", Key::Cut}};
    const auto found = keys.find(words[0]);
    // Journey::run catches a Mistake and adds the command's usage to its message. A Failure, as in
    // type, goes up as it is, because there the line was well formed.
    if (found == keys.end()) throw Mistake("there is no such key");
    strike(journey, found->second);
}

void type(Journey& journey, const Words& words) {
    if (!stage().input().focused()) throw Failure("no edit box has the keyboard; tap one first");
    stage().input().type(words.rest(0));
    journey.settle();
}

// The tap goes through Journey::run, so it counts as an inner command with "fill" around it. It
// has to give the box the keyboard, or type fails; the selection has to come before the typing, so
// that the new text replaces the old.
void fill(Journey& journey, const Words& words) {
    journey.run("tap " + words[0]);
    strike(journey, Key::SelectAll);
    type(journey, words.from(1));
    stage().input().clearFocus();
}

const Command commands[] = {
    {"tap", "TARGET", "touches it where it is not covered", tap},
    {"tap-at", "X Y | TARGET X% Y%", "touches a point of the screen, or of a widget's box, from the bottom left",
     tapAt},
    {"hold", "TARGET SECONDS", "touches it for that long", hold},
    {"press", "TARGET", "puts the finger down and leaves it there",
     [](Journey& journey, const Words& words) { Finger::press(journey, words[0]); }},
    {"release", "", "lifts the finger", [](Journey& journey, const Words&) { Finger::lift(journey); }},
    {"drag", "TARGET TARGET | TARGET DX DY", "picks it up, carries it there and lets go at rest", drag},
    {"swipe", "TARGET DX DY", "flings it; y is up", swipe},
    {"wheel", "TARGET NOTCHES", "turns the mouse wheel over it; up is positive", wheel},
    {"type", "TEXT", "types into the edit box that has the keyboard", type},
    {"fill", "TARGET TEXT", "taps an edit box, replaces its text and leaves it", fill},
    {"key", "enter|backspace|delete|left|right|home|end|select-all|paste|...", "strikes a key", key},
    {"back", "", "strikes the back key", [](Journey& journey, const Words&) { strike(journey, Key::Back); }},
    {"clipboard", "TEXT", "puts a text on the clipboard",
     [](Journey&, const Words& words) { host::setClipboard(words.rest(0)); }},
};

} // namespace
} // namespace sortie::drive
