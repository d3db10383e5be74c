#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Subscription.h"
#include "engine/scene/Touch.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace sortie {

class Camera;
class DrawList;
class Node;
class Value;

/// Ends a node's life at once (its handles turn null) but frees it only at the end of the frame, so that a node may
/// be dropped from inside its own handlers.
struct NodeDeleter {
    NodeDeleter() = default;
    template <class T>
    NodeDeleter(std::default_delete<T>) {}
    void operator()(Node* node) const;
};

/// A node that has no parent yet. A `std::unique_ptr` converts to it.
template <class T = Node>
using Owned = std::unique_ptr<T, NodeDeleter>;

template <class T = Node, class... Args>
Owned<T> makeNode(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// A set of camera flags. A node is drawn by every camera whose flag is in its mask.
using CameraMask = unsigned;
namespace CameraFlag {
inline constexpr CameraMask Default = 1, User1 = 2, User2 = 4, User3 = 8, User4 = 16, User5 = 32, User6 = 64,
                            User7 = 128, User8 = 256;
}

/// An element of the one tree that holds everything on the screen, flat or 3D. A parent owns its children; whatever
/// else keeps a node beyond the frame holds a `Handle`. A node's own space starts at the bottom left of its box.
class Node : public Owner {
public:
    static constexpr int noTag = -1;
    /// An opening move that a screen is not complete without, such as an aircraft flying in: a picture of the screen
    /// waits until no action of this tag runs.
    static constexpr int entranceTag = -3;

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // ---- The tree

    /// Makes a child in place: `auto& icon = cell.add<Sprite>("ui/icon.png");`
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(makeNode<T>(std::forward<Args>(args)...));
    }
    /// When this node is in the scene, the child enters before the call returns.
    template <class T, class Deleter>
    T& addChild(std::unique_ptr<T, Deleter> child) {
        T& added = *child;
        adopt(Owned<Node>(child.release()));
        return added;
    }
    template <class T, class Deleter>
    T& addChild(std::unique_ptr<T, Deleter> child, int localOrder) {
        child->setLocalOrder(localOrder);
        return addChild(std::move(child));
    }
    /// Leaves the scene and dies, with its actions, timers and listeners. Safe inside the node's own handlers.
    void removeFromParent();
    void removeAllChildren();
    /// Removes the direct child of that name or tag, if there is one.
    void removeChild(std::string_view name);
    void removeChildByTag(int tag);
    /// Leaves the parent alive; actions, timers and listeners rest until it is added again. Null without a parent.
    [[nodiscard]] Owned<Node> detach();
    /// Changes parent, keeping either its position values or its place on the screen.
    void reparent(Node& newParent);
    void reparentInPlace(Node& newParent);
    /// A deep copy of looks, names and fields, without actions, timers, listeners or attachments.
    [[nodiscard]] Owned<Node> clone() const;
    template <class T>
    [[nodiscard]] Owned<T> cloneAs() const {
        Owned<Node> copy = clone();
        T& typed = dynamic_cast<T&>(*copy);
        copy.release();
        return Owned<T>(&typed);
    }

    Node* parent() const { return _parent; }
    /// A snapshot in drawing order, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return _children.size(); }
    /// Direct children; null when there is none.
    Node* child(std::string_view name) const;
    Node* childByTag(int tag) const;
    /// Descendants at any depth, the nearest first; null when there is none.
    Node* find(std::string_view name) const;
    Node* findByTag(int tag) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    /// Calls `visit` for this node and then for every descendant.
    void forEachInTree(const std::function<void(Node&)>& visit);
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;
    bool inScene() const { return _inScene; }
    /// True from its removal until its destruction at the end of the frame.
    bool removed() const { return _removed; }

    const std::string& name() const { return _name; }
    Node& setName(std::string name);
    int tag() const { return _traits.tag; }
    Node& setTag(int tag);

    // ---- Place and shape

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return _traits.position.xy(); }
    Vec3 position3D() const { return _traits.position; }
    float x() const { return _traits.position.x; }
    float y() const { return _traits.position.y; }
    Node& setPosition(Vec2 position);
    Node& setPosition(float x, float y) { return setPosition({x, y}); }
    Node& setPosition3D(Vec3 position);
    Node& setX(float x);
    Node& setY(float y);
    /// Degrees, clockwise.
    float rotation() const { return _traits.rotation.z; }
    Vec3 rotation3D() const { return _traits.rotation; }
    Node& setRotation(float degrees);
    Node& setRotation3D(Vec3 degrees);
    float scale() const { return _traits.scale.x; }
    float scaleX() const { return _traits.scale.x; }
    float scaleY() const { return _traits.scale.y; }
    Vec3 scale3D() const { return _traits.scale; }
    Node& setScale(float scale);
    Node& setScale(float scaleX, float scaleY);
    Node& setScaleX(float scale);
    Node& setScaleY(float scale);
    Node& setScale3D(Vec3 scale);
    /// The point of the box, in shares of its size, that `position` places and that it turns and scales about.
    Vec2 anchor() const { return _traits.anchor; }
    Node& setAnchor(Vec2 anchor);
    Size size() const { return _traits.size; }
    float width() const { return _traits.size.width; }
    float height() const { return _traits.size.height; }
    Node& setSize(Size size);
    /// The box in the node's own space, in its parent's, and on the screen.
    Rect localBox() const { return {Vec2{}, _traits.size}; }
    Rect boundingBox() const;
    Rect screenBox() const;

    /// One more transform, applied before scale, rotation and position.
    Node& setExtraTransform(const Mat4& transform);
    const Mat4& localTransform() const;
    Mat4 worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Vec3 toWorld3D(Vec3 local) const;
    Vec3 toLocal3D(Vec3 world) const;
    /// Where the anchor lies in the world.
    Vec2 worldPosition() const;
    /// Like `toWorld` and `toLocal`, but through the camera that shows the node.
    Vec2 localToScreen(Vec2 local) const;
    std::optional<Vec2> screenToLocal(Vec2 screen) const;

    // ---- Looks

    bool visible() const { return _traits.visible; }
    Node& setVisible(bool visible);
    /// In the scene, and neither it nor an ancestor is hidden.
    bool shown() const;
    /// The tint; its alpha is not used.
    Color color() const { return _traits.tint.withAlpha(255); }
    Node& setColor(Color color);
    /// 0 to 255.
    int opacity() const { return _traits.tint.a; }
    Node& setOpacity(int opacity);
    /// Whether the children take on this node's tint and opacity. They do unless told otherwise.
    Node& setCascadeColor(bool cascade);
    Node& setCascadeOpacity(bool cascade);
    /// Tint and opacity with those of the ancestors.
    Color displayedColor() const;
    /// Draws this node and all below it in shades of grey.
    bool grey() const { return _traits.grey; }
    Node& setGrey(bool grey);
    /// Cuts the descendants, and their touches, to this node's box.
    bool clipsChildren() const { return _traits.clipsChildren; }
    Node& setClipsChildren(bool clips);

    /// Order among siblings; equal ones keep the order of arrival. Below 0 a child is drawn behind its parent.
    int localOrder() const { return _traits.localOrder; }
    Node& setLocalOrder(int order);
    /// Order across the whole tree, which ranks above local order. A node that has none takes its parent's;
    /// `recursive` also drops those that descendants have of their own.
    float globalOrder() const;
    Node& setGlobalOrder(float order, bool recursive = false);
    /// Inherited in the same way.
    CameraMask cameraMask() const;
    Node& setCameraMask(CameraMask mask, bool recursive = true);
    /// The topmost camera that shows this node, or else the default one.
    const Camera& viewingCamera() const;

    // ---- Actions and timers. They advance only while the node is in the scene, and end with it.

    Node& run(const Action& action, int tag = noTag);
    /// Stops every action of the tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    std::size_t actionCount() const;
    void setActionSpeed(int tag, double factor);
    /// Holds this node's actions, timers and updates, not its children's. A sequence that pauses its own node stops
    /// right after that step.
    void pause();
    void resume();
    bool paused() const { return _paused; }

    /// A delay of 0 means the next frame.
    Subscription after(double seconds, std::function<void()> function);
    Subscription every(double seconds, std::function<void()> function);
    Subscription everyFrame(std::function<void(double seconds)> function);

    // ---- Listeners. They end with the node.

    /// Hears a notice while in the scene, hidden or not.
    Subscription onNotice(std::string_view name, std::function<void(const Value&)> listener);
    Subscription onNotice(std::string_view name, std::function<void()> listener);
    /// A parent enters before its children, and finishes entering and exits after them.
    Subscription whenEntered(std::function<void()> listener);
    Subscription whenEnterFinished(std::function<void()> listener);
    Subscription whenExited(std::function<void()> listener);
    Subscription whenResized(std::function<void()> listener);
    /// Offered touches while shown, in reverse drawing order.
    Subscription listenToTouches(TouchListener listener);
    Subscription listenToKeys(std::function<void(const KeyEvent&)> listener);

    /// Whether `touchBegan` and `wheelTurned` are called.
    bool touchEnabled() const { return _traits.touchEnabled; }
    Node& setTouchEnabled(bool enabled);
    /// Whether a point of the screen lies on this node and is not clipped away by an ancestor.
    bool hitTest(Vec2 screen) const;

    // ---- Data kept on a node

    /// Absent until set.
    const Value& field(std::string_view key) const;
    Node& setField(std::string_view key, Value value);
    /// The node's own `T` of that key, made on first use: `cell.attachment<Handle<Sprite>>("glow") = &sprite;`
    template <class T>
    T& attachment(std::string_view key = {}) {
        std::shared_ptr<void>& slot = attachmentSlot(typeid(T), key);
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

protected:
    /// Copies what `clone` promises, without the children.
    Node(const Node& other);
    /// Every subclass that can be cloned returns `Owned<Node>(new Subclass(*this))`.
    virtual Owned<Node> cloneSelf() const;
    /// Gives the copy a clone of each child. Override to skip generated children or to find inner parts again.
    virtual void cloneChildrenInto(Node& copy) const;

    /// Submits what the node shows, in its own space. Called once for each camera, and only in frames that are drawn.
    virtual void draw(DrawList&) {}
    /// With `clipsChildren`: submits the shape to cut to in place of the box, and returns true.
    virtual bool drawClipShape(DrawList&) { return false; }
    /// Whether a point of the node's own space lies on it, and whether its clipping lets that point through.
    virtual bool containsPoint(Vec2 local) const { return localBox().contains(local); }
    virtual bool clipAdmits(Vec2 local) const { return localBox().contains(local); }

    /// Called every frame after `setUpdating(true)`, with scaled time.
    virtual void update(double /*seconds*/) {}
    void setUpdating(bool updating);
    virtual void entered() {}
    virtual void exited() {}
    virtual void resized() {}
    /// A child came, went, or changed its size or visibility.
    virtual void childrenChanged() {}

    /// Offered every new touch while shown and touch-enabled; by default swallows those that hit. Whoever claims a
    /// touch hears its end, even when hidden or disabled meanwhile.
    virtual Claim touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// The mouse wheel turned over this node or over a descendant; up is positive. True when it was used.
    virtual bool wheelTurned(Vec2 /*notches*/) { return false; }

private:
    friend struct NodeDeleter;
    friend class DrawList;
    friend class Input;
    friend class Stage;
    struct Extras;

    /// What a clone takes over.
    struct Traits {
        Vec3 position, rotation, scale{1, 1, 1};
        Vec2 anchor;
        Size size;
        Color tint;
        int tag = noTag, localOrder = 0;
        std::optional<float> globalOrder;
        std::optional<CameraMask> cameraMask;
        bool visible = true, cascadeColor = true, cascadeOpacity = true, grey = false;
        bool clipsChildren = false, touchEnabled = false, updating = false;
    };

    void adopt(Owned<Node> child);
    void unlink();
    void enterScene();
    void finishEntering();
    void exitScene();
    void die();
    const std::vector<Node*>& sortedChildren() const;
    Color colorForChildren(Color displayed) const;
    Node& transformChanged();
    void tellParent();
    Extras& extras();
    std::shared_ptr<void>& attachmentSlot(const std::type_info& type, std::string_view key);
    bool needsTicks() const;
    void requestTicks();
    void tick(double seconds);
    /// Frees the nodes that have died since the last call.
    static void freeRemoved();

    Traits _traits;
    std::string _name;
    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    std::unique_ptr<Extras> _extras;
    mutable Mat4 _transform;
    unsigned long _arrival = 0;
    mutable bool _transformStale = true, _childrenUnsorted = false;
    bool _inScene = false, _enterFinished = false, _exiting = false, _removed = false, _paused = false,
         _ticking = false;
};

} // namespace sortie
