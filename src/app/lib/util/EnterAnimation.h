#pragma once

namespace sortie {

class Node;

/// How bars, panels and cells come in when a screen opens. Each ends where the layout put the node.
namespace EnterAnimation {

/// While this is off, as it is shipped, every function leaves its node alone.
extern bool _hasAnimation;

void bannerDown(Node& node);
void footerUp(Node& node);
void bgBigToSmall(Node& node);
void bgFadeIN(Node& node);
/// Brings in the layout's "pnl_banner" and "pnl_footer", where it has them.
void doAllAnimation(Node& layout);

void contentUp(Node& node);
void contentUp1(Node& node);
void contentLeft(Node& node);
void contentCellToLeft1(Node& node);
void contentRightToLeft(Node& node);
void contentLeftToRight(Node& node);
void contentLeftToRight1(Node& node);
void contentLeftToRight2(Node& node);

/// Staggered by the cell's index, counted from 0.
void contentCellUp(Node& node, int index);
void contentCellUp2(Node& node, int index);
/// Staggered by the cell's number, counted from 1.
void contentCellUp3(Node& node, int number);
void contentCellToLeft(Node& node, int number);
void contentCellToLeft2(Node& node, int number);

} // namespace EnterAnimation
} // namespace sortie
