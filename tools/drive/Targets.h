#pragma once

#include <string>
#include <vector>

namespace sortie {
class Node;
class ScrollView;
} // namespace sortie

namespace sortie::drive {

/// The nodes that a target such as `list/cell[2]/btn_go` or `"Bob"/btn_go` stands for, in tree order, hidden ones too.
/// A recycling list that the target names is scrolled to the cell.
std::vector<Node*> findTargets(const std::string& target);
/// Those of them that the player can see.
std::vector<Node*> findVisible(const std::string& target);
/// How long the driver takes to scroll a list: no time, unless it turns pages, whose listener must hear of it.
double scrollSeconds(const ScrollView& list);
/// Why there is none: it does not exist, or something hides it.
std::string explainAbsence(const std::string& target);

} // namespace sortie::drive
