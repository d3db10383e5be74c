#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Subscription.h"
#include "engine/scene/Touch.h"

#include <string_view>
#include <vector>

namespace sortie {

class Node;

/// What an edit box implements to be typed into.
class TextReceiver {
public:
    virtual void textTyped(std::string_view text) = 0;
    /// The unfinished text of the input method; empty when there is none.
    virtual void textComposed(std::string_view text) = 0;
    /// A key went down. While a receiver has the focus, key listeners hear nothing.
    virtual void keyPressed(Key key) = 0;
    virtual void focusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hands touches, keys and typing to the scene. The window feeds it; so may anyone who wants a synthetic finger.
class Input {
public:
    explicit Input(Node& root);
    ~Input();

    /// Positions are in design units, from the bottom left.
    void touchDown(Vec2 position, int id = 0);
    void touchMove(Vec2 position, int id = 0);
    void touchUp(Vec2 position, int id = 0);
    void touchCancel(int id = 0);
    void cancelAllTouches();
    /// Goes to the topmost node under the pointer and then up through its ancestors.
    void wheel(Vec2 position, Vec2 notches);
    void key(KeyEvent event);
    void type(std::string_view text);
    void compose(std::string_view text);

    /// A listener outside the tree. Below 0 it is asked before the nodes, otherwise after them; lowest first.
    Subscription listenToTouches(int priority, TouchListener listener, const Owner* owner = nullptr);
    /// The touch-enabled nodes that lie under a point, in the order in which a touch there is offered to them.
    std::vector<Node*> nodesAt(Vec2 position) const;
    /// The nodes that follow a touch that is down, topmost first.
    std::vector<Node*> claimants(int id = 0) const;
    /// Makes `node` follow a touch and cancels it for the other nodes, as a list does once it starts to scroll.
    void capture(int id, Node& node);

    /// Sends typing to `receiver` until the focus moves or `node` leaves the scene.
    void focus(Node& node, TextReceiver& receiver);
    void clearFocus();
    Node* focused() const;
    /// Drops the focus when its node is no longer shown. The stage calls this every frame.
    void checkFocus();

private:
    struct State;
    struct Follower;
    struct Candidate;
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<Node*> topmostFirst(bool (*wanted)(const Node&)) const;
    static void collect(Node& node, float order, unsigned mask, bool (*wanted)(const Node&),
                        std::vector<Candidate>& found);
    std::vector<Follower> touchOrder() const;
    static void deliver(const Follower& follower, Phase phase, const Touch& touch);
    void finish(int id, Phase phase);

    std::unique_ptr<State> _state;
};

} // namespace sortie
