/*
 * Hangs a touch-swallowing child on a node under a fixed tag, and keeps a handle to each such
 * child so that the back key can be held while one is in the scene.
 */
#include "app/manager/core/MaskLayer.h"

#include "app/manager/core/Dialogs.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace sortie::MaskLayer {
namespace {

constexpr int maskTag = ZOrder::inputMask;

std::vector<Handle<Node>> masks;

} // namespace

Node* addon(Node& node) {
    if (node.childByTag(maskTag)) return nullptr;
    Node& mask = node.addChild(makeNode(), ZOrder::inputMask);
    mask.setName("MaskLayer").setTag(maskTag).listenToTouches({});
    // `remove` leaves the list alone, so handles that have gone null are swept out here.
    std::erase_if(masks, [](const Handle<Node>& old) { return !old; });
    masks.emplace_back(mask);
    return &mask;
}

void remove(Node& node) {
    node.removeChildByTag(maskTag);
}

bool isBanKey() {
    return std::ranges::any_of(masks, [](const Handle<Node>& mask) { return mask && mask->inScene(); });
}

} // namespace sortie::MaskLayer
