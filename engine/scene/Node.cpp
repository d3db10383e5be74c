// The tree: ownership, entering and leaving the scene, searching and cloning.
#include "engine/scene/Node.h"

#include "engine/scene/NodeExtras.h"

#include <algorithm>
#include <utility>

namespace sortie {
namespace {

/// Never destroyed, since static objects may still drop nodes while the program ends.
std::vector<Node*>& removedNodes() {
    static auto* nodes = new std::vector<Node*>;
    return *nodes;
}

// Numbers that only grow; they settle the order of siblings with the same local order, the later
// one on top.
unsigned long nextArrival() {
    static unsigned long arrivals = 0;
    return ++arrivals;
}

template <class Match>
Node* firstOf(const std::vector<Node*>& nodes, Match matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

// Ends the node's life at once but leaves its memory until `freeRemoved`, so a node may be dropped
// while one of its own methods is still running.
void NodeDeleter::operator()(Node* node) const {
    node->die();
    removedNodes().push_back(node);
}

// Each round takes the whole list away first, so that nodes dropped by a destructor start a new
// list instead of changing the one being walked. Call it only when no method of a removed node is
// running.
void Node::freeRemoved() {
    // A destructor may drop further nodes.
    while (!removedNodes().empty())
        for (Node* node : std::exchange(removedNodes(), {})) delete node;
}

Node::Node() = default;

// Copies the traits, name, fields and extra transform. Listeners and attachments stay behind, and
// children are left to `cloneChildrenInto`.
Node::Node(const Node& other) : Owner(other), _traits(other._traits), _name(other._name) {
    if (!other._extras) return;
    extras().fields = other._extras->fields;
    _extras->extraTransform = other._extras->extraTransform;
}

Node::~Node() {
    // Nodes dropped through `NodeDeleter` have been through `die` already.
    if (!_removed) die();
    for (Node* child : std::exchange(_children, {})) {
        child->_parent = nullptr;
        delete child;
    }
}

Node::Extras& Node::extras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

// Marks the whole subtree as removed while leaving it linked; the destructor takes the links apart
// later.
void Node::die() {
    _removed = true;
    endLife();
    for (Node* child : _children) child->die();
}

void Node::adopt(Owned<Node> child) {
    Node& added = *child.release();
    added._parent = this;
    added._arrival = nextArrival();
    // The new arrival number is the highest so far, so the list stays sorted unless the last child
    // has a greater order, as when 0 is added after 5.
    if (!_children.empty() && _children.back()->localOrder() > added.localOrder()) _childrenUnsorted = true;
    _children.push_back(&added);
    // A removed parent still takes the child, so that its destructor deletes it, but the child
    // dies at once.
    if (_removed) return added.die();
    childrenChanged();
    // `childrenChanged` may have moved the child on, and a parent that is leaving lets nobody in.
    if (!_inScene || _exiting || added._parent != this) return;
    added.enterScene();
    // Otherwise the parent's own `finishEntering` reaches the child later.
    if (_enterFinished) added.finishEntering();
}

// Goes from the top down: a node's hook and listeners run before its children enter. Any of them
// may take the node out again, hence the repeated checks of `_inScene`.
void Node::enterScene() {
    if (_inScene || _removed) return;
    _inScene = true;
    requestTicks();
    guard([this] { entered(); });
    if (_extras && _inScene) _extras->entered.call();
    for (Node* child : children())
        if (_inScene && child->_parent == this) child->enterScene();
}

// Goes from the bottom up, so that a node's listeners find its children finished.
void Node::finishEntering() {
    if (!_inScene || _enterFinished) return;
    _enterFinished = true;
    for (Node* child : children())
        if (child->_parent == this) child->finishEntering();
    if (_extras && _inScene) _extras->enterFinished.call();
}

void Node::exitScene() {
    if (!_inScene || _exiting) return;
    // The node still counts as being in the scene while its children leave; this flag stops a
    // second exit and keeps new children from entering meanwhile.
    _exiting = true;
    for (Node* child : children())
        if (child->_parent == this) child->exitScene();
    _inScene = _enterFinished = _exiting = false;
    guard([this] { exited(); });
    if (_extras) _extras->exited.call();
}

// Needs a parent. Afterwards nobody owns the node until the caller wraps it.
void Node::unlink() {
    Node* parent = std::exchange(_parent, nullptr);
    std::erase(parent->_children, this);
    if (!parent->_removed) parent->childrenChanged();
}

// Hands the node to the caller, after it has left the scene. Null if it has no parent or an exit
// handler got there first.
Owned<Node> Node::detach() {
    Node* const parent = _parent;
    if (!parent) return nullptr;
    exitScene();
    // An exit listener may have removed or moved the node already.
    if (_parent != parent) return nullptr;
    unlink();
    return Owned<Node>(this);
}

void Node::removeFromParent() {
    detach().reset();
}

void Node::removeAllChildren() {
    for (Node* child : children())
        if (child->_parent == this) child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = child(name)) found->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* found = childByTag(tag)) found->removeFromParent();
}

void Node::reparent(Node& newParent) {
    if (_removed || _parent == &newParent) return;
    // Moving a node into itself or a descendant would close a loop.
    if (!_parent || newParent.isInside(*this))
        return diagnostic("Node \"{}\" can't be moved into \"{}\"", _name, newParent._name);
    // Within a running scene the move makes the subtree exit and enter again, and its listeners
    // hear both.
    if (Owned<Node> self = detach()) newParent.adopt(std::move(self));
}

void Node::reparentInPlace(Node& newParent) {
    // Must come before the move, while `_parent` is still the old parent. Only the position is
    // carried over; turn and scale follow the new parent.
    if (_parent) setPosition3D(newParent.toLocal3D(_parent->toWorld3D(position3D())));
    reparent(newParent);
}

Owned<Node> Node::clone() const {
    Owned<Node> copy = cloneSelf();
    cloneChildrenInto(*copy);
    return copy;
}

Owned<Node> Node::cloneSelf() const {
    return Owned<Node>(new Node(*this));
}

void Node::cloneChildrenInto(Node& copy) const {
    // Children are copied in sorted order and get rising arrival numbers, so equal local orders
    // keep their sequence.
    for (const Node* child : children()) copy.adopt(child->clone());
}

// Sorts only when something has upset the order. The result is the live list: where handlers may
// change the children, walk the copy from `children` instead.
const std::vector<Node*>& Node::sortedChildren() const {
    if (std::exchange(_childrenUnsorted, false))
        std::ranges::sort(_children, {},
                          [](const Node* node) { return std::pair(node->localOrder(), node->_arrival); });
    return _children;
}

std::vector<Node*> Node::children() const {
    return sortedChildren();
}

Node& Node::setLocalOrder(int order) {
    if (std::exchange(_traits.localOrder, order) == order) return *this;
    // Puts the node above siblings of the same order. With A and B both at 0, setting A to 1 and
    // back to 0 leaves it after B.
    _arrival = nextArrival();
    if (_parent) _parent->_childrenUnsorted = true;
    return *this;
}

Node* Node::child(std::string_view name) const {
    return firstOf(sortedChildren(), [name](const Node* node) { return node->_name == name; });
}

Node* Node::childByTag(int tag) const {
    return firstOf(sortedChildren(), [tag](const Node* node) { return node->tag() == tag; });
}

// Searches level by level, so the nearest match wins. The node itself is never a match.
Node* Node::find(std::string_view name) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node* node = queue[next];
        if (Node* found = node->child(name)) return found;
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node* node = queue[next];
        if (Node* found = node->childByTag(tag)) return found;
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

// Visits a node before its children. Children that `visit` has moved elsewhere are skipped.
void Node::forEachInTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (Node* child : children())
        if (child->_parent == this) child->forEachInTree(visit);
}

// A node counts as inside itself, which `reparent` relies on.
bool Node::isInside(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

Node& Node::setName(std::string name) {
    _name = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    _traits.tag = tag;
    return *this;
}

const Value& Node::field(std::string_view key) const {
    return _extras ? _extras->fields[key] : Value::none();
}

Node& Node::setField(std::string_view key, Value value) {
    extras().fields.set(key, std::move(value));
    return *this;
}

// Type and key together choose the slot, so two types may share a key.
std::shared_ptr<void>& Node::attachmentSlot(const std::type_info& type, std::string_view key) {
    return extras().attachments[{type, std::string(key)}];
}

} // namespace sortie
