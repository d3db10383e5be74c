/*
 * Draws and measures bars that show a percentage: one that cuts its picture off in a straight
 * line, one that sweeps round its box, and one that the player drags. They share one stored
 * percent, which `setPercent` keeps in range and `share` hands to the drawing as 0 to 1. The
 * filled shape is worked out afresh in each draw, so a new percent, colour or origin asks for no
 * layout, while a new picture does.
 */
#include "engine/ui/Bars.h"

#include "engine/core/Strings.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

ProgressBar::ProgressBar(std::string_view picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
}

Owned<Node> ProgressBar::cloneSelf() const {
    return Owned<Node>(new ProgressBar(*this));
}

void ProgressBar::configure(const LayoutElement& element) {
    Widget::configure(element);
    _fill.load(element.string("src", _fill.name));
    if (element.has("slice")) _fill.rim = element.insets("slice");
    _fillColor = element.color("color", _fillColor);
    // The words stand in the order of `Origin`, because the index of the chosen one is cast
    // straight to it.
    _origin =
        static_cast<Origin>(element.choice("from", {"left", "right", "bottom", "top"}, static_cast<int>(_origin)));
    setPercent(element.number("percent", static_cast<float>(_percent)));
}

ProgressBar& ProgressBar::setPercent(double percent) {
    // `std::clamp` would let not-a-number through, so that is caught first.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    return *this;
}

ProgressBar& ProgressBar::setPicture(std::string_view picture) {
    _fill.load(picture);
    contentChanged();
    return *this;
}

ProgressBar& ProgressBar::setFillColor(Color color) {
    _fillColor = color;
    return *this;
}

ProgressBar& ProgressBar::setOrigin(Origin origin) {
    _origin = origin;
    return *this;
}

std::string ProgressBar::shownText() const {
    return Strings::number(std::round(_percent)) + "%";
}

Size ProgressBar::measureContent(Extent) {
    const Size padding = totalOf(arrangement().padding), picture = _fill.picture.size();
    return {picture.width + padding.width, picture.height + padding.height};
}

void ProgressBar::draw(DrawList& list) {
    Widget::draw(list);
    const Rect whole = paddedBox();
    // Shrinks along one axis. From the left or bottom the corner stays; from the right or top it
    // moves: at 25 percent, a box at x 10 and 200 wide gives a width of 50 at x 160.
    Rect filled = whole;
    (_origin == Origin::Left || _origin == Origin::Right ? filled.width : filled.height) *= share();
    if (_origin == Origin::Right) filled.x = whole.right() - filled.width;
    if (_origin == Origin::Top) filled.y = whole.top() - filled.height;
    if (filled.empty()) return;
    // A part-filled picture is drawn at its whole size and clipped, so that it is uncovered, not
    // squeezed.
    if (!_fill)
        list.fill(filled, fillColor());
    else if (filled == whole)
        _fill.draw(list, whole, fillColor());
    else
        list.clipped(filled, [&] { _fill.draw(list, whole, fillColor()); });
}

Owned<Node> RadialBar::cloneSelf() const {
    return Owned<Node>(new RadialBar(*this));
}

void RadialBar::configure(const LayoutElement& element) {
    ProgressBar::configure(element);
    _reversed = element.flag("reverse", _reversed);
}

RadialBar& RadialBar::setReversed(bool reversed) {
    _reversed = reversed;
    return *this;
}

void RadialBar::draw(DrawList& list) {
    // Goes past `ProgressBar::draw`, which would put a straight fill under the sweep.
    Widget::draw(list);
    const Rect box = paddedBox();
    const Picture& picture = fill().picture;
    const auto vertexAt = [&](Vec2 share) {
        return Vertex{{box.x + box.width * share.x, box.y + box.height * share.y},
                      picture ? picture.uv(share) : Vec2(),
                      fillColor()};
    };
    // Where the hand leaves the box after that part of a turn.
    const auto onEdge = [&](float turn) {
        const Vec2 hand{std::sin(turn * 2 * pi) * (_reversed ? -1 : 1), std::cos(turn * 2 * pi)};
        // Stretches the hand until its longer part is 0.5, half the box. At an eighth of a turn
        // both parts are equal, which gives the corner {1, 1}. Sine and cosine are never both 0,
        // so the division holds.
        return vertexAt(Vec2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
    };
    // The corners lie at odd eighths, so no triangle cuts across one. A share of 0.3 takes three
    // triangles, the last from 0.25 to 0.3; a share of 0 takes none.
    constexpr float eighth = 0.125f;
    std::vector<Vertex> vertices;
    for (float turn = 0; turn < share(); turn += eighth)
        vertices.insert(vertices.end(),
                        {vertexAt({0.5f, 0.5f}), onEdge(turn), onEdge(std::min(turn + eighth, share()))});
    if (!vertices.empty()) list.triangles(vertices, picture.texture.get());
}

Slider::Slider() {
    setTouchEnabled(true);
    setPercent(0);
}

Owned<Node> Slider::cloneSelf() const {
    return Owned<Node>(new Slider(*this));
}

void Slider::configure(const LayoutElement& element) {
    ProgressBar::configure(element);
    _thumb.load(element.string("thumb", _thumb.name));
    const Vec2 size = element.pair("thumb-size", {_thumb.picture.size().width, _thumb.picture.size().height});
    _thumbSize = {size.x, size.y};
}

Slider& Slider::onChanged(std::function<void(double)> listener) {
    _onChanged.set(std::move(listener));
    return *this;
}

void Slider::draw(DrawList& list) {
    ProgressBar::draw(list);
    const Rect track = paddedBox();
    const Vec2 middle{track.x + track.width * share(), track.center().y};
    _thumb.draw(list, {middle - _thumbSize.center(), _thumbSize}, brightness(),
                {.shading = enabled() ? Shading::Normal : Shading::Grey});
}

bool Slider::containsPoint(Vec2 local) const {
    constexpr float fingerSize = 64;
    // Half a thumb hangs over at either end. A 300 by 20 slider with a 40 by 40 thumb answers from
    // x -20 to 320 and y -22 to 42.
    const Size reach{width() + _thumbSize.width, std::max({height(), _thumbSize.height, fingerSize})};
    return Rect(size().center() - reach.center(), reach).contains(local);
}

void Slider::touched(TouchPhase phase, const Touch& touch) {
    const Rect track = paddedBox();
    const auto local = screenToLocal(touch.position);
    if (!local || track.width <= 0 || (phase != TouchPhase::Began && phase != TouchPhase::Moved)) return;
    const double before = percent();
    setPercent(100.0 * (local->x - track.x) / track.width);
    // Compared after clamping, so dragging on beyond an end tells the listener nothing more.
    if (percent() != before) _onChanged(percent());
}

bool Slider::interceptTouch(TouchPhase, const Touch&) {
    return responsive();
}

Action act::progressTo(double seconds, double percent) {
    // The start is read when this function gets its node, not when the action is made. Other nodes
    // are left alone. Values are clamped on the way: from 50 to 150, the bar is full at half the
    // time.
    return tweenFrom(seconds, [percent](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, percent, start = bar ? bar->percent() : 0](float share) {
            if (bar) bar->setPercent(start + (percent - start) * share);
        };
    });
}

} // namespace sortie
