#pragma once

#include "app/data/RuneData.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

/// A rune on its round frame, 108 square and named "pnl_cell". Its marks are img_select, lbl_equip and img_btn.
class RuneCell final : public CellOf<RuneCell> {
public:
    RuneCell();

    /// No row leaves the frame empty, and no level hides the level.
    RuneCell& show(Row rune, std::optional<Int> level = {});
    RuneCell& show(const RuneEntry& rune) { return show(rune.localdata, rune.onlinedata.lv); }
    RuneCell& setSelected(bool selected);
};

/// One of a plane's eight rune slots, 108 square: its rune, an add mark or a lock. The panel wires "btn_select".
class RuneFrameCell final : public CellOf<RuneFrameCell> {
public:
    RuneFrameCell();

    /// Null for an empty slot.
    RuneFrameCell& setUIContent(Int slot, const RuneEntry* rune, Int playerLv);
};

} // namespace sortie
