#pragma once

#include <string>
#include <vector>

namespace sortie {
class Node;
}

namespace sortie::drive {

/// What is shown below a node, a line for each widget with its text and its box on the screen.
std::string describeTree(const Node& root);
/// The names of a node and its ancestors: "Login/pnl_window/btn_close".
std::string pathOf(const Node& node);
/// What a widget shows in words; empty for other nodes.
std::string textOf(const Node& node);
/// The texts of a node and of all that is shown below it.
std::vector<std::string> textsWithin(const Node& node);
/// Shown, not faded out, and on the screen or in a list that can bring it there.
bool canBeSeen(const Node& node);

} // namespace sortie::drive
