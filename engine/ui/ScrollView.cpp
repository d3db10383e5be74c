/*
 * Scrolls one content widget inside a clipped view. The state at its heart is _scrolled, the
 * distance from the left and top ends, and moveContent() is where it changes. Touches, the wheel
 * and calls from code either move the content at once or leave a velocity or a glide in _motion,
 * which update() plays out frame by frame until nothing moves. A drag goes before a glide there,
 * and a glide before coasting. ListView and PageView build on this by arranging and sizing the
 * items in the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

namespace {

/// How far a finger moves before it scrolls rather than taps.
constexpr float dragThreshold = 8;
/// The part of a drag that counts beyond the ends.
constexpr float overscrollGive = 0.4f;
// Rates of exponential decay, per second.
constexpr float friction = 3, overscrollFriction = 25, springBack = 12;
// Units a second.
constexpr float restingSpeed = 12, pageTurningSpeed = 300, topSpeed = 6000;
/// The part of a page that a slow swipe has to cover to turn it.
constexpr float pageTurningShare = 0.25f;
constexpr float wheelStep = 120;
constexpr double wheelSeconds = 0.15, pageSeconds = 0.3;

/// Distances scrolled grow to the right and downwards, against the content's movement in x and with it in y.
Vec2 mirrored(Vec2 vector) {
    return {-vector.x, vector.y};
}

} // namespace

ScrollView::ScrollView(ScrollDirection direction) : _direction(direction) {
    setTouchEnabled(true);
    setClipsChildren(true);
    adoptContent(makeNode<Widget>());
    // A virtual call would not reach a subclass from a constructor, so ListView runs its own
    // version again in its own. The content must exist first, as this sets its placement.
    ScrollView::directionChanged();
}

void ScrollView::adoptContent(Owned<Widget> widget) {
    _content = widget.get();
    Arranger::welcome(*this, *widget);
    // Goes past ScrollView::addChild, which would put the widget into the content.
    Node::addChild(std::move(widget));
}

Owned<Node> ScrollView::cloneSelf() const {
    return Owned<Node>(new ScrollView(*this));
}

void ScrollView::cloneChildrenInto(Node& copy) const {
    Widget::cloneChildrenInto(copy);
    const auto own = children();
    const auto index = std::ranges::find(own, _content.get()) - own.begin();
    static_cast<ScrollView&>(copy)._content = static_cast<Widget*>(copy.children().at(index));
}

Widget& ScrollView::content() const {
    // Somebody who knew this view only as a node may have emptied it.
    if (!_content || _content->parent() != this) {
        auto& self = const_cast<ScrollView&>(*this);
        const Arranger::Pause pause;
        self.adoptContent(makeNode<Widget>());
        // Follows the adoption because it calls content() itself and would otherwise recurse.
        // Being virtual, it also gives a list its row or column flow again.
        self.directionChanged();
    }
    return *_content;
}

void ScrollView::configure(const LayoutElement& element) {
    // Comes before the content size is read, because a change of direction replaces the content's
    // placement and with it any size set earlier.
    setDirection(static_cast<ScrollDirection>(
        element.choice("direction", {"vertical", "horizontal", "both"}, static_cast<int>(_direction))));
    Widget::configure(element);
    _bounces = element.flag("bounce", _bounces);
    _paged = element.flag("paged", _paged);
    if (element.has("content")) setContentSize({element.pair("content").x, element.pair("content").y});
}

ScrollView& ScrollView::setDirection(ScrollDirection direction) {
    if (std::exchange(_direction, direction) != direction) directionChanged();
    return *this;
}

void ScrollView::directionChanged() {
    const Length wholeView = Length::fixed(0, 1);
    content().setPlacement({.size = {_direction == ScrollDirection::Vertical ? Length::fill() : Length(), Length()},
                            .minSize = {wholeView, wholeView},
                            .edge = Vec2{0, 1},
                            .anchor = Vec2{0, 0}});
}

ScrollView& ScrollView::setContentSize(Size size) {
    Placement placement = content().placement();
    placement.size = {Length::fixed(size.width), Length::fixed(size.height)};
    content().setPlacement(placement);
    return *this;
}

ScrollView& ScrollView::setBounce(bool bounces) {
    _bounces = bounces;
    return *this;
}

ScrollView& ScrollView::setDragEnabled(bool enabled) {
    _dragEnabled = enabled;
    return *this;
}

ScrollView& ScrollView::onScroll(std::function<void()> listener) {
    _onScroll.set(std::move(listener));
    return *this;
}

void ScrollView::arranged() {
    if (_arrangedView == size() && _arrangedContent == contentSize()) return;
    _arrangedView = size();
    _arrangedContent = contentSize();
    // A paged view at rest keeps its page, not its distance. When the view grows from 300 to 400
    // wide, page 3 moves from 900 to 1200; page() would divide 900 by the new 400 and answer 2.
    const Vec2 kept = _paged && !moving() ? pageStart(_restingPage) : _scrolled;
    if (!_motion.draggingFinger && clamped(kept) != _scrolled) moveContent(clamped(kept));
}

// ---- Where the content is

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {_direction == ScrollDirection::Vertical ? 0 : vector.x, horizontal() ? 0 : vector.y};
}

Vec2 ScrollView::scrollRange() const {
    return alongDirection(
        {std::max(0.f, contentSize().width - width()), std::max(0.f, contentSize().height - height())});
}

Vec2 ScrollView::clamped(Vec2 distance) const {
    const Vec2 range = scrollRange();
    // std::clamp would let a NaN through, and it would then stay in _scrolled from one step to the
    // next.
    const auto within = [](float value, float most) { return std::isnan(value) ? 0 : std::clamp(value, 0.f, most); };
    return {within(distance.x, range.x), within(distance.y, range.y)};
}

Vec2 ScrollView::contentOffset() const {
    // For a view 300 high on content 1000 high, y runs from -700 at the top to 0 at the bottom.
    return {0 - _scrolled.x, height() - contentSize().height + _scrolled.y};
}

void ScrollView::setContentOffset(Vec2 offset, double seconds) {
    scrollTo({-offset.x, offset.y - (height() - contentSize().height)}, seconds);
}

// Drops any fling or glide under way, so a page turn that is replaced does not report that it
// settled. Distances beyond the ends become the ends, which the paging code relies on.
void ScrollView::scrollTo(Vec2 distance, double seconds) {
    _motion.velocity = {};
    _motion.glide.reset();
    if (seconds <= 0) return moveContent(clamped(distance));
    _motion.glide = Glide{_scrolled, clamped(distance), seconds};
    setUpdating(true);
}

void ScrollView::scrollIntoView(const Node& node, double seconds) {
    const Vec2 corner = content().toLocal(node.toWorld({0, 0}));
    reveal(Rect(corner, {}).including(content().toLocal(node.toWorld({node.width(), node.height()}))), seconds);
}

void ScrollView::reveal(const Rect& box, double seconds) {
    const float fromTop = contentSize().height - box.top();
    // The max brings in the far edge, the min the near one, which wins if the box is larger than
    // the view. In a view 300 high, a box 100 high that starts 500 from the top allows 300 to 500:
    // from 0 the view goes to 300, from 550 to 500.
    const Vec2 wanted{std::min(std::max(_scrolled.x, box.right() - width()), box.x),
                      std::min(std::max(_scrolled.y, fromTop + box.height - height()), fromTop)};
    if (!_paged) return scrollTo(wanted, seconds);
    const float middle = horizontal() ? box.center().x : fromTop + box.height / 2;
    scrollToPage(pageLength() > 0 ? static_cast<int>(middle / pageLength()) : 0, seconds > 0);
}

// Does not clamp, since a drag or a bounce may go beyond the ends; callers that have to stay
// inside pass a clamped distance. The page is noted at each move for arranged() to return to.
void ScrollView::moveContent(Vec2 distance) {
    _scrolled = distance;
    if (_paged) _restingPage = page();
    content().setDisplacement(mirrored(distance));
    contentMoved();
    notifyScroll();
}

void ScrollView::notifyScroll() {
    // A listener that scrolls comes back here through moveContent(). The content still moves, but
    // the flag keeps the listener from being called within itself.
    if (std::exchange(_motion.notifying, true)) return;
    guard([this] { _onScroll(); });
    _motion.notifying = false;
}

bool ScrollView::moving() const {
    return _motion.draggingFinger || _motion.glide || _motion.velocity != Vec2() || _scrolled != clamped(_scrolled);
}

// ---- Pages

ScrollView& ScrollView::setPaged(bool paged) {
    _paged = paged;
    _restingPage = page();
    return *this;
}

int ScrollView::pageCount() const {
    constexpr float roundingSlack = 0.01f;
    const float range = horizontal() ? scrollRange().x : scrollRange().y;
    // The slack keeps a rounding error from adding a page: with pages of 300, a range of 600.3
    // gives 3 pages, while 650 gives 4, the last a short one.
    return pageLength() > 0 ? 1 + static_cast<int>(std::ceil(range / pageLength() - roundingSlack)) : 1;
}

int ScrollView::page() const {
    if (pageLength() <= 0) return 0;
    // The last page may be a short one.
    if (_scrolled == scrollRange()) return pageCount() - 1;
    const float distance = horizontal() ? _scrolled.x : _scrolled.y;
    // Clamped because a bounce can carry the distance past either end.
    return std::clamp(static_cast<int>(std::lround(distance / pageLength())), 0, pageCount() - 1);
}

Vec2 ScrollView::pageStart(int page) const {
    return alongDirection({page * pageLength(), page * pageLength()});
}

void ScrollView::scrollToPage(int page, bool animated) {
    scrollTo(pageStart(page), animated ? pageSeconds : 0);
    // The glide exists because scrollTo() has just made it for a time above 0. A jump has none and
    // reports nothing.
    if (animated) _motion.glide->settlesPage = true;
}

ScrollView& ScrollView::onPageSettled(std::function<void(int)> listener) {
    _onPageSettled.set(std::move(listener));
    return *this;
}

// ---- Dragging

bool ScrollView::wantsDrag(Vec2 travel) const {
    // Splits the travel into the part that this view can scroll and the rest. In a vertical view,
    // a travel of (6, 10) may scroll, but (12, 10) is mostly sideways and is refused.
    const float wanted = alongDirection(travel).length(), unwanted = (travel - alongDirection(travel)).length();
    if (!_dragEnabled || !touchEnabled() || !responsive() || wanted < dragThreshold || wanted < unwanted) return false;
    if (scrollRange() != Vec2()) return true;
    // With nothing to scroll it only bounces, and not at the cost of a list that it is in.
    for (const Node* node = parent(); node; node = node->parent())
        if (dynamic_cast<const ScrollView*>(node)) return false;
    return _bounces;
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        _motion.velocity = {};
        return false;
    }
    if (_motion.draggingFinger) return _motion.draggingFinger == touch.id;
    if (!wantsDrag(touch.position - touch.start)) return false;
    _motion.draggingFinger = touch.id;
    // Starting from the previous position moves the content by the latest step alone, without a
    // jump by the travel that it took to pass the threshold.
    _motion.finger = screenToLocal(touch.previous).value_or(Vec2());
    _motion.pageAtGrab = page();
    _motion.glide.reset();
    setUpdating(true);
    // Names Widget because the override here would see the dragging finger, set just above, and
    // let go at once.
    Widget::touchCancelled(touch);
    stage().input().capture(touch.id, *this);
    dragTo(touch.position);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (_motion.draggingFinger == touch.id)
        dragTo(touch.position);
    else
        Widget::touchMoved(touch);
}

void ScrollView::touchEnded(const Touch& touch) {
    if (_motion.draggingFinger == touch.id)
        letGo();
    else
        Widget::touchEnded(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (_motion.draggingFinger == touch.id)
        letGo();
    else
        Widget::touchCancelled(touch);
}

void ScrollView::dragTo(Vec2 screen) {
    const Vec2 finger = screenToLocal(screen).value_or(_motion.finger);
    const Vec2 step = alongDirection(mirrored(finger - std::exchange(_motion.finger, finger)));
    if (step == Vec2()) return;
    _motion.pending += step;
    // Undoes the resistance, adds the step in full and lets the last line resist again. Lying 20
    // beyond an end stands for 50 of finger travel; 10 more make 60, shown as 24. A finger that
    // moves back thus retraces its path.
    const Vec2 unresisted = clamped(_scrolled) + (_scrolled - clamped(_scrolled)) / overscrollGive + step;
    const Vec2 inside = clamped(unresisted);
    moveContent(_bounces ? inside + (unresisted - inside) * overscrollGive : inside);
}

void ScrollView::letGo() {
    _motion.draggingFinger.reset();
    _motion.pending = {};
    if (_motion.velocity.length() > topSpeed) _motion.velocity = _motion.velocity.normalized() * topSpeed;
    if (!_paged) return;
    const Vec2 travel = _scrolled - pageStart(_motion.pageAtGrab);
    const float speed = horizontal() ? _motion.velocity.x : _motion.velocity.y;
    const float distance = horizontal() ? travel.x : travel.y;
    // Past the middle, page() has already changed and stands. Otherwise speed decides before
    // distance: with pages of 400, a slow drag of 120 turns the page, as it exceeds 100, and one
    // of 80 slides back.
    int target = page();
    if (target == _motion.pageAtGrab && std::abs(speed) > pageTurningSpeed)
        target += speed > 0 ? 1 : -1;
    else if (target == _motion.pageAtGrab && std::abs(distance) > pageLength() * pageTurningShare)
        target += distance > 0 ? 1 : -1;
    // The target may lie one page outside the list, which scrollTo() clamps. That call also clears
    // the velocity, so the speed has to be read earlier.
    scrollToPage(target);
}

bool ScrollView::wheelTurned(Vec2 notches) {
    if (!_dragEnabled || !responsive() || scrollRange() == Vec2() || _motion.draggingFinger) return false;
    // Most mice have one wheel, so it serves a sideways list too.
    const Vec2 steps = horizontal() ? Vec2{notches.x - notches.y, 0} : alongDirection({notches.x, -notches.y});
    if (steps == Vec2()) return false;
    // Notches add to where the glide is heading, so two quick ones from 0 lead to 240. A paged
    // view swallows those that arrive during a glide, and so turns one page at a time.
    if (!_paged)
        scrollTo((_motion.glide ? _motion.glide->to : _scrolled) + steps * wheelStep, wheelSeconds);
    else if (!_motion.glide)
        scrollToPage(page() + (steps.x + steps.y > 0 ? 1 : -1));
    return true;
}

// ---- Moving by itself

void ScrollView::update(double seconds) {
    if (seconds <= 0) return;
    // The average smooths the speed and halves it in each frame in which the finger rests: 600
    // falls to 300, then 150. Holding still before letting go therefore leaves little to fling
    // with.
    if (_motion.draggingFinger)
        _motion.velocity = (_motion.velocity + std::exchange(_motion.pending, {}) / static_cast<float>(seconds)) / 2;
    else if (_motion.glide)
        glide(seconds);
    else if (moving())
        coast(static_cast<float>(seconds));
    else
        setUpdating(false);
}

void ScrollView::glide(double seconds) {
    _motion.glide->elapsed += seconds;
    // Copied because the scroll listener may start another glide during moveContent(). For the
    // same reason the finished one is cleared before the last move; afterwards, that would wipe
    // out the new glide.
    const Glide now = *_motion.glide;
    if (now.elapsed < now.seconds) {
        const float share = applyEase(Ease::CubicOut, static_cast<float>(now.elapsed / now.seconds));
        return moveContent(now.from + (clamped(now.to) - now.from) * share);
    }
    _motion.glide.reset();
    moveContent(clamped(now.to));
    if (now.settlesPage) _onPageSettled(page());
}

void ScrollView::coast(float seconds) {
    const Vec2 reached = _scrolled + _motion.velocity * seconds;
    const Vec2 inside = clamped(reached);
    // At 60 frames a second, 50 beyond the end shrinks to about 41 in one frame.
    Vec2 beyond = _bounces ? (reached - inside) * std::exp(-springBack * seconds) : Vec2();
    _motion.velocity = _motion.velocity * std::exp(-(reached == inside ? friction : overscrollFriction) * seconds);
    // Exponential decay does not reach zero by itself. These two limits let moving() turn false,
    // so that update() can switch itself off.
    if (_motion.velocity.length() < restingSpeed) _motion.velocity = {};
    if (beyond.length() < 1) beyond = {};
    moveContent(inside + beyond);
}

// ---- ListView and PageView

ListView::ListView(ScrollDirection direction) : ScrollView(direction) {
    ListView::directionChanged();
}

Owned<Node> ListView::cloneSelf() const {
    return Owned<Node>(new ListView(*this));
}

void ListView::directionChanged() {
    ScrollView::directionChanged();
    // Starts from the present arrangement so that a gap set earlier survives a change of
    // direction.
    Arrangement arrangement = content().arrangement();
    arrangement.flow = horizontal() ? Flow::Row : Flow::Column;
    content().setArrangement(arrangement);
}

Widget& ListView::pushItem(Owned<Widget> item) {
    return content().addChild(std::move(item));
}

Widget& ListView::pushItem() {
    const Widget* prototype = firstTemplate();
    // Without a template an empty widget is added, since the caller gets a reference in either
    // case.
    if (!prototype) diagnostic("list \"{}\" has no template", name());
    return pushItem(prototype ? prototype->cloneWidget() : makeNode<Widget>());
}

Widget& ListView::insertItem(Owned<Widget> item, std::size_t index) {
    return content().insertChild(std::move(item), index);
}

ListView& ListView::setGap(float gap) {
    Arrangement arrangement = content().arrangement();
    arrangement.gap = {gap, gap};
    content().setArrangement(arrangement);
    return *this;
}

PageView::PageView() : ListView(ScrollDirection::Horizontal) {
    setPaged(true);
}

Owned<Node> PageView::cloneSelf() const {
    return Owned<Node>(new PageView(*this));
}

void PageView::arranged() {
    // pageLength() is the view's own width or height, so items of another size would not line up
    // with the places where the view comes to rest.
    for (Widget* page : items()) page->setSize(size());
    ListView::arranged();
}

} // namespace sortie
