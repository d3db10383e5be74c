/*
 * Decides who gets each touch, wheel turn, key stroke and piece of typing. A touch is offered down
 * the list from `touchOrder` as it begins; those who claim it are kept with its finger and hear of
 * its moves until `finish` ends or cancels it. Typing goes to the one receiver that has the focus.
 * Handlers may change the tree, the listeners or the touch itself while they run, so loops that
 * call them walk copies and check again before each call.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Camera.h"
#include "engine/scene/NodeExtras.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

namespace sortie {

/// One who may follow a touch: a node's own hooks, a listener on a node, or a listener outside the tree.
struct Input::Follower {
    // Empty for a listener outside the tree.
    Handle<Node> node;
    std::shared_ptr<ListenerList<TouchListener>::Slot> slot;

    // For a listener its slot alone decides; the node counts only when its own hooks are the
    // follower.
    bool exists() const { return slot ? slot->active() : static_cast<bool>(node); }
    bool operator==(const Follower&) const = default;
};

/// A node under a touch, with what decides which of them gets it first.
struct Input::Candidate {
    Node* node;
    float order;
    CameraMask mask;
    int cameraRank = -1;
};

/// The fingers that are down, and the nodes that follow each.
struct Input::State {
    struct Finger {
        Touch touch;
        std::vector<Follower> followers;
        // Set by `capture`, and read by `touchDown` to stop offering the touch to others.
        bool captured = false;
    };

    explicit State(Node& tree) : root(tree) {}

    std::shared_ptr<Finger> finger(int id) const {
        const auto found = fingers.find(id);
        return found == fingers.end() ? nullptr : found->second;
    }

    Node& root;
    // Shared, so that a finger taken off the map by a handler outlives the method that is still
    // working with it.
    std::map<int, std::shared_ptr<Finger>> fingers;
    std::map<int, ListenerList<TouchListener>> byPriority;
    Handle<Node> focusNode;
    TextReceiver* receiver = nullptr;
};

Input::Input(Node& root) : _state(std::make_unique<State>(root)) {}
Input::~Input() = default;

// Gathers the wanted nodes from the bottommost to the topmost: children with a local order below
// 0, then the node itself, then its other children. A global order or camera mask set on a node
// holds for its descendants too, until one sets its own. An invisible node leaves out its whole
// subtree.
void Input::collect(Node& node, float order, CameraMask mask, bool (*wanted)(const Node&),
                    std::vector<Candidate>& found) {
    if (!node.visible()) return;
    order = node._traits.globalOrder.value_or(order);
    mask = node._traits.cameraMask.value_or(mask);
    const auto& children = node.sortedChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->localOrder() < 0; ++child) collect(**child, order, mask, wanted, found);
    if (wanted(node)) found.push_back({&node, order, mask});
    for (; child != children.end(); ++child) collect(**child, order, mask, wanted, found);
}

// Sorts by camera first, then by global order. A node takes the rank of the last camera that sees
// it, so one seen by camera 1 comes before one seen only by camera 0, whatever their orders. Nodes
// that no camera sees keep rank -1 and are dropped.
std::vector<Node*> Input::topmostFirst(bool (*wanted)(const Node&)) const {
    std::vector<Candidate> candidates;
    collect(_state->root, 0, CameraFlag::Default, wanted, candidates);
    const std::vector<Camera*> cameras = stage().cameras();
    for (Candidate& candidate : candidates)
        for (int rank = 0; rank < std::ssize(cameras); ++rank)
            if (cameras[rank]->flag() & candidate.mask) candidate.cameraRank = rank;
    // The sort must be stable: nodes with equal keys keep their order from `collect`, and the
    // backward walk below then puts the topmost first.
    std::ranges::stable_sort(candidates, {}, [](const Candidate& c) { return std::pair(c.cameraRank, c.order); });
    std::vector<Node*> nodes;
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        if (candidate->cameraRank >= 0) nodes.push_back(candidate->node);
    return nodes;
}

// Lists everyone a new touch may be offered to, in turn. A node's listeners come before its own
// hooks. The list is fixed once made: a listener added while a touch is being offered has to wait
// for the next one.
std::vector<Input::Follower> Input::touchOrder() const {
    std::vector<Follower> order;
    const auto addListeners = [&order](Node* node, const ListenerList<TouchListener>& listeners) {
        for (const auto& slot : listeners.snapshot()) order.push_back({node, slot});
    };
    const auto takesTouches = [](const Node& node) {
        return node.touchEnabled() || (node._extras && !node._extras->touchListeners.empty());
    };
    for (const auto& [priority, listeners] : _state->byPriority)
        if (priority < 0) addListeners(nullptr, listeners);
    for (Node* node : topmostFirst(takesTouches)) {
        if (node->_extras) addListeners(node, node->_extras->touchListeners);
        if (node->touchEnabled()) order.push_back({node, nullptr});
    }
    for (const auto& [priority, listeners] : _state->byPriority)
        if (priority >= 0) addListeners(nullptr, listeners);
    return order;
}

std::vector<Node*> Input::nodesAt(Vec2 position) const {
    std::vector<Node*> nodes = topmostFirst([](const Node& node) { return node.touchEnabled(); });
    std::erase_if(nodes, [position](const Node* node) { return !node->hitTest(position); });
    return nodes;
}

void Input::touchDown(Vec2 position, int id) {
    // An id that is still down loses its old touch first, so its followers aren't left without an
    // ending.
    touchCancel(id);
    if (const Node* field = focused(); field && !field->hitTest(position)) clearFocus();
    const auto finger = std::make_shared<State::Finger>(State::Finger{{id, position, position, position}, {}});
    // Entered before anyone is asked, so that a follower may capture or cancel the touch from
    // within its answer.
    _state->fingers[id] = finger;
    for (const Follower& follower : touchOrder()) {
        if (!follower.exists() || (follower.node && !follower.node->shown())) continue;
        Claim claim = Claim::Ignore;
        guard([&] {
            if (!follower.slot)
                claim = follower.node->touchBegan(finger->touch);
            else
                claim = follower.slot->listener.began ? follower.slot->listener.began(finger->touch) : Claim::Swallow;
        });
        // Compares the finger itself, not just the id, as a handler may have cancelled this touch
        // and begun another with the same id. The follower just asked isn't on the finger's list
        // yet, so `finish` couldn't reach it, and it gets its cancellation here.
        const bool cancelledMeanwhile = _state->finger(id) != finger;
        if (claim != Claim::Ignore && cancelledMeanwhile) deliver(follower, Phase::Cancelled, finger->touch);
        if (cancelledMeanwhile || finger->captured) return;
        if (claim != Claim::Ignore) finger->followers.push_back(follower);
        if (claim == Claim::Swallow) return;
    }
}

// Checks the follower anew, since the handler called before it may have removed it.
void Input::deliver(const Follower& follower, Phase phase, const Touch& touch) {
    if (!follower.exists()) return;
    guard([&] {
        if (follower.slot) {
            const TouchListener& listener = follower.slot->listener;
            const auto& handler = phase == Phase::Moved   ? listener.moved
                                  : phase == Phase::Ended ? listener.ended
                                                          : listener.cancelled;
            if (handler) handler(touch);
            return;
        }
        switch (phase) {
        case Phase::Moved: return follower.node->touchMoved(touch);
        case Phase::Ended: return follower.node->touchEnded(touch);
        case Phase::Cancelled: return follower.node->touchCancelled(touch);
        }
    });
}

void Input::touchMove(Vec2 position, int id) {
    const auto finger = _state->finger(id);
    // A finger that stays in place sends no move.
    if (!finger || finger->touch.position == position) return;
    finger->touch.previous = std::exchange(finger->touch.position, position);
    // Walks a copy, but asks the live list each time: a handler may capture the touch or end it,
    // and those dropped by that must not hear of the move.
    for (const Follower& follower : std::vector(finger->followers))
        if (std::ranges::count(finger->followers, follower) > 0) deliver(follower, Phase::Moved, finger->touch);
}

void Input::touchUp(Vec2 position, int id) {
    // Followers get a move to the last position before the end. If a handler cancels the touch
    // during that move, `finish` finds no finger and does nothing.
    touchMove(position, id);
    finish(id, Phase::Ended);
}

void Input::touchCancel(int id) {
    finish(id, Phase::Cancelled);
}

void Input::finish(int id, Phase phase) {
    const auto finger = _state->finger(id);
    if (!finger) return;
    // The finger leaves the map and gives up its followers before any of them is told, so each
    // hears one ending even if a handler cancels the same id again.
    _state->fingers.erase(id);
    for (const Follower& follower : std::exchange(finger->followers, {})) deliver(follower, phase, finger->touch);
}

void Input::cancelAllTouches() {
    // Walks a copy because each cancellation erases from the map.
    for (const auto& [id, finger] : std::map(_state->fingers)) touchCancel(id);
}

Subscription Input::listenToTouches(int priority, TouchListener listener, const Owner* owner) {
    return _state->byPriority[priority].add(std::move(listener), owner);
}

// Listeners outside the tree are left out. A node that follows both through a listener and by its
// own hooks appears twice.
std::vector<Node*> Input::claimants(int id) const {
    std::vector<Node*> nodes;
    if (const auto finger = _state->finger(id))
        for (const Follower& follower : finger->followers)
            if (follower.node) nodes.push_back(follower.node.get());
    return nodes;
}

// Takes the touch from the other nodes. Listeners outside the tree and those on `node` itself go
// on following. Does nothing if the finger isn't down.
void Input::capture(int id, Node& node) {
    const auto finger = _state->finger(id);
    if (!finger) return;
    finger->captured = true;
    std::vector<Follower> losers;
    for (const Follower& follower : std::exchange(finger->followers, {}))
        (follower.node && follower.node.get() != &node ? losers : finger->followers).push_back(follower);
    const Follower captor{node, nullptr};
    if (std::ranges::count(finger->followers, captor) == 0) finger->followers.push_back(captor);
    // Told last, when the new list of followers is complete, so that whatever a loser's handler
    // does finds the touch already captured.
    for (const Follower& loser : losers) deliver(loser, Phase::Cancelled, finger->touch);
}

void Input::wheel(Vec2 position, Vec2 notches) {
    for (const Follower& follower : touchOrder()) {
        if (!follower.exists() || !follower.node) continue;
        // A listener that swallows every touch, as under a popup, shields what lies below from the wheel too.
        if (follower.slot && !follower.slot->listener.began) return;
        if (follower.slot || !follower.node->hitTest(position)) continue;
        bool used = false;
        // Climbs until a touch-enabled node uses the turn. If none does, the turn is lost; it
        // isn't passed to nodes that lie beneath.
        for (Node* node = follower.node.get(); node && !used; node = node->parent())
            if (node->touchEnabled()) guard([&] { used = node->wheelTurned(notches); });
        return;
    }
}

void Input::key(KeyEvent event) {
    if (focused()) {
        // The back key gives up the focus as it comes up, so that the same stroke doesn't also close the screen.
        if (event.key == Key::Back) {
            if (!event.pressed) clearFocus();
        } else if (event.pressed) {
            guard([&] { _state->receiver->keyPressed(event.key); });
        }
        return;
    }
    // Every visible node with key listeners hears the key, topmost first, unless a listener called
    // earlier took that node out of the scene.
    for (Node* node :
         topmostFirst([](const Node& each) { return each._extras && !each._extras->keyListeners.empty(); }))
        if (node->inScene()) node->_extras->keyListeners.call(event);
}

void Input::type(std::string_view text) {
    if (focused()) guard([&] { _state->receiver->textTyped(text); });
}

void Input::compose(std::string_view text) {
    if (focused()) guard([&] { _state->receiver->textComposed(text); });
}

// Asking again for the node that has the focus changes nothing, not even the receiver.
void Input::focus(Node& node, TextReceiver& receiver) {
    if (focused() == &node) return;
    clearFocus();
    _state->focusNode = node;
    _state->receiver = &receiver;
}

void Input::clearFocus() {
    // Both are cleared before `focusLost` runs, so a focus taken from within it stays. If the node
    // is gone, the receiver isn't called, as it may be gone too.
    TextReceiver* receiver = std::exchange(_state->receiver, nullptr);
    if (std::exchange(_state->focusNode, {})) guard([receiver] { receiver->focusLost(); });
}

Node* Input::focused() const {
    return _state->focusNode.get();
}

void Input::checkFocus() {
    if (focused() && !focused()->shown()) clearFocus();
}

} // namespace sortie
