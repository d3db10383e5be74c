/*
 * Lists the rows of the tournament's reward table, each with its name and up to three items.
 */
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

// Matches the panels pnl_item1 to pnl_item3 of a cell.
constexpr int itemsShown = 3;

/// What each finish of the tournament, and a bet, earns.
class CompeteStageReward final : public Screen {
    void refreshData() override {
        // Emptied first, or a second refresh would list every row twice.
        _rows.clear();
        for (const Row& row : SQL::getTournamentReward()) _rows.push_back(row);
    }

    void refreshUI() override {
        fillList("list", _rows, [](Widget& cell, const Row& row) {
            cell.label("lbl_name").setText(row["name"].toText());
            const std::vector<Goods> goods = Goods::parseList(row["reward"]);
            // With two goods, panels 1 and 2 are filled and 3 is hidden; a fourth item would not
            // be shown.
            for (int slot = 1; slot <= itemsShown; ++slot) {
                Widget& holder = cell.widget(fmt::format("pnl_item{}", slot));
                holder.setVisible(slot <= int(goods.size()));
                if (slot <= int(goods.size())) BagController::createItemCellByCode(holder, goods[slot - 1]);
            }
        });
    }

    /// In id order, which is the table's.
    Rows _rows;
};

const ScreenEntry<CompeteStageReward> entry{"CompeteStageReward", {.layout = "CompeteStageReward", .popup = true}};

} // namespace
} // namespace sortie
