#pragma once

#include "engine/scene/Geometry.h"

#include <functional>

namespace sortie {

/// One finger (or the mouse) on the screen. Positions are in design units, from the bottom left.
struct Touch {
    int id = 0;
    Vec2 position, previous, start;

    Vec2 delta() const { return position - previous; }
};

/// The answer to a new touch: leave it, follow it while those below are asked too, or follow it alone.
enum class Claim { Ignore, Share, Swallow };

/// Follows touches without a subclass. `began` is offered every touch, wherever it lands; when absent it swallows.
struct TouchListener {
    std::function<Claim(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {}, ended = {}, cancelled = {};
};

/// The keys that mean something to the game. Escape is `Back`; the shortcuts arrive as what they do.
enum class Key {
    Back,
    Space,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Paste,
    Copy,
    Cut,
    SelectAll
};

/// A key going down (again and again while held) or coming up.
struct KeyEvent {
    Key key = Key::Back;
    bool pressed = false;
};

} // namespace sortie
