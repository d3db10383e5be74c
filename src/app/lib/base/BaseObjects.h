#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Node.h"

namespace sortie {

/// An object with an id that no other has in this run.
class obj_t {
public:
    obj_t();
    obj_t(const obj_t&) = delete;
    virtual ~obj_t() = default;

    Int id() const { return _id; }
    virtual void dispose() {}

private:
    Int _id;
};

/// An object that is not a node itself but keeps one, below which hangs all that it draws.
class node_t : public obj_t {
public:
    node_t();
    ~node_t() override;

    /// Null once it is disposed, or has gone with its parent.
    Node* core() const { return _core.get(); }
    void attachTo(Node& parent);
    /// Removes the node.
    void dispose() override;

private:
    Owned<Node> _unattached;
    Handle<Node> _core;
};

} // namespace sortie
