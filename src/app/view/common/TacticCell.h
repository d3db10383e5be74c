#pragma once

#include "app/data/BagData.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

/// A tactic's icon on its grade frame, 108 square and named "pnl_tactics". Its marks are img_compound, img_new,
/// img_replace, img_battle and img_select.
class TacticCell final : public CellOf<TacticCell> {
public:
    TacticCell();

    /// Null for an empty frame. The mode is `TacticsController::TYPE_1`, `TYPE_2` or none.
    TacticCell& show(const Tactic* tactic, std::string_view mode = {});
};

namespace TacticsController {
/// A tactic that is not owned comes from `Resource::initATacticData`.
TacticCell& createTacticCell(Widget& holder, const Tactic* tactic, std::string_view mode = {}, bool buildNew = false);
} // namespace TacticsController

} // namespace sortie
