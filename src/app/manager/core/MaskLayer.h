#pragma once

namespace sortie {

class Node;

/// An invisible layer that swallows every touch while something must not be interrupted. While any mask is in the
/// scene, the back key does nothing either.
namespace MaskLayer {

/// Returns the new mask, or null when the node has one already.
Node* addon(Node& node);
void remove(Node& node);
bool isBanKey();

} // namespace MaskLayer
} // namespace sortie
