#pragma once

#include <string_view>

namespace sortie {

class Node;

/// The widgets that the tutorial may point at, by screen and key. An entry ends with its widget.
namespace GuideTargets {

/// A null widget clears the key.
void addStepUI(std::string_view screen, std::string_view key, Node* widget);
/// Null when nothing is registered, or the widget is gone.
Node* find(std::string_view screen, std::string_view key);

} // namespace GuideTargets
} // namespace sortie
