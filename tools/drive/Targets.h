#pragma once

#include <string>
#include <vector>

namespace sortie {
class Node;
}

namespace sortie::drive {

/// The nodes that a target such as `list/cell[2]/btn_go` or `"Bob"/btn_go` stands for, in tree order, hidden ones too.
/// A recycling list that the target names is scrolled to the cell.
std::vector<Node*> findTargets(const std::string& target);
/// Those of them that the player can see.
std::vector<Node*> findVisible(const std::string& target);
/// Why there is none: it does not exist, or something hides it.
std::string explainAbsence(const std::string& target);

} // namespace sortie::drive
