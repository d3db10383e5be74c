#pragma once

#include "engine/ui/Layout.h"

#include <functional>
#include <string>
#include <string_view>

/// The rules that every button shares. Each function turns the widget's touches on and replaces its earlier handlers.
namespace sortie::Global {

/// A finger that strays further than this from where it went down no longer taps.
inline constexpr float tapSlop = 4;

/// Pressed and released on the widget. The sound plays after the handler.
void addClick(Widget& widget, std::function<void()> handler, std::string_view sound = {});

/// What a tap on a widget does.
struct TapHandlers {
    std::function<void()> onPress = {}, onTap = {};
    /// Plays before `onTap`.
    std::string sound = {};
    /// On every move beyond the slop.
    std::function<void()> onMoveAway = {};
    /// When the press ends, tapped or not; before `onTap`.
    std::function<void()> onRelease = {};
};
/// A tap within the slop, by the first finger only. What lies under the widget gets the touch too.
void addTouch(Widget& widget, TapHandlers handlers);

/// What dragging a widget does.
struct DragHandlers {
    /// Positions are in the space of the widget's parent.
    std::function<void(Vec2 position)> onDrop = {}, onDrag = {};
    std::function<void()> onTap = {};
    std::string sound = {};
    /// Tenths of a second to hold before a move drags.
    double holdTicks = 2;
    /// How much the widget grows once it is picked up.
    float dragScale = 1.1f;
};
/// A tap or, after a short hold, a drag.
void addTouchDrag(Widget& widget, DragHandlers handlers);
/// Where such a widget was last pressed, in shares of its size.
Vec2 getTouchAnchorPoint(Widget& widget);

/// What holding a widget does.
struct HoldHandlers {
    std::function<void()> onHold = {}, onHoldEnd = {}, onTap = {};
    std::string sound = {};
    double holdTenths = 10;
};
/// A tap or a long press.
void addHoldAndClick(Widget& widget, HoldHandlers handlers);

/// What `UIEventRegisterSpecial` tells of a touch.
enum class PressEvent { began, moved, began_end, began_canceled };
/// For buttons that repeat while held. `began` also reports how the press ended; `moved` reports moves alone.
void UIEventRegisterSpecial(PressEvent phase, Widget& widget, std::function<void(PressEvent)> handler);

/// Loads a layout; with `fit`, it has the design size wherever it is added.
[[nodiscard]] Owned<Layout> createLayout(std::string_view path, bool fit = false);

} // namespace sortie::Global
