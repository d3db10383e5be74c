#include "app/data/BattlefieldData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

constexpr Int firstOpen = 5;

/// What the chapter's box may hold: the goods of the drop group that its row names after the bar.
std::vector<Goods> boxContents() {
    const std::string spec = SQL::getBattlefieldBox(BattlefieldData.chapter)["reward"].toText();
    const std::size_t bar = spec.find('|');
    if (bar == std::string::npos) return {};
    const std::vector<Int> groups = Strings::splitInts(spec.substr(bar + 1));
    if (groups.empty()) return {};
    const Row group = SQL::getDropGroups(groups.front());
    std::vector<Goods> goods;
    for (Int column = 1; const Value entry = group.cell("dropItems", column); ++column)
        goods.push_back(Goods::from(entry));
    return goods;
}

/// The chapter box of the battlefield, opened up to five times: the first for free, then for diamonds.
class BattlefieldBox final : public Screen {
    void controlRegister() override {
        onTap("btn_get", Sound::baseButton, [this] { btnGet(); });
    }

    void onEnter() override {
        ListView& list = get<ListView>("lsv_gift");
        for (const Goods& goods : boxContents()) BagController::createItemCellByCode(list.pushItem(), goods);
        refreshUI();
    }

    void refreshUI() override {
        const Int left = BattlefieldData.boxLeftTimes;
        Button& open = button("btn_get");
        open.setVisible(left > 0);
        open.setText(L(left == firstOpen ? 111251 : 111252));
        widget("lbl_des").setVisible(left == firstOpen);
        widget("pnl_1").setVisible(left >= 1 && left < firstOpen);
        label("lbl_diom").setText(SQL::getBattlefieldBoxCost(left)["cost"].toInt());
        label("lbl_time").setText(L(111253, {left}));
        widget("img_notDone").setVisible(left == -1);
        widget("img_alreadyGet").setVisible(left == 0);
    }

    void btnGet() {
        send(
            "Battlefield_GetReward", Value::map(),
            [this](const Value& reply) {
                const auto redraw = whileAlive([this] {
                    refreshUI();
                    Global::UIPushNotice(Notice::BATTLEFIELD_BOX_GET);
                });
                // With nothing to show there is no popup to close, so the box follows at once.
                if (reply["addItems"].empty()) return redraw();
                SpecialEffects::showItemGot(reply["addItems"], redraw);
            },
            // Lost on the way back, the box may have been opened: the opens left and the next price are read anew.
            [this](const Value& refusal) {
                if (refusal.isPresent()) return;
                send("Battlefield_GetInfo", Value::map(), [this] {
                    refreshUI();
                    Global::UIPushNotice(Notice::BATTLEFIELD_BOX_GET);
                });
            });
    }
};

const ScreenEntry<BattlefieldBox> entry{"BattlefieldBox", {.layout = "Battlefield_box", .popup = true}};

} // namespace
} // namespace sortie
