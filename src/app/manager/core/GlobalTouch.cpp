/*
 * Turns a widget's raw touch phases into taps, drags, long presses and press events. For the first
 * three, a gesture object owned by the widget's touch handler follows one finger and passes each
 * phase to its subclass, which calls the caller's handlers. Press, moves and timer ticks all work
 * on one tap flag, and the release reads it to choose between a tap and the other outcome.
 */
#include "app/manager/core/GlobalTouch.h"

#include "app/lib/Music.h"
#include "engine/scene/Stage.h"

namespace sortie::Global {
namespace {

constexpr double tickSeconds = 0.1;

// Measures each axis by itself, from the press and not from the last move: 4 right and 4 down is
// still a tap, 5 right is not.
bool strayed(const Touch& touch) {
    const Vec2 way = touch.position - touch.start;
    return std::abs(way.x) > tapSlop || std::abs(way.y) > tapSlop;
}

// Handlers are optional, so an empty one is skipped. The argument types come from the handler
// alone.
template <class... Args>
void tell(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... args) {
    if (handler) handler(args...);
}

// Follows the first finger on a widget, from press to release.
class Gesture {
public:
    explicit Gesture(Widget& widget) : _widget(widget) {}
    // The timer callbacks capture `this`, so none may outlive the gesture.
    virtual ~Gesture() { _timer.cancel(); }

    void handle(TouchPhase phase, const Touch& touch) {
        // A second finger is ignored until the first lifts; its phases fail the check below, as
        // does a move with no press before it.
        if (phase == TouchPhase::Began && !_finger) _finger = touch.id;
        if (_finger != touch.id) return;
        if (phase == TouchPhase::Began) {
            _isTap = true;
            pressed(touch);
        } else if (phase == TouchPhase::Moved) {
            moved(touch);
        } else {
            _finger.reset();
            _timer.cancel();
            // A cancelled touch is never a tap, but `released` still runs, so `onRelease`,
            // `onDrop` and `onHoldEnd` can follow a cancel too.
            _isTap = _isTap && phase == TouchPhase::Ended;
            released(touch);
        }
    }

protected:
    virtual void pressed(const Touch& touch) = 0;
    virtual void moved(const Touch& touch) = 0;
    virtual void released(const Touch& touch) = 0;

    static void tap(std::string_view sound, const std::function<void()>& onTap) {
        Music::playEffect(sound);
        tell(onTap);
    }

    Widget& _widget;
    bool _isTap = false;
    Subscription _timer;

private:
    std::optional<int> _finger;
};

/// A tap: a press and a release without moving beyond the slop.
class Tap final : public Gesture {
public:
    Tap(Widget& widget, TapHandlers handlers) : Gesture(widget), _on(std::move(handlers)) {}

private:
    void pressed(const Touch&) override { tell(_on.onPress); }

    void moved(const Touch& touch) override {
        if (!strayed(touch)) return;
        _isTap = false;
        tell(_on.onMoveAway);
    }

    void released(const Touch&) override {
        tell(_on.onRelease);
        if (_isTap) tap(_on.sound, _on.onTap);
    }

    TapHandlers _on;
};

/// A drag, which a press held long enough starts; a quick release is a tap.
class Drag final : public Gesture {
public:
    Drag(Widget& widget, DragHandlers handlers) : Gesture(widget), _on(std::move(handlers)) {}

private:
    void pressed(const Touch& touch) override {
        _ticks = 0;
        _restingScale = _widget.scale3D();
        const Vec2 local = _widget.screenToLocal(touch.position).value_or(Vec2{});
        // A press at (25, 25) on a 100 by 50 widget stores (0.25, 0.5). An empty widget would
        // divide by zero, so it keeps its earlier anchor.
        if (!_widget.size().empty())
            _widget.attachment<Vec2>("touchAnchor") = {local.x / _widget.width(), local.y / _widget.height()};
        _timer = _widget.every(tickSeconds, [this] { tick(); });
    }

    void tick() {
        // With `holdTicks` 2, the third tick, at about 0.3 s, picks the widget up and rules out a
        // tap. From the second tick on `isHeld` is true already, so a stray starts the drag, while
        // a still release is a tap.
        if (++_ticks <= _on.holdTicks) return;
        _isTap = false;
        _widget.setScale3D(_restingScale * _on.dragScale);
        _timer.cancel();
    }

    void moved(const Touch& touch) override {
        // A finger that strays is no tap; before the hold it can no longer pick the widget up either.
        if (strayed(touch)) {
            _isTap = false;
            if (!isHeld()) _timer.cancel();
        }
        // What may still end as a tap is not carried, so that a finger's wobble leaves the widget where it was.
        if (isHeld() && !_isTap) tell(_on.onDrag, inParent(touch));
    }

    void released(const Touch& touch) override {
        // The same bound as in `tick`: the scale is put back only if it was changed.
        if (_ticks > _on.holdTicks) _widget.setScale3D(_restingScale);
        if (_isTap)
            tap(_on.sound, _on.onTap);
        else if (isHeld())
            tell(_on.onDrop, inParent(touch));
    }

    bool isHeld() const { return _ticks >= _on.holdTicks; }

    Vec2 inParent(const Touch& touch) const {
        return _widget.parent() ? _widget.parent()->screenToLocal(touch.position).value_or(Vec2{}) : touch.position;
    }

    DragHandlers _on;
    int _ticks = 0;
    Vec3 _restingScale;
};

/// A long press, which fires once the finger has rested long enough.
class Hold final : public Gesture {
public:
    Hold(Widget& widget, HoldHandlers handlers) : Gesture(widget), _on(std::move(handlers)) {}

private:
    void pressed(const Touch&) override {
        // Ten tenths make one second. The flags are set before the call, because new handlers may
        // replace this gesture.
        _timer = _widget.after(tickSeconds * _on.holdTenths, [this] {
            _isTap = false;
            _holding = static_cast<bool>(_on.onHold);
            tell(std::function(_on.onHold)); // a copy, as it may give the widget new handlers
        });
    }

    void moved(const Touch& touch) override {
        if (!_isTap || !strayed(touch)) return;
        _isTap = false;
        _timer.cancel();
    }

    void released(const Touch&) override {
        // After a stray before the hold neither branch applies, and the release does nothing.
        if (_isTap)
            tap(_on.sound, _on.onTap);
        else if (std::exchange(_holding, false))
            tell(_on.onHoldEnd);
    }

    HoldHandlers _on;
    bool _holding = false;
};

template <class Kind, class Handlers>
void follow(Widget& widget, Handlers handlers) {
    // The touch handler's captured pointer keeps the gesture alive, and copies of the handler
    // share its state.
    const std::shared_ptr<Gesture> gesture = std::make_shared<Kind>(widget, std::move(handlers));
    widget.onTouch([gesture](TouchPhase phase, const Touch& touch) { gesture->handle(phase, touch); });
}

} // namespace

void addClick(Widget& widget, std::function<void()> handler, std::string_view sound) {
    // The sound name is copied, as the view may be gone by the time of a click.
    widget.onClick([handler = std::move(handler), sound = std::string(sound)] {
        tell(handler);
        Music::playEffect(sound);
    });
}

void addTouch(Widget& widget, TapHandlers handlers) {
    follow<Tap>(widget.setSwallowTouches(false), std::move(handlers));
}

void addTouchDrag(Widget& widget, DragHandlers handlers) {
    follow<Drag>(widget, std::move(handlers));
}

Vec2 getTouchAnchorPoint(Widget& widget) {
    return widget.attachment<Vec2>("touchAnchor");
}

void addHoldAndClick(Widget& widget, HoldHandlers handlers) {
    follow<Hold>(widget, std::move(handlers));
}

void UIEventRegisterSpecial(PressEvent phase, Widget& widget, std::function<void(PressEvent)> handler) {
    widget.setSwallowTouches(false).onTouch([phase, handler](TouchPhase happened, const Touch&) {
        // Moves go only to a `moved` registration, and the other three phases only to the rest.
        if ((happened == TouchPhase::Moved) != (phase == PressEvent::moved)) return;
        switch (happened) {
        case TouchPhase::Began: return handler(PressEvent::began);
        case TouchPhase::Moved: return handler(PressEvent::moved);
        case TouchPhase::Ended: return handler(PressEvent::began_end);
        case TouchPhase::Cancelled: return handler(PressEvent::began_canceled);
        }
    });
}

Owned<Layout> createLayout(std::string_view path, bool fit) {
    Owned<Layout> layout = Layout::load(path);
    if (fit) layout->setSize(designSize);
    return layout;
}

} // namespace sortie::Global
