/*
 * Shows one sub-mine at its present level beside its next one and asks the server for the upgrade.
 * The mine is looked up by the position in `_param`, and the next level is worked out here,
 * without a request. The reply goes out as a notice and the screen closes; it does not change the
 * list of mines itself.
 */
#include "app/controller/MiningController.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

constexpr Int msPerDay = 86'400'000;

/// A mine's next level, with what it brings and what it costs. It works on the mines that the mines screen showed.
class MiningUpgrade final : public Screen {
    void controlRegister() override {
        onTap("btn_Upgrade", Sound::baseButton, [this] { upgrade(); });
    }

    void initText() override {
        label("txt_oldCD").setText(L(110650));
        label("txt_oldNUm").setText(L(110651));
        label("lbl_MineLV_0_0_0_1").setText(L(110652));
        label("lbl_des").setText(L(111256));
    }

    void refreshUI() override {
        const auto& mines = data<std::vector<SubMine>>();
        const Int position = _param["subType"].toInt();
        const auto found = std::ranges::find(mines, position, &SubMine::position);
        // Without a mine at this position the labels are left as they are.
        if (found == mines.end()) return;
        const SubMine& now = *found;
        const SubMine next = now.atLevel(now.lv + 1);
        label("lbl_MineName").setText(now.name);
        label("lbl_MineLV").setText(L(2103, {now.lv}));
        label("lbl_MineTip").setText(L(110059, {now.name}));
        image("img_Mine").setPicture(fmt::format("ui/BG/{}.png", now.subTypepicture));
        label("lbl_oldCD").setText(rate(now));
        label("lbl_newCD").setText(rate(next));
        label("lbl_oldNUm").setText(now.inventory);
        label("lbl_newNum").setText(next.inventory);
        label("lbl_Diamond").setText(now.needDiamond);
    }

    // The cd is in milliseconds, so this is how many whole cd periods fit into a day: 7'000'000
    // gives 12. The check keeps a cd of 0 from being divided by.
    static std::string rate(const SubMine& mine) { return L(21005, {mine.cd > 0 ? floorDiv(msPerDay, mine.cd) : 0}); }

    void upgrade() {
        const Int position = _param["subType"].toInt();
        send("Mining_Upgrate", {{"type", std::to_string(_param["type"].toInt())}, {"subType", position}},
             [this, position](const Value& reply) {
                 // The reply is copied so that the position can be added to it; listeners learn
                 // from subType which mine went up.
                 Value payload = reply;
                 payload.set("subType", position);
                 Global::UIPushNotice(Notice::MINING_UPGRADE_SUCCESS, payload);
                 close();
             });
    }
};

const ScreenEntry<MiningUpgrade> entry{"MiningUpgrade", {.layout = "Mining_Upgrade", .popup = true}};

} // namespace
} // namespace sortie
