/*
 * Fills a cell from a tactic: frame, icon, level and at most one mark, with the mode deciding
 * which of the last two apply. A cell can be filled again, so each call starts by hiding the marks
 * of the one before.
 */
#include "app/view/common/TacticCell.h"

#include "app/controller/TacticsController.h"
#include "app/lib/Asset.h"
#include "app/lib/Text.h"

namespace sortie {
namespace {

/// The one mark that a tactic carries; empty for none.
std::string_view markOf(const Tactic& tactic, std::string_view mode) {
    // The order is the priority: a replaceable tactic shows that mark even if it is also set or
    // new.
    if (mode == TacticsController::TYPE_1) return {};
    if (TacticsController::checkCanReplace(tactic.code, tactic.grade)) return "img_replace";
    if (mode == TacticsController::TYPE_2) {
        if (TacticsController::isSet(tactic.code)) return "img_battle";
        if (!BagData.tactics.contains(tactic.code)) return "img_new";
    }
    return tactic.isNew ? "img_new" : "";
}

bool showsLevel(const Tactic& tactic, std::string_view mode) {
    // TYPE_1 shows the level even at 0, TYPE_2 never does, and other modes need a level above 0.
    return mode == TacticsController::TYPE_1 || (mode != TacticsController::TYPE_2 && tactic.lv > 0);
}

} // namespace

TacticCell::TacticCell() : CellOf("TacticsCell", "pnl_tactics") {}

TacticCell& TacticCell::show(const Tactic* tactic, std::string_view mode) {
    for (Node* mark : widget("pnl_marks").children()) mark->setVisible(false);
    setImage("img_bg_empty", Asset::getItemBgByQuality(tactic ? tactic->grade : 0));
    setImage("img_skill", tactic ? tactic->texture : std::string());
    // An empty cell has its frame of grade 0 and a cleared icon by now.
    if (!tactic) return *this;

    if (showsLevel(*tactic, mode)) setLabel("lbl_lv", L(1019, {tactic->lv}));
    if (const std::string_view mark = markOf(*tactic, mode); !mark.empty()) setMark(mark);
    return *this;
}

TacticCell& TacticsController::createTacticCell(Widget& holder, const Tactic* tactic, std::string_view mode,
                                                bool buildNew) {
    return (buildNew ? holder.add<TacticCell>() : TacticCell::in(holder)).show(tactic, mode);
}

} // namespace sortie
