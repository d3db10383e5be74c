/*
 * Numbers objects from 1 upwards, and gives each node_t a node that it owns until the first
 * attachTo hands it to a parent; from then on only the handle reaches it.
 */
#include "app/lib/base/BaseObjects.h"

namespace sortie {

obj_t::obj_t() {
    static Int lastId = 0;
    _id = ++lastId;
}

node_t::node_t() : _unattached(makeNode()), _core(_unattached.get()) {}

node_t::~node_t() {
    node_t::dispose();
}

void node_t::attachTo(Node& parent) {
    if (_unattached)
        parent.addChild(std::move(_unattached));
    else if (_core)
        _core->reparent(parent);
}

void node_t::dispose() {
    _unattached.reset();
    if (_core) _core->removeFromParent();
}

} // namespace sortie
