/*
 * Walks down the recipes of a star tool and composes whichever tool stands last in `_path`.
 * Drawing depends on that last code, so opening a part pushes its code, going back shortens the
 * vector, and both then redraw. A part without a recipe opens the drop guide instead and leaves
 * the path alone. A composed part leads back to its parent, while composing the first tool closes
 * the screen and sends the success notice.
 */
#include "app/controller/GrowthRules.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr std::size_t partSlots = 3;

/// Composes a star tool. A part that is composed itself can be opened in turn, and a row of cells keeps the way back.
class PlaneUpgradeStarEquipComponent final : public Screen {
    // The path starts with one code and is never emptied afterwards, which each `_path.back()`
    // relies on.
    void initWidget() override { _path = {_param["toolid"].toInt()}; }

    void controlRegister() override {
        onTap("btn_component", "planeGrow", [this] { btnComponent(); });
    }

    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void refreshUI() override {
        const Int top = _path.back();
        ItemCell::in(widget("pnl_item")).show({top, TOOL_TYPE::CL}, {.tappable = false});
        showGradeName(label("lbl_name"), SQL::getItem(top));
        label("lbl_gold").setText(SQL::getPlaneRisingStarComponent(top)["gold"].toInt());
        showPath();
        const std::vector<Goods> parts = GrowthRules::starToolParts(top);
        for (std::size_t index = 0; index < partSlots; ++index) {
            Widget& slot = widget(fmt::format("pnl_part{}", index + 1));
            // With two parts, index 2 hides `pnl_part3`, and the test on the next line keeps
            // `parts[2]` from being read.
            slot.setVisible(index < parts.size());
            if (index < parts.size()) showPart(slot, parts[index]);
        }
    }

    void showPath() {
        Widget& row = widget("lsv_path");
        for (Widget* cell : row.childWidgets()) cell->removeFromParent();
        // `depth` is the length that the path has after a tap on this cell. In a path of three,
        // depth 2 shows `_path[1]`, and tapping it drops the third code.
        for (std::size_t depth = 1; depth <= _path.size(); ++depth) {
            Widget& step = row.addChild(instantiate("pnl_step"));
            step.widget("img_next").setVisible(depth < _path.size());
            ItemCell& cell = ItemCell::in(step.widget("pnl_icon")).show({_path[depth - 1], TOOL_TYPE::CL});
            cell.onTap([=, this] { btnFatherNode(depth); });
        }
    }

    void showPart(Widget& slot, const Goods& part) {
        const Int owned = BagController::getMaterialsNumBuyCode(part.code);
        // The cell's own count is blanked because `lbl_count` shows owned against needed. The
        // handler copies the part, since the list in `refreshUI` is gone by the time of a tap.
        ItemCell::in(slot.widget("pnl_icon")).show(part, {.count = ""}).onTap([=, this] { btnToolClick(part.code); });
        Label& count = slot.label("lbl_count").setText(fmt::format("{}/{}", owned, part.num));
        count.setTextColor(owned >= part.num ? Colors::var_white : Colors::var_red);
    }

    void btnToolClick(Int code) {
        if (!SQL::getPlaneRisingStarComponent(code)) {
            openPopup("DropGuide", {.param = {{"code", code}}});
            return;
        }
        _path.push_back(code);
        refresh();
    }

    // `depth` must be at least 1. Tapping the last cell passes the full length, so nothing is
    // dropped and the screen is just redrawn.
    void btnFatherNode(std::size_t depth) {
        _path.resize(depth);
        refresh();
    }

    void btnComponent() {
        send("Plane_RisingItemComponent", {{"itemCode", _path.back()}}, [this] {
            if (_path.size() > 1) return btnFatherNode(_path.size() - 1);
            close();
            Global::UIPushNotice(Notice::PLANE_UPGRADESTAR_EQUIP_COMPONENT_SUCCESS);
        });
    }

    /// From the tool that it was opened for down to the one on show.
    std::vector<Int> _path;
};

const ScreenEntry<PlaneUpgradeStarEquipComponent> entry{
    "PlaneUpgradeStarEquipComponent", {.layout = "PlaneUpgradeStarEquipComponent", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
