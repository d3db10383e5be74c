/*
 * Gives widgets their lookup by path, their looks, their place and their touch handling. Changes
 * of size, placement or children are passed to Arranger, which shares the state in _arranged with
 * this class. A touch is offered to the widget and its ancestors for interception, and then goes
 * to the widget's own hook and listener. _press links the beginning of a touch to its moves and
 * its end, where a press that is still on the widget becomes a click.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace sortie {

namespace {

constexpr Color dimmed{140, 140, 140};

// A layout is named by its file, any other node by its name and the file of the nearest layout
// above it.
std::string describeRoot(const Node& root) {
    for (const Node* node = &root; node; node = node->parent())
        if (const auto* layout = dynamic_cast<const Layout*>(node))
            return node == &root ? layout->file() : fmt::format("\"{}\" of {}", root.name(), layout->file());
    return fmt::format("\"{}\"", root.name());
}

} // namespace

// Each part is searched for under the node found for the part before: "list/title" finds list,
// then title below it. There is no second try with another node called list. An empty path finds
// nothing, and so does one that ends in a slash.
Node* findPath(const Node& root, std::string_view path) {
    const auto slash = path.find('/');
    Node* found = path.empty() ? nullptr : root.find(path.substr(0, slash));
    return found && slash != path.npos ? findPath(*found, path.substr(slash + 1)) : found;
}

void reportMissingWidget(const Node& root, std::string_view path) {
    const Node* found = findPath(root, path);
    const auto* widget = dynamic_cast<const Widget*>(found);
    // If the path does lead to a node, only its type can have been wrong, so the message names the
    // kind that is there.
    if (found)
        diagnostic("widget \"{}\" in {} is a <{}>, which is not the kind asked for", path, describeRoot(root),
                   widget ? widget->kind() : "node");
    else
        diagnostic("no widget \"{}\" in {}", path, describeRoot(root));
}

Widget::Widget() = default;
Widget::Widget(const Widget& other) = default;
Widget::~Widget() = default;

Widget::Widget(Size size) {
    setSize(size);
}

Owned<Node> Widget::cloneSelf() const {
    return Owned<Node>(new Widget(*this));
}

void Widget::cloneChildrenInto(Node& copy) const {
    // The copies arrive with their sizes and places, so there is nothing to arrange.
    auto& twin = static_cast<Widget&>(copy);
    twin._arranged.home.reset();
    // While this is set, childrenChanged passes nothing on for the children added below.
    twin._arranged.arranging = true;
    // A pressed widget is zoomed for the moment. The copy has no finger on it that could undo the
    // zoom, so it takes the resting scale.
    twin.setScale(_press.highlighted ? _press.restingScale.x : scaleX(),
                  _press.highlighted ? _press.restingScale.y : scaleY());
    for (const Node* child : children()) {
        Node& added = twin.addChild(child->clone());
        const auto* original = dynamic_cast<const Widget*>(child);
        auto* widget = dynamic_cast<Widget*>(&added);
        // Only a child whose home is this widget gets the twin as its home.
        if (original && widget && original->_arranged.home.get() == this) widget->_arranged.home = &twin;
    }
    twin._arranged.arranging = false;
}

// The flow indexes the names, so both must keep the same order. The kind changes with the
// arrangement.
std::string_view Widget::kind() const {
    constexpr std::string_view names[] = {"panel", "row", "column", "grid"};
    return names[static_cast<int>(_arrangement.flow)];
}

// ---- Finding

Widget& Widget::widget(std::string_view path) {
    return get<Widget>(path);
}

Label& Widget::label(std::string_view path) {
    return get<Label>(path);
}

Image& Widget::image(std::string_view path) {
    return get<Image>(path);
}

Button& Widget::button(std::string_view path) {
    return get<Button>(path);
}

ProgressBar& Widget::bar(std::string_view path) {
    return get<ProgressBar>(path);
}

Widget& Widget::templateNamed(std::string_view name) {
    Widget* found = nullptr;
    forEachInTree([&](Node& node) {
        // Once a template is found, the holder is null for the remaining nodes, so the earliest
        // holder in the walk wins. Within one holder, the last template of that name wins.
        if (const auto* holder = found ? nullptr : dynamic_cast<Widget*>(&node))
            for (const auto& prototype : holder->_templates)
                if (prototype->name() == name) found = prototype.get();
    });
    if (found) return *found;
    diagnostic("no template \"{}\" in {}", name, describeRoot(*this));
    auto& standIn = attachment<Owned<Widget>>(name);
    if (!standIn) standIn = makeNode<Widget>();
    return *standIn;
}

Owned<Widget> Widget::instantiate(std::string_view templateName) {
    return templateNamed(templateName).cloneWidget();
}

// Looks at direct children only, unlike templateNamed, which walks the whole tree.
const Widget* Widget::firstTemplate() const {
    for (const Node* node : children())
        if (const auto* holder = dynamic_cast<const Widget*>(node); holder && !holder->_templates.empty())
            return holder->_templates.front().get();
    return nullptr;
}

// ---- Looks

void Widget::configure(const LayoutElement& element) {
    // Present values serve as defaults here and below, so an element changes only what it names.
    // applyStyle depends on this to lay a style over a finished widget.
    if (element.has("name")) setName(element.string("name"));
    setTag(static_cast<int>(element.number("tag", tag())));
    setVisible(element.flag("visible", visible()));
    setOpacity(static_cast<int>(element.number("opacity", opacity())));
    const Vec2 scale = element.pair("scale", {scaleX(), scaleY()});
    setScale(scale.x, scale.y);
    setRotation(element.number("rotation", rotation()));
    setLocalOrder(static_cast<int>(element.number("z", localOrder())));
    setClipsChildren(element.flag("clip", clipsChildren()));
    setGrey(element.flag("grey", grey()));

    _background.load(element.string("bg", _background.name));
    if (element.has("slice")) _background.rim = element.insets("slice");
    const std::string colors = element.string("bg-color");
    // With one word, front and back are the same and the colour is even; with two they are top and
    // bottom.
    if (const auto words = splitWords(colors); !words.empty())
        _backgroundColors = {element.parseColor(words.front()), element.parseColor(words.back())};

    // The click attribute is read last and so wins if an element has both.
    for (const auto& [attribute, type] : {std::pair{"tap", "Touch"}, std::pair{"click", "Click"}}) {
        if (!element.has(attribute)) continue;
        _callbackType = type;
        _callbackName = element.string(attribute);
    }
    // Must follow the loop above: a named callback turns touches on, unless the element says
    // otherwise.
    setTouchEnabled(element.flag("touch", touchEnabled() || !_callbackType.empty()));
    _swallows = element.flag("swallow", _swallows);
    _enabled = element.flag("enabled", _enabled);
    _bright = element.flag("bright", _bright);
    _pressZoom = element.number("zoom", _pressZoom);

    _placement.read(element);
    if (element.has("anchor")) setAnchor(element.pair("anchor"));
    container()._arrangement.read(element);
}

Widget& Widget::applyStyle(std::string_view styles) {
    configure(LayoutReader::styled(kind(), styles));
    // The style may have changed the arrangement of the container as well as the placement of this
    // widget, and these can be two different widgets.
    Arranger::placementChanged(container());
    Arranger::placementChanged(*this);
    return *this;
}

Widget& Widget::setBackground(std::string_view picture) {
    _background.load(picture);
    return *this;
}

Widget& Widget::setBackgroundColor(Color color) {
    _backgroundColors = {color, color};
    return *this;
}

Widget& Widget::setBright(bool bright) {
    _bright = bright;
    return *this;
}

Color Widget::brightness() const {
    return _bright ? Color::white() : dimmed;
}

void Widget::draw(DrawList& list) {
    const auto [top, bottom] = _backgroundColors.value_or(std::array<Color, 2>());
    // A picture takes the place of the gradient and is tinted with the top colour alone.
    if (_background)
        _background.draw(list, localBox(), top * brightness());
    else if (_backgroundColors)
        list.gradient(localBox(), top * brightness(), bottom * brightness());
}

void Widget::entered() {
    // A tag of its own, so that entering again restarts the motion instead of doubling it.
    constexpr int ambientTag = -7001;
    if (!_ambientMotion) return;
    stopAction(ambientTag);
    run(*_ambientMotion, ambientTag);
}

// ---- Size and place

Widget& Widget::setSize(Size size) {
    return pinSize({size.width, size.height});
}

Widget& Widget::setWidth(float width) {
    return pinSize({width, _arranged.pinnedSize[1]});
}

Widget& Widget::setHeight(float height) {
    return pinSize({_arranged.pinnedSize[0], height});
}

Widget& Widget::pinSize(Extent size) {
    // Pinning the same size again does not reach Arranger, so repeated calls cause no new
    // arranging.
    if (std::exchange(_arranged.pinnedSize, size) != size) Arranger::placementChanged(*this);
    return *this;
}

void Widget::resetPlacement() {
    _arranged.pinnedSize = {};
    // The node's position includes the displacement, which is taken off here: at x 110 with a
    // displacement of 10, the arranged place is 100. Left in, it would count twice at the next
    // setDisplacement.
    _arranged.position = position() - _displacement;
    if (_placement.anchor) setAnchor(*_placement.anchor);
    Arranger::placementChanged(*this);
}

void Widget::fitInto(Size room) {
    Arranger::fitInto(*this, room);
}

Widget& Widget::setPlacement(const Placement& placement) {
    _placement = placement;
    Arranger::placementChanged(*this);
    return *this;
}

Widget& Widget::setFloating(bool floats) {
    _placement.floats = floats;
    // The holder must arrange its children anew, as this one has joined or left them. Without a
    // parent the cast gives null and nobody is told.
    if (auto* holder = dynamic_cast<Widget*>(parent())) holder->contentChanged();
    return *this;
}

Widget& Widget::setArrangement(const Arrangement& arrangement) {
    _arrangement = arrangement;
    contentChanged();
    return *this;
}

void Widget::setDisplacement(Vec2 displacement) {
    Arranger::moveTo(*this, _arranged.position, displacement);
}

std::vector<Widget*> Widget::childWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* node : children())
        if (auto* child = dynamic_cast<Widget*>(node)) widgets.push_back(child);
    // The sequence number decides the order, because insertChild renumbers the widgets and does
    // not move them among children().
    std::ranges::stable_sort(widgets, {}, [](const Widget* child) { return child->_arranged.sequence; });
    return widgets;
}

// If siblings have the numbers 1, 2, 3 and the new child arrives with 4, inserting at index 1
// swaps it to 2, and the later two end up with 3 and 4. An index past the end leaves the child
// last.
Widget& Widget::insertChild(Owned<Widget> child, std::size_t index) {
    // Taken before the child is added, so that it is not among its own siblings.
    const auto siblings = childWidgets();
    Widget& added = addChild(std::move(child));
    // Each later sibling passes its number forwards and takes the next.
    for (Widget* earlier = &added; Widget * later : std::span(siblings).subspan(std::min(index, siblings.size()))) {
        std::swap(earlier->_arranged.sequence, later->_arranged.sequence);
        earlier = later;
    }
    contentChanged();
    return added;
}

Size Widget::measureContent(Extent known) {
    return Arranger::measureChildren(*this, known);
}

void Widget::contentChanged() {
    Arranger::contentChanged(*this);
}

void Widget::resized() {
    Arranger::resized(*this);
}

void Widget::childrenChanged() {
    // Children added by cloneChildrenInto come through here too, and are ignored because of the
    // arranging flag.
    if (!_arranged.arranging && alive()) contentChanged();
}

// ---- Touches

Widget& Widget::onClick(std::function<void()> listener) {
    _onClick.set(std::move(listener));
    setTouchEnabled(true);
    return *this;
}

Widget& Widget::onTouch(std::function<void(TouchPhase, const Touch&)> listener) {
    _onTouch.set(std::move(listener));
    setTouchEnabled(true);
    return *this;
}

Widget& Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    return *this;
}

// One disabled widget anywhere above is enough to silence this one.
bool Widget::responsive() const {
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->_enabled) return false;
    return true;
}

Widget& Widget::setSwallowTouches(bool swallows) {
    _swallows = swallows;
    return *this;
}

Widget& Widget::setPressZoom(float zoom) {
    _pressZoom = zoom;
    return *this;
}

Widget& Widget::setHighlighted(bool highlighted) {
    // Only a real change goes on. Highlighting twice would otherwise store the zoomed scale as the
    // resting one.
    if (std::exchange(_press.highlighted, highlighted) == highlighted) return *this;
    const Vec2 current{scaleX(), scaleY()};
    if (highlighted) _press.restingScale = current;
    // At scale 1 and zoom 0.1 a press gives 1.1. On release 1.1 is recognised as the zoom and goes
    // back to 1, while a scale of 2 set in between is kept.
    const Vec2 zoomed = _press.restingScale * (1 + _pressZoom);
    // A scale that something else has set during the press stays.
    const Vec2 wanted = highlighted ? zoomed : current == zoomed ? _press.restingScale : current;
    if (wanted != current) setScale(wanted.x, wanted.y);
    return *this;
}

void Widget::offerToLists(TouchPhase phase, const Touch& touch) {
    // Goes from this widget upwards and stops at the first that takes the touch. The caller is not
    // told and carries on.
    for (Node* node = this; node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->interceptTouch(phase, touch)) return;
}

Claim Widget::touchBegan(const Touch& touch) {
    if (!hitTest(touch.position)) return Claim::Ignore;
    offerToLists(TouchPhase::Began, touch);
    // A disabled widget still makes its claim below and can so cover what lies behind it. Its
    // finger is not recorded, however, so the later moves and the end of that touch are ignored.
    if (responsive()) {
        // A press whose end never came, because the widget left the scene, does not count any more.
        std::erase(_press.fingers, touch.id);
        _press.fingers.push_back(touch.id);
        touched(TouchPhase::Began, touch);
        _onTouch(TouchPhase::Began, touch);
        // Only a finger that lands alone can click. Further fingers reach the hook and the
        // listener but leave the highlight as it is.
        if (_press.fingers.size() == 1) {
            _press.clickingFinger = touch.id;
            setHighlighted(true);
        }
    }
    return _swallows ? Claim::Swallow : Claim::Share;
}

void Widget::touchMoved(const Touch& touch) {
    offerToLists(TouchPhase::Moved, touch);
    if (std::ranges::count(_press.fingers, touch.id) == 0) return;
    // Sliding off removes the highlight and sliding back restores it; whether it clicks is settled
    // at the end.
    if (_press.clickingFinger == touch.id) setHighlighted(hitTest(touch.position));
    touched(TouchPhase::Moved, touch);
    _onTouch(TouchPhase::Moved, touch);
}

void Widget::touchEnded(const Touch& touch) {
    // A finger that has not moved is still on the widget, even if the press has shrunk it.
    release(touch.position == touch.start || hitTest(touch.position) ? TouchPhase::Ended : TouchPhase::Cancelled,
            touch);
}

void Widget::touchCancelled(const Touch& touch) {
    release(TouchPhase::Cancelled, touch);
}

void Widget::release(TouchPhase phase, const Touch& touch) {
    // A finger that was never recorded, or is already released, stops here, so each press ends
    // once.
    if (std::erase(_press.fingers, touch.id) == 0) return;
    const bool wasClicking = _press.clickingFinger == touch.id;
    if (wasClicking) {
        _press.clickingFinger.reset();
        setHighlighted(false);
    }
    // Settled before the listener runs, so that what it does to the widget's state cannot undo the
    // click. Removal is the exception and is tested after it.
    const bool clicks = wasClicking && phase == TouchPhase::Ended && responsive() && shown();
    touched(phase, touch);
    _onTouch(phase, touch);
    if (!clicks || removed()) return;
    clicked();
    _onClick();
}

} // namespace sortie
