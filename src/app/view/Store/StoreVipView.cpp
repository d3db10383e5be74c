/*
 * Shows what one gift bag holds: the good code in the parameter finds the bag's row, its fixed
 * drops are parsed into goods, and each good fills one cell.
 */
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// Lists everything in the gift bag `_param.itemModel.goodCode`.
class StoreVipView final : public Screen {
    void controlRegister() override {
        onTap("btn_confirm", "storeBuy", [this] { btnClose(); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void refreshUI() override {
        // Without an item model there is no code to look up, so the list is not filled.
        if (!_param.has("itemModel")) return;
        const Row bag = SQL::getGiftBag(_param["itemModel"]["goodCode"]);
        fillList("lsv_list", Goods::parseList(bag["fixedDrops"]), [](Widget& cell, const Goods& goods) {
            // The icon gets an empty count because `item_num` shows the amount; the record it
            // returns also supplies the name and description.
            const Row item =
                ItemCell::in(cell.widget("item_bg")).show(goods, {.count = "", .tappable = false}).record().row;
            showGradeName(cell.label("item_name"), item);
            cell.label("item_num").setText(goods.num);
            cell.label("item_des").setText(item["description"].toText());
        });
    }
};

const ScreenEntry<StoreVipView> entry{"StoreVipView", {.layout = "StoreVipView", .popup = true}};

} // namespace
} // namespace sortie
