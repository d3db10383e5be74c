#include "app/lib/util/FakeTouch.h"

#include "app/lib/extend/Queue.h"
#include "app/lib/extend/Scheduler.h"
#include "app/sdk/StateRegistry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

namespace sortie::FakeTouch {
namespace {

constexpr double secondsPerEvent = 0.3;

/// A press or release that the game plays as if a finger made it.
struct Event {
    bool press = false;
    int id = 0;
    Vec2 point;
};

/// The touches still to play, and the timer that plays them.
struct State {
    Queue<Event> events;
    int lastId = 0;
    Subscription schedule;
} state;
const StateEntry entry{"FakeTouch", state, StateScope::run};

void playNext() {
    const std::optional<Event> event = state.events.popLeft();
    if (state.events.length() == 0) state.schedule.cancel();
    if (!event) return;
    const Vec2 position{event->point.x, stage().visibleSize().height - event->point.y};
    event->press ? stage().input().touchDown(position, event->id) : stage().input().touchUp(position, event->id);
}

} // namespace

void click(Vec2 point) {
    ++state.lastId;
    state.events.pushRight({true, state.lastId, point});
    state.events.pushRight({false, state.lastId, point});
    if (!state.schedule.active()) state.schedule = Scheduler::scheduleGlobal(playNext, secondsPerEvent);
}

} // namespace sortie::FakeTouch
