#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace sortie {

/// Sizes and places widgets by their `Placement` and their parent's `Arrangement`. It works at once, and only on the
/// part of the tree that a change can reach.
class Arranger {
public:
    /// While one exists, changes are only noted: for building a whole tree.
    struct Pause {
        Pause();
        ~Pause();
    };

    /// What the widget holds has changed.
    static void contentChanged(Widget& widget);
    /// Its own size or place is to be different.
    static void placementChanged(Widget& widget);
    static void resized(Widget& widget);
    static void fitInto(Widget& widget, Size room);
    /// The size that a widget's children and padding take.
    static Size measureChildren(Widget& widget, Extent known);
    /// Makes a child the last in its parent's order, and leaves its position to the layout.
    static void welcome(Widget& parent, Widget& child);
    /// Sets the position that the layout and a timeline give, along the axes that code has not taken over.
    static void moveTo(Widget& widget, Vec2 place, Vec2 displacement);

private:
    /// A child with its size and, where the parent's size is known, the room that it is placed in.
    struct Slot {
        Widget* widget = nullptr;
        Size size;
        Rect room;
        Vec2 defaultEdge{0.5f, 0.5f};
    };
    using Slots = std::vector<Slot>;

    static Widget* managerOf(const Widget& widget);
    static bool sizedByContent(const Widget& widget);
    static bool stretches(const Widget& widget, int axis);
    static float roomGiven(const Slot& slot, int axis);
    static bool pinResizedAxes(Widget& widget);
    static void refreshFrom(Widget& widget, bool includingParent);

    static Size measure(Widget& widget, Extent known);
    static Size resolveSize(Widget& widget, Extent parent, Extent room);
    static Size solve(Widget& parent, Extent inner, Slots& slots);
    static Size solveFree(Extent inner, std::span<Slot> slots);
    using Taker = std::function<float(Slot&, float)>;
    static float shareOut(float room, int axis, std::span<Slot* const> fills, const Taker& take);
    static Size solveLine(const Arrangement& rules, Extent inner, std::span<Slot> slots);
    static Size solveGrid(const Arrangement& rules, Extent inner, std::span<Slot> slots);

    static void arrange(Widget& widget);
    static void applySize(Widget& widget, Size size);
    static void place(const Slot& slot, Vec2 origin);
};

} // namespace sortie
