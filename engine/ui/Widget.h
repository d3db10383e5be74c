#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Skin.h"

namespace sortie {

class Button;
class Image;
class Label;
class LayoutElement;
class ProgressBar;

/// `Ended` is a release on the widget. A release elsewhere, or a list taking the touch over, is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A member that a clone starts afresh with.
template <class T>
struct NotCloned : T {
    NotCloned() = default;
    NotCloned(const NotCloned&) : T() {}
    using T::operator=;
};

/// The one listener of a widget's event. It may replace itself, or remove the widget, while it runs.
template <class... Args>
struct Listener : NotCloned<std::function<void(Args...)>> {
    using Function = std::function<void(Args...)>;
    void set(Function function) { Function::operator=(std::move(function)); }
    void operator()(Args... args) const {
        if (const Function running = static_cast<const Function&>(*this)) running(args...);
    }
};

/// The descendant at a path of names ("pnl_left/lbl_name"), each at any depth below the last; null when there is none.
Node* findPath(const Node& root, std::string_view path);
void reportMissingWidget(const Node& root, std::string_view path);

/// The descendant of that name and type. A miss is a diagnostic and gives a stand-in that is never shown.
template <class T>
T& lookUp(Node& root, std::string_view path) {
    if (T* found = dynamic_cast<T*>(findPath(root, path))) return *found;
    reportMissingWidget(root, path);
    Owned<T>& standIn = root.attachment<Owned<T>>(path);
    if (!standIn) standIn = makeNode<T>();
    return *standIn;
}

/// A box of the user interface: it may have a background, take touches and arrange its children. By itself it is the
/// panel, row, column and grid of a layout. See docs/layouts.md.
class Widget : public Node {
public:
    Widget();
    explicit Widget(Size size);
    ~Widget() override;

    // ---- Finding. Use `find` for a widget that need not exist.

    template <class T = Widget>
    T& get(std::string_view path) {
        return lookUp<T>(*this, path);
    }
    Widget& widget(std::string_view path);
    Label& label(std::string_view path);
    Image& image(std::string_view path);
    Button& button(std::string_view path);
    ProgressBar& bar(std::string_view path);
    /// The `<template>` of that name in or below this widget, and a copy of it. A miss is a diagnostic.
    Widget& templateNamed(std::string_view name);
    [[nodiscard]] Owned<Widget> instantiate(std::string_view templateName);
    [[nodiscard]] Owned<Widget> cloneWidget() const { return cloneAs<Widget>(); }

    // ---- Touches. Setting a listener turns touches on and replaces the one before.

    /// Pressed and released on the widget.
    Widget& onClick(std::function<void()> listener);
    /// Every phase of every finger, before the click. The release arrives even if the widget was disabled meanwhile.
    Widget& onTouch(std::function<void(TouchPhase, const Touch&)> listener);
    /// A disabled widget does not react, but still keeps touches from what lies under it.
    bool enabled() const { return _enabled; }
    Widget& setEnabled(bool enabled);
    /// Enabled, and so is every widget that it is in.
    bool responsive() const;
    /// A widget that is not bright looks dim and still reacts.
    bool bright() const { return _bright; }
    Widget& setBright(bool bright);
    bool swallowsTouches() const { return _swallows; }
    Widget& setSwallowTouches(bool swallows);
    /// Whether it looks pressed.
    bool highlighted() const { return _press.highlighted; }
    Widget& setHighlighted(bool highlighted);
    /// How much it grows (or, below 0, shrinks) while pressed.
    Widget& setPressZoom(float zoom);
    /// From the layout: "Touch", "Click" or empty, and the name given there.
    const std::string& callbackType() const { return _callbackType; }
    const std::string& callbackName() const { return _callbackName; }

    // ---- Looks

    Widget& setBackground(std::string_view picture);
    /// A plain fill, or the tint of the background picture.
    Widget& setBackgroundColor(Color color);
    /// Takes on styles of the theme, on top of the style of its kind.
    Widget& applyStyle(std::string_view styles);

    // ---- Size and place

    /// From now on neither the layout nor the content decides that length.
    Widget& setSize(Size size);
    Widget& setWidth(float width);
    Widget& setHeight(float height);
    /// Gives size and position back to the layout.
    void resetPlacement();
    /// Sizes a widget that no other widget arranges as if its parent had that size.
    void fitInto(Size room);
    const Placement& placement() const { return _placement; }
    Widget& setPlacement(const Placement& placement);
    /// Keeps it out of the flow of the row, column or grid that it is in.
    Widget& setFloating(bool floats);
    const Arrangement& arrangement() const { return _arrangement; }
    Widget& setArrangement(const Arrangement& arrangement);
    /// A timeline's shift from where the widget stands. The layout goes on placing it.
    void setDisplacement(Vec2 displacement);
    Vec2 displacement() const { return _displacement; }
    /// The child widgets in the order in which a row, column or grid sets them, whatever their drawing order.
    std::vector<Widget*> childWidgets() const;
    /// Adds a child at that place of the order.
    Widget& insertChild(Owned<Widget> child, std::size_t index);

    /// Its element in a layout, and what it shows in words: for journeys and diagnostics.
    virtual std::string_view kind() const;
    virtual std::string shownText() const { return {}; }

protected:
    Widget(const Widget& other);
    Owned<Node> cloneSelf() const override;
    void cloneChildrenInto(Node& copy) const override;

    /// Reads its attributes; what the element does not state stays as it is.
    virtual void configure(const LayoutElement& element);
    /// The widget that the children of its element go into.
    virtual Widget& container() { return *this; }
    /// The size that its content asks for, with the padding, given the lengths that are settled.
    virtual Size measureContent(Extent known);
    /// To be called when `measureContent` may answer differently.
    void contentChanged();
    /// Its size is settled and its children are in place.
    virtual void arranged() {}
    Rect paddedBox() const { return inset(localBox(), _arrangement.padding); }
    /// The first template that a child holds: those of a list are in its content.
    const Widget* firstTemplate() const;
    /// White, or the shade of a widget that is not bright.
    Color brightness() const;

    /// For subclasses, before the listeners hear of it.
    virtual void touched(TouchPhase, const Touch&) {}
    virtual void clicked() {}
    /// A finger went down or moved on this widget or one inside it. True keeps the widgets further out from asking.
    virtual bool interceptTouch(TouchPhase, const Touch&) { return false; }

    void draw(DrawList& list) override;
    void entered() override;
    void resized() override;
    void childrenChanged() override;
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    friend class Arranger;
    friend class WidgetBuilder;

    struct Press {
        /// The fingers that the widget reacts to; only the first can click.
        std::vector<int> fingers;
        std::optional<int> clickingFinger;
        bool highlighted = false;
        Vec2 restingScale;
    };

    /// What `Arranger` remembers between runs.
    struct Arranged {
        Handle<Widget> home;
        unsigned long sequence = 0;
        /// Where the layout last put it, and its last size: a difference is the work of code.
        Vec2 position;
        Size size;
        Extent pinnedSize;
        std::vector<std::pair<Extent, Size>> measurements;
        bool stale = true, arranging = false;
    };

    void offerToLists(TouchPhase phase, const Touch& touch);
    void release(TouchPhase phase, const Touch& touch);
    Widget& pinSize(Extent size);

    Placement _placement;
    Arrangement _arrangement;
    Arranged _arranged;
    Vec2 _displacement;
    Skin _background;
    std::optional<std::array<Color, 2>> _backgroundColors;
    std::vector<std::shared_ptr<Widget>> _templates;
    std::shared_ptr<const Action> _ambientMotion;
    std::string _callbackType, _callbackName;
    Listener<> _onClick;
    Listener<TouchPhase, const Touch&> _onTouch;
    NotCloned<Press> _press;
    float _pressZoom = 0;
    bool _enabled = true, _bright = true, _swallows = true;
    /// The panel of a registered element keeps that element's node in its middle.
    bool _centersNodes = false;
};

} // namespace sortie
