/*
 * Runs the arena shop on top of the shared store screen, adding the collection of rank income, red
 * dots and discount badges. Registration, entry and refresh run the base version first and then
 * add their own part. The income is drawn from ArenaData.getInfoData, which is requested on entry
 * when it is absent. The collect button stays locked while a request is under way.
 */
#include "app/controller/ArenaController.h"
#include "app/controller/RobController.h"
#include "app/data/ArenaData.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

constexpr Int goodsTab = 1, rewardsTab = 2;

/// The arena's shop, where the rank's income is collected too.
class PvpStore final : public SuperStore {
public:
    PvpStore() : SuperStore(STORE_TYPE::JJSD, {{goodsTab, 25002}, {rewardsTab, 110551}}) {}

private:
    void controlRegister() override {
        SuperStore::controlRegister();
        onTap("btn_collect", [this] { collect(); });
        for (const Int tab : {goodsTab, rewardsTab})
            onTap(tabButton(tab), Sound::tabSwitch, [this, tab] {
                GuideManager::count();
                btnTab(tab);
            });
    }

    void noticeRegister() override {
        SuperStore::noticeRegister();
        on(Notice::ARENA_REWARD_SUCCESS, [this] {
            refreshUI();
            unlockCollect();
        });
    }

    void onEnter() override {
        SuperStore::onEnter();
        if (!ArenaData.getInfoData) send("Arena_GetInfo", Value::map(), [this] { showIncome(); });
        GuideManager::checkShowWithDelay(*this, 0);
    }

    void onExit() override { ArenaController::seenStore(); }

    void refreshUI() override {
        SuperStore::refreshUI();
        RedPoint::hint(tabButton(rewardsTab), RobController::checkArenaShopRewardHint());
        RedPoint::hint(button("btn_collect"), RobController::checkArenaShopMedalHint());
        showIncome();
        if (Screen* hub = Dialogs::find<Screen>("ShopsLead")) {
            hub->addStepUI("Btn_reward", tabButton(rewardsTab));
            // An empty list has no first cell, and then only the tab is offered to the hub as a
            // guide step.
            if (Widget* first = goodsList().cellAt(0)) hub->addStepUI("Btn_buy", StoreCell(*first).buyBtn);
        }
    }

    void showIncome() {
        const auto& info = ArenaData.getInfoData;
        label("lbl_reward_all").setVisible(info.has_value());
        // Until the info arrives the total stays hidden; the callback in onEnter calls this method
        // again to fill it in.
        if (!info) return;
        label("lbl_reward_all").setText(info->rewardNum);
        label("lbl_reward_per_hour").setText(L(21005, {ArenaController::getRewardPerDayByRankNum(info->currentPos)}));
    }

    std::optional<OtherLimit> getOtherLimit() const override {
        return OtherLimit{[](Int rank, Int) { return L(101450, {rank}); }, ArenaData.topPosition, true};
    }

    void setOtherCellNodes(StoreCell& cell, const StoreRow& row) override {
        Label& badge = cell.root.label("img_discount");
        // The test of the original price also keeps the division below from dividing by zero.
        badge.setVisible(curTab() == rewardsTab && row.originalPrice > 0);
        // The price in tenths of the original, to one decimal: 30 instead of 40 gives 75 / 10 =
        // 7.5, and 1 instead of 3 gives 33 / 10 = 3.3.
        if (badge.visible()) badge.setText(L(101517, {std::round(100. * row.price / row.originalPrice) / 10}));
    }

    void collect() {
        const auto report = [](const Value& reply) {
            const Int coins = reply["currentGet"].toInt();
            Message::show(coins == 0 ? L(4070) : L(4064) + " " + std::to_string(coins));
            Music::playEffect(coins == 0 ? "baseButton" : "propGet");
        };
        // Locked before the request goes out, so that a second tap cannot send another. Both the
        // reward notice and the last callback given to send unlock it, and unlocking twice changes
        // nothing.
        widget("btn_collect").setTouchEnabled(false);
        ArenaController::seenMedals();
        send("Arena_Reward", Value::map(), report, [this] { unlockCollect(); });
    }

    void unlockCollect() { widget("btn_collect").setTouchEnabled(true); }
};

const ScreenEntry<PvpStore> entry{"PvpStore", {.layout = "pvp_store", .bannerCoin = BannerCoin::PvpStore}};

} // namespace
} // namespace sortie
