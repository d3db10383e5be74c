#pragma once

namespace sortie {

class Node;

namespace BesiegeController {

/// Sounds the alarm for a found enemy over a screen's node, and then opens "BesiegeFind". Nothing can be touched
/// meanwhile. While the node shows an alarm, no second one starts.
void trigger(Node& screenNode);

} // namespace BesiegeController
} // namespace sortie
