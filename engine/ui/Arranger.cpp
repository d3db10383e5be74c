/*
 * Sizes and places the widgets of a tree. A change enters through contentChanged, placementChanged
 * or resized; refreshFrom climbs to the highest widget whose layout may depend on it, and
 * applySize and arrange work down from there. To arrange a widget, solve turns the children it
 * manages into slots with a size and a room, and then the slots are applied. _arranged remembers
 * what was set last, which is how a size or position set by other code is noticed and kept. Axis 0
 * is the width and axis 1 the height, with y growing upwards.
 */
#include "engine/ui/Arranger.h"

#include <algorithm>
#include <cmath>

namespace sortie {

namespace {

/// A listener may change a widget while it is arranged; this ends a quarrel between the two.
constexpr int maxRounds = 4;
constexpr std::size_t maxMeasurements = 6;
constexpr float samePlace = 0.01f;

// Counts the live Pause objects, which may nest. Above 0, changes are just marked stale; the end
// of the last pause arranges nothing by itself.
int pauses = 0;
unsigned long nextSequence = 1;

float& part(Vec2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float& part(Size& size, int axis) {
    return axis == 0 ? size.width : size.height;
}
float lengthOf(Size size, int axis) {
    return part(size, axis);
}
float marginOf(const Widget& widget, int axis) {
    return lengthOf(totalOf(widget.placement().margin), axis);
}
bool takesRoom(const Widget& widget) {
    return widget.visible() || widget.placement().keepsRoom;
}

Extent less(Extent extent, Size amount) {
    for (const int axis : {0, 1})
        if (extent[axis]) extent[axis] = std::max(0.f, *extent[axis] - lengthOf(amount, axis));
    return extent;
}

/// Where the first of `count` children starts, and what is added to each gap.
std::pair<float, float> distribute(Justify justify, float spare, int count) {
    // With 60 to spare and 3 children, Between adds 30 to each gap, Evenly starts at 15 and adds
    // 15, Around starts at 10 and adds 20. When the children need too much room, spare is
    // negative: Center lets them stick out on both sides, End at the start.
    switch (justify) {
    case Justify::Center: return {spare / 2, 0};
    case Justify::End: return {spare, 0};
    case Justify::Between: return {0, count > 1 ? std::max(0.f, spare) / (count - 1) : 0};
    case Justify::Evenly: return {spare / (count + 1), spare / (count + 1)};
    // Each child gets an equal share, in whose middle it stands.
    case Justify::Around: return {spare / (2 * count), spare / count};
    default: return {0, 0};
    }
}

} // namespace

Arranger::Pause::Pause() {
    ++pauses;
}

Arranger::Pause::~Pause() {
    --pauses;
}

// ---- Reacting to changes

Widget* Arranger::managerOf(const Widget& widget) {
    auto* parent = dynamic_cast<Widget*>(widget.parent());
    if (!parent) return nullptr;
    const Placement& placement = widget._placement;
    // The parent places a widget that flows in it, that has an anchor and its home there, or that
    // is portable. An anchored widget moved into another free parent is therefore left where it
    // is, unless it is portable.
    const bool flows = parent->_arrangement.flow != Flow::Free && !placement.floats;
    const bool belongs = placement.anchor && widget._arranged.home.get() == parent;
    return flows || belongs || placement.portable ? parent : nullptr;
}

bool Arranger::sizedByContent(const Widget& widget) {
    const auto isAuto = [&](int axis) {
        return !widget._arranged.pinnedSize[axis] && widget._placement.size[axis].kind == Length::Kind::Auto;
    };
    return isAuto(0) || isAuto(1);
}

// _arranged.size holds what applySize set last, so a different size came from other code. Only the
// axes that differ are pinned: going from 100 by 40 to 150 by 40 pins the width at 150 and leaves
// the height as it was.
bool Arranger::pinResizedAxes(Widget& widget) {
    auto& state = widget._arranged;
    if (widget.size() == state.size) return false;
    for (const int axis : {0, 1})
        if (lengthOf(widget.size(), axis) != lengthOf(state.size, axis))
            state.pinnedSize[axis] = lengthOf(widget.size(), axis);
    state.size = widget.size();
    return true;
}

void Arranger::contentChanged(Widget& widget) {
    refreshFrom(widget, false);
}

// Involves the parent even when this widget's size doesn't depend on its content, since a margin,
// for one, counts there.
void Arranger::placementChanged(Widget& widget) {
    refreshFrom(widget, true);
}

void Arranger::resized(Widget& widget) {
    widget._arranged.stale = true;
    if (pinResizedAxes(widget))
        placementChanged(widget);
    else
        arrange(widget);
}

void Arranger::refreshFrom(Widget& widget, bool includingParent) {
    Widget* top = &widget;
    Widget* manager = nullptr;
    for (;; top = manager) {
        top->_arranged.measurements.clear();
        top->_arranged.stale = true;
        manager = managerOf(*top);
        // includingParent is used up by the first step. After that, the climb goes on as long as a
        // widget takes its size from its content, since then its manager's layout depends on it.
        if (!manager || !(std::exchange(includingParent, false) || sizedByContent(*top))) break;
    }
    if (pauses > 0 || top->removed()) return;
    // With a manager, the top's size does not depend on the change, so it stays and just the
    // inside is arranged. Without one, the size is resolved anew, and a fill gets the size it
    // already has.
    applySize(*top, manager ? top->size() : resolveSize(*top, {}, {top->width(), top->height()}));
}

void Arranger::fitInto(Widget& widget, Size room) {
    Slot slot{&widget};
    solveFree({room.width, room.height}, {&slot, 1});
    applySize(widget, slot.size);
    if (widget._placement.portable) place(slot, {});
}

void Arranger::welcome(Widget& parent, Widget& child) {
    child._arranged.home = &parent;
    child._arranged.sequence = nextSequence++;
    // Records the position without the displacement, so that moveTo sees a newcomer as untouched
    // and puts it into its place.
    child._arranged.position = child.position() - child._displacement;
    if (child._placement.anchor) child._placement.anchor = child.anchor();
}

// ---- Measuring

Size Arranger::measure(Widget& widget, Extent known) {
    auto& measurements = widget._arranged.measurements;
    for (const auto& [question, answer] : measurements)
        if (question == known) return answer;
    const Size size = widget.measureContent(known);
    if (measurements.size() == maxMeasurements) measurements.clear();
    measurements.emplace_back(known, size);
    return size;
}

Size Arranger::measureChildren(Widget& widget, Extent known) {
    const Size padding = totalOf(widget._arrangement.padding);
    Slots slots;
    // The slots are dropped: this asks what size the children would need and applies none of it.
    const Size content = solve(widget, less(known, padding), slots);
    return {content.width + padding.width, content.height + padding.height};
}

/// `parent` is what percentages refer to, and `room` is what `fill` gets.
Size Arranger::resolveSize(Widget& widget, Extent parent, Extent room) {
    pinResizedAxes(widget);
    const Placement& placement = widget._placement;
    // The minimum is applied last and wins over a smaller maximum. A limit that resolves to
    // nothing doesn't apply.
    const auto limited = [&](float length, int axis) {
        length = std::min(length, placement.maxSize[axis].resolve(parent[axis]).value_or(length));
        return std::max(length, placement.minSize[axis].resolve(parent[axis]).value_or(0));
    };
    // Pinned lengths go in as they are, without minimum or maximum.
    Extent known = widget._arranged.pinnedSize;
    for (const int axis : {0, 1}) {
        if (known[axis] || placement.size[axis].kind == Length::Kind::Auto) continue;
        const auto stated = placement.size[axis].resolve(parent[axis]);
        // With neither a stated length nor room, the axis stays open and is measured below like an
        // Auto one.
        if (const auto length = stated ? stated : room[axis]) known[axis] = limited(*length, axis);
    }
    // The width first, since the height of wrapped text depends on it.
    for (const int axis : {0, 1})
        if (!known[axis]) known[axis] = limited(lengthOf(measure(widget, known), axis), axis);
    return {*known[0], *known[1]};
}

bool Arranger::stretches(const Widget& widget, int axis) {
    return !widget._arranged.pinnedSize[axis] && widget._placement.size[axis].kind == Length::Kind::Fill;
}

/// What a child adds to a parent that is as large as its content: nothing of a length that it takes from that parent.
float Arranger::roomGiven(const Slot& slot, int axis) {
    const Widget& child = *slot.widget;
    const bool borrowed = !child._arranged.pinnedSize[axis] && child._placement.size[axis].share != 0;
    // A fill 200 long with a minimum of 40 and margins of 10 in total counts as 50, not 210. A
    // minimum that can't be resolved without the parent's length counts as 0.
    const float least = child._placement.minSize[axis].resolve({}).value_or(0);
    return (borrowed ? least : lengthOf(slot.size, axis)) + marginOf(child, axis);
}

Size Arranger::solve(Widget& parent, Extent inner, Slots& slots) {
    const Arrangement& rules = parent._arrangement;
    const auto flows = [&](const Widget& child) { return rules.flow != Flow::Free && !child._placement.floats; };
    for (Node* node : parent.children()) {
        auto* child = dynamic_cast<Widget*>(node);
        if (!child || managerOf(*child) != &parent) continue;
        // A child new to this flow gets its number and home before the sort below reads the
        // number.
        if (flows(*child) && child->_arranged.home.get() != &parent) welcome(parent, *child);
        slots.push_back({child});
    }
    if (rules.flow == Flow::Free) return solveFree(inner, slots);

    std::ranges::sort(slots, {}, [](const Slot& slot) { return slot.widget->_arranged.sequence; });
    // Floating children, and hidden ones that keep no room, go to the back and are solved like
    // those of a free parent. They still get a slot, but the size they need is ignored, so they
    // add nothing to the content.
    const auto apart = std::stable_partition(
        slots.begin(), slots.end(), [&](const Slot& slot) { return flows(*slot.widget) && takesRoom(*slot.widget); });
    solveFree(inner, {apart, slots.end()});
    const std::span<Slot> flowing(slots.begin(), apart);
    return rules.flow == Flow::Grid ? solveGrid(rules, inner, flowing) : solveLine(rules, inner, flowing);
}

Size Arranger::solveFree(Extent inner, std::span<Slot> slots) {
    Size content;
    for (Slot& slot : slots) {
        slot.size = resolveSize(*slot.widget, inner, less(inner, totalOf(slot.widget->_placement.margin)));
        slot.room = {0, 0, inner[0].value_or(0), inner[1].value_or(0)};
        // A copy that code adds stays at the origin, where code expects it until it says otherwise.
        if (slot.widget->_placement.portable) slot.defaultEdge = {0, 0};
        content = {std::max(content.width, roomGiven(slot, 0)), std::max(content.height, roomGiven(slot, 1))};
    }
    return content;
}

/// The fills of a line share the free room by their weights. One that its minimum or maximum keeps from its share is
/// held at that length, and the others share again what is left, until each takes what it is offered. A round holds
/// only one side: those at their minimum if the fills together took more than they were offered, else those at their
/// maximum. Returns the length that the fills take together.
float Arranger::shareOut(float room, int axis, std::span<Slot* const> fills, const Taker& take) {
    const auto weightOf = [axis](const Slot* slot) { return slot->widget->_placement.size[axis].share; };
    std::vector<Slot*> open(fills.begin(), fills.end());
    std::vector<float> offered(open.size()), taken(open.size());
    float held = 0;
    while (!open.empty()) {
        float weights = 0;
        for (const Slot* slot : open) weights += weightOf(slot);
        // In a room of 300, three fills of equal weight are offered 100. If one has a minimum of
        // 150, it is held there; the others are then offered (300 - 150) / 2 = 75, and the total
        // is 300 again.
        const float perWeight = weights > 0 ? std::max(0.f, room - held) / weights : 0;
        float pull = 0;
        for (std::size_t index = 0; index < open.size(); ++index) {
            offered[index] = perWeight * weightOf(open[index]);
            taken[index] = take(*open[index], offered[index]);
            pull += taken[index] - offered[index];
        }
        if (std::abs(pull) <= samePlace) break;
        std::size_t kept = 0;
        for (std::size_t index = 0; index < open.size(); ++index) {
            const float over = taken[index] - offered[index];
            // A pull beyond the tolerance means that at least one fill lies on its side, so the
            // list shrinks in each such round and the loop ends.
            if (pull > 0 ? over > 0 : over < 0) {
                held += taken[index];
            } else {
                offered[kept] = offered[index];
                taken[kept] = taken[index];
                open[kept++] = open[index];
            }
        }
        open.resize(kept);
    }
    float total = held;
    for (std::size_t index = 0; index < open.size(); ++index) total += taken[index];
    return total;
}

Size Arranger::solveLine(const Arrangement& rules, Extent inner, std::span<Slot> slots) {
    const bool isRow = rules.flow == Flow::Row;
    const int along = isRow ? 0 : 1, across = 1 - along;
    const float gap = isRow ? rules.gap.x : rules.gap.y;
    // size() is unsigned, so size() - 1 would wrap for an empty line.
    const float gaps = slots.empty() ? 0 : gap * (slots.size() - 1);
    const auto resolve = [&](Slot& slot, std::optional<float> length) {
        Extent room = less(inner, totalOf(slot.widget->_placement.margin));
        room[along] = length;
        slot.size = resolveSize(*slot.widget, inner, room);
        return lengthOf(slot.size, along);
    };

    float used = gaps;
    std::vector<Slot*> fills;
    for (Slot& slot : slots) {
        used += marginOf(*slot.widget, along);
        if (stretches(*slot.widget, along))
            fills.push_back(&slot);
        else
            used += resolve(slot, {});
    }
    // The fills come last because they share what the others leave. Without a known length they
    // are offered 0 and come out at their minimums.
    used += shareOut(inner[along].value_or(0) - used, along, fills,
                     [&](Slot& slot, float offer) { return resolve(slot, offer); });
    Size content;
    part(content, along) = gaps;
    for (Slot& slot : slots) {
        part(content, along) += roomGiven(slot, along);
        part(content, across) = std::max(part(content, across), roomGiven(slot, across));
    }

    const float length = inner[along].value_or(used), breadth = inner[across].value_or(0);
    auto [start, extraGap] = distribute(rules.justify, length - used, static_cast<int>(slots.size()));
    for (Slot& slot : slots) {
        const float taken = lengthOf(slot.size, along) + marginOf(*slot.widget, along);
        // y grows upwards, so a column starts at the top: in a length of 100, a first child that
        // takes 30 gets y = 70.
        slot.room = isRow ? Rect{start, 0, taken, breadth} : Rect{0, length - start - taken, breadth, taken};
        slot.defaultEdge = {rules.align, rules.align};
        start += taken + gap + extraGap;
    }
    return content;
}

Size Arranger::solveGrid(const Arrangement& rules, Extent inner, std::span<Slot> slots) {
    const int count = static_cast<int>(slots.size()), columns = rules.columns, rows = (count + columns - 1) / columns;
    if (count == 0) return {};
    const Size gaps{rules.gap.x * (columns - 1), rules.gap.y * (rows - 1)};
    Extent cell;
    if (inner[0]) cell[0] = (*inner[0] - gaps.width) / columns;
    // The first solve finds the largest child, which sets the cell where the parent doesn't; the
    // second, below, gives the children the finished cell, so that fills and percentages refer to
    // it.
    const Size largest = solveFree(cell, slots);
    const Size content{largest.width * columns + gaps.width, largest.height * rows + gaps.height};

    // Rows share the height only when the children have none of their own.
    const bool sharesHeight =
        inner[1] && std::ranges::all_of(slots, [](auto& slot) { return stretches(*slot.widget, 1); });
    const Size room{cell[0].value_or(largest.width), sharesHeight ? (*inner[1] - gaps.height) / rows : largest.height};
    solveFree({room.width, room.height}, slots);
    const Vec2 step{room.width + rules.gap.x, room.height + rules.gap.y};
    for (int index = 0; index < count; ++index) {
        const int row = index / columns, inRow = std::min(columns, count - row * columns);
        // An incomplete row is justified within the width of a full one. With 3 columns and steps
        // of 110, a single child has 220 to spare, and Center starts it at 110, in the middle
        // column.
        const auto [start, extraGap] = distribute(rules.justify, (columns - inRow) * step.x, inRow);
        const Vec2 corner{start + index % columns * (step.x + extraGap),
                          inner[1].value_or(0) - row * step.y - room.height};
        slots[index].room = {corner, room};
        slots[index].defaultEdge = {0.5f, 0.5f};
    }
    return content;
}

// ---- Applying

void Arranger::applySize(Widget& widget, Size size) {
    // Recorded before setSize, so that pinResizedAxes doesn't take this size for one set by other
    // code.
    widget._arranged.size = size;
    if (size != widget.size()) widget.Node::setSize(size);
    if (widget._arranged.stale) arrange(widget);
}

void Arranger::arrange(Widget& widget) {
    auto& state = widget._arranged;
    if (state.arranging || pauses > 0) return;
    state.arranging = true;
    // stale is cleared before the round, so a change made during it sets it again and leads to
    // another round.
    for (int round = 0; round < maxRounds && std::exchange(state.stale, false); ++round) {
        const Rect inside = widget.paddedBox();
        Slots slots;
        solve(widget, {inside.width, inside.height}, slots);
        for (const Slot& slot : slots) {
            applySize(*slot.widget, slot.size);
            place(slot, inside.origin());
        }
        for (const auto& prototype : widget._templates) fitInto(*prototype, inside.size());
    }
    if (widget._centersNodes && widget.childCount() > 0) widget.children().front()->setPosition(widget.size().center());
    // Cleared before the call below, so that arranged() may have the widget arranged again.
    state.arranging = false;
    widget.arranged();
}

void Arranger::place(const Slot& slot, Vec2 origin) {
    Widget& widget = *slot.widget;
    const Placement& placement = widget._placement;
    const Vec2 anchor = placement.anchor.value_or(widget.anchor());
    const Vec2 toAnchor{slot.size.width * anchor.x, slot.size.height * anchor.y};
    Vec2 corner;
    if (placement.point) {
        const auto& [x, y] = *placement.point;
        // toAnchor is subtracted here and added back at the end, so the anchor itself lands on the
        // point, whatever the size.
        corner = slot.room.origin() - toAnchor +
                 Vec2{x.resolve(slot.room.width).value_or(0), y.resolve(slot.room.height).value_or(0)};
    } else {
        const Vec2 edge = placement.edge.value_or(slot.defaultEdge);
        const Insets& margin = placement.margin;
        // In a room 200 wide with margins of 10 on both sides, a width of 80 at edge 0.5 gives 10
        // + (200 - 20 - 80) * 0.5 = 60.
        corner = {slot.room.x + margin.left + (slot.room.width - marginOf(widget, 0) - slot.size.width) * edge.x,
                  slot.room.y + margin.bottom + (slot.room.height - marginOf(widget, 1) - slot.size.height) * edge.y};
    }
    moveTo(widget, origin + corner + placement.shift + toAnchor, widget._displacement);
}

void Arranger::moveTo(Widget& widget, Vec2 place, Vec2 displacement) {
    Vec2 position = widget.position();
    Vec2 expected = widget._arranged.position + widget._displacement;
    for (const int axis : {0, 1}) {
        if (std::abs(part(position, axis) - part(expected, axis)) <= samePlace) {
            part(widget._arranged.position, axis) = part(place, axis);
            part(position, axis) = part(place, axis) + part(displacement, axis);
        } else {
            // Other code moved the widget on this axis, and its position is kept; just the change
            // of displacement is added. Last placed at 50 and moved to 80, it stays at 80, and a
            // displacement that goes from 0 to 5 makes it 85.
            part(position, axis) += part(displacement, axis) - part(widget._displacement, axis);
        }
    }
    widget._displacement = displacement;
    if (position != widget.position()) widget.setPosition(position);
}

} // namespace sortie
