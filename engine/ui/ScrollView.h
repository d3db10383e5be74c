#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A window on content that is larger than it, moved by dragging, flinging or the mouse wheel. It starts at the top
/// left, and keeps its distance from there when the content changes size.
class ScrollView : public Widget {
public:
    explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

    /// The widget that moves. What is added to or removed from the view goes there.
    Widget& content() const;
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return content().add<T>(std::forward<Args>(args)...);
    }
    template <class T, class Deleter>
    T& addChild(std::unique_ptr<T, Deleter> child) {
        return content().addChild(std::move(child));
    }
    void removeAllChildren() { content().removeAllChildren(); }
    Size contentSize() const { return content().size(); }
    /// Never less than the view. Unless this is called, the content is as large as the widgets that it arranges.
    ScrollView& setContentSize(Size size);

    ScrollDirection direction() const { return _direction; }
    ScrollView& setDirection(ScrollDirection direction);
    ScrollView& setBounce(bool bounces);
    /// Off, the player cannot scroll but can still tap.
    bool dragEnabled() const { return _dragEnabled; }
    ScrollView& setDragEnabled(bool enabled);

    /// Where the content's bottom left corner lies in the view: x is 0 at the left end, and y is 0 at the bottom end
    /// and the view's height less the content's at the top. The setters stop at the ends, and glide when given a time.
    Vec2 contentOffset() const;
    void setContentOffset(Vec2 offset, double seconds = 0);
    /// The same as distances from the left and top ends, from 0 to `scrollRange`.
    Vec2 scrolled() const { return _scrolled; }
    Vec2 scrollRange() const;
    void scrollTo(Vec2 distance, double seconds = 0);
    void scrollToStart(double seconds = 0) { scrollTo({}, seconds); }
    void scrollToEnd(double seconds = 0) { scrollTo(scrollRange(), seconds); }
    /// Scrolls no further than is needed to show a node of the content.
    void scrollIntoView(const Node& node, double seconds = 0);
    /// Dragged, coasting or gliding.
    bool moving() const;
    /// Hears every move, those made by code too. The listener may scroll, and is not called for that.
    ScrollView& onScroll(std::function<void()> listener);

    /// A paged view comes to rest on whole pages, which count from 0.
    ScrollView& setPaged(bool paged);
    bool paged() const { return _paged; }
    int page() const;
    int pageCount() const;
    void scrollToPage(int page, bool animated = true);
    /// Hears when a swipe or an animated `scrollToPage` has come to rest.
    ScrollView& onPageSettled(std::function<void(int page)> listener);

    std::string_view kind() const override { return "scroll"; }

protected:
    Owned<Node> cloneSelf() const override;
    void cloneChildrenInto(Node& copy) const override;
    void configure(const LayoutElement& element) override;
    Widget& container() override { return content(); }
    void arranged() override;
    void update(double seconds) override;
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Vec2 notches) override;

    bool horizontal() const { return _direction == ScrollDirection::Horizontal; }
    virtual float pageLength() const { return horizontal() ? width() : height(); }
    /// The content has moved; the listener hears of it next.
    virtual void contentMoved() {}
    virtual void directionChanged();
    void notifyScroll();
    /// Scrolls just far enough to show a box of the content.
    void reveal(const Rect& box, double seconds);
    void adoptContent(Owned<Widget> content);

private:
    struct Glide {
        Vec2 from, to;
        double seconds = 0, elapsed = 0;
        bool settlesPage = false;
    };
    struct Motion {
        std::optional<int> draggingFinger;
        Vec2 finger, velocity;
        /// What the finger has moved since the last frame.
        Vec2 pending;
        int pageAtGrab = 0;
        std::optional<Glide> glide;
        bool notifying = false;
    };

    Vec2 clamped(Vec2 distance) const;
    Vec2 pageStart(int page) const;
    Vec2 alongDirection(Vec2 vector) const;
    bool wantsDrag(Vec2 travel) const;
    void dragTo(Vec2 screen);
    void letGo();
    void coast(float seconds);
    void glide(double seconds);
    void moveContent(Vec2 distance);

    Handle<Widget> _content;
    ScrollDirection _direction;
    Vec2 _scrolled;
    Size _arrangedView, _arrangedContent;
    int _restingPage = 0;
    bool _bounces = true, _dragEnabled = true, _paged = false;
    NotCloned<Motion> _motion;
    Listener<> _onScroll;
    Listener<int> _onPageSettled;
};

/// A scroll view whose items, all of which exist, stand in a column or a row.
class ListView : public ScrollView {
public:
    explicit ListView(ScrollDirection direction = ScrollDirection::Vertical);

    Widget& pushItem(Owned<Widget> item);
    /// Appends a copy of the list's template.
    Widget& pushItem();
    Widget& insertItem(Owned<Widget> item, std::size_t index);
    std::vector<Widget*> items() const { return content().childWidgets(); }
    void clearItems() { removeAllChildren(); }
    ListView& setGap(float gap);

    std::string_view kind() const override { return "list"; }

protected:
    Owned<Node> cloneSelf() const override;
    void directionChanged() override;
};

/// A list whose items are pages as large as the view, turned by swiping.
class PageView : public ListView {
public:
    PageView();

    std::string_view kind() const override { return "pages"; }

protected:
    Owned<Node> cloneSelf() const override;
    void arranged() override;
};

} // namespace sortie
