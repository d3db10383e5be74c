/*
 * Draws one of two reward lists of the fund activity, and handles claiming from it and buying the
 * fund. The activity id found in initWidget goes into the list, the hint checks and both requests,
 * while _tab decides which list is drawn. Tab taps and the replies to a claim or purchase all go
 * through chooseTab, which redraws and then scrolls to the start. A purchase is first checked for
 * obstacles, and those lead to recharging instead of a request.
 */
#include "app/controller/FundController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/MainCity/IconController.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace FundController;

constexpr Int helpRow = 29;
constexpr int buyerDigits = 4;

/// The activity page of the growth fund: its rewards by level, and those that grow with the server's buyers.
class Fund final : public Screen {
    void initWidget() override {
        _fund = getFundAct();
        label("lbl_price").setText(PRICE);
    }

    void controlRegister() override {
        onTap("btn_fund", Sound::tabSwitch, [this] { chooseTab(RewardType::byLevel); });
        onTap("btn_toFund", Sound::tabSwitch, [this] { chooseTab(RewardType::byLevel); });
        onTap("btn_reward", Sound::tabSwitch, [this] { chooseTab(RewardType::byBuyers); });
        // The tap itself is silent because buy plays its sound only once the purchase has
        // succeeded.
        onTap("btn_buy", Sound::none, [this] { buy(); });
        bindHelp("btn_help", Sound::baseButton, L(63001), helpRow);
    }

    void noticeRegister() override { refreshOn({Notice::UPDATE_HOMECITY_INFO}); }

    void refreshUI() override {
        const bool byLevel = _tab == RewardType::byLevel;
        markLitTab({"btn_fund", "btn_reward"}, byLevel ? 0 : 1);
        widget("pnl_fund").setVisible(byLevel);
        widget("pnl_reward").setVisible(!byLevel);
        for (const char* offer : {"pnl_buy", "btn_toFund"}) widget(offer).setVisible(!isBought(_fund));
        for (const char* mark : {"pnl_fund/img_bought", "pnl_reward/img_bought"})
            widget(mark).setVisible(isBought(_fund));
        label("lbl_vip").setText(PlayerData.vipLv);
        showBuyers();
        fillList("lsv_list", getRewards(_fund, _tab),
                 [this](Widget& cell, const Reward& reward) { showReward(cell, reward); });

        // Claims and purchases come through here, so the fund's icon outside this page is brought
        // up to date along with it.
        IconController::refreshIconByName("fundBtn");
        IconController::adaptActivityIcons();
        checkUIHint();
    }

    void checkUIHint() override {
        // Both tabs are checked whichever is open, so a reward waiting on the other one shows too.
        RedPoint::reward(button("btn_fund"), hasClaimable(_fund, RewardType::byLevel));
        RedPoint::reward(button("btn_reward"), hasClaimable(_fund, RewardType::byBuyers));
    }

    void chooseTab(RewardType tab) {
        _tab = tab;
        refreshUI();
        get<RecyclingView>("lsv_list").scrollToStart();
    }

    void showBuyers() {
        Int rest = FundData.boughtTimes;
        // Peels digits off from the right: 57 buyers put 7 in img_num4, 5 in img_num3 and 0 in the
        // first two, so leading zeros are drawn.
        for (int place = buyerDigits; place >= 1; --place, rest /= 10)
            image(fmt::format("img_num{}", place)).setPicture(Asset::getFundNum(rest % 10));
    }

    void showReward(Widget& cell, const Reward& reward) {
        // Only the first item of a reward is drawn; an empty list gets a default Goods, as front()
        // on an empty vector is undefined.
        const Goods goods = reward.rewards.empty() ? Goods{} : reward.rewards.front();
        ItemCell::in(cell.widget("pnl_item")).show(goods, {.count = ""});
        cell.label("lbl_name").setText(itemName(goods));
        cell.label("lbl_num").setText(fmt::format("x{}", goods.num));
        cell.label("lbl_des").setText(L(_tab == RewardType::byLevel ? 110029 : 110030, {reward.condition}));
        // Claimed is tested first, so a reward both reached and claimed gets the off style.
        cell.applyStyle(reward.isClaimed ? "list-row-off" : reward.isReached ? "list-row-on" : "list-row");
        cell.widget("img_got").setVisible(reward.isClaimed);
        cell.button("btn_get").setEnabled(reward.isReached).setVisible(!reward.isClaimed);
        // The id is copied because the handler runs after showReward has returned, when the
        // reference may no longer hold.
        onTap(cell.button("btn_get"), [this, id = reward.id] { claim(id); });
    }

    void claim(Int rewardId) {
        send("Fund_GetReward", {{"code", rewardId}, {"actId", _fund}}, [this](const Value& reply) {
            // Redraws the same tab before the items are shown; the list also goes back to its
            // start.
            chooseTab(_tab);
            SpecialEffects::showItemGot(reply["addItems"]);
        });
    }

    void buy() {
        const Row gate = SQL::getUnlock(UNLOCK_ROW);
        switch (getPurchaseObstacle()) {
        case Obstacle::vipTooLow:
            return offerRecharge(L(29032), L(111146, {gate["note"]}) + L(111148, {gate["vipLv"]}), L(3015), L(1209));
        // No cancel title is passed here, so the alert gets an empty one.
        case Obstacle::tooFewDiamonds: return offerRecharge(L(8009), L(11005), L(4006));
        case Obstacle::none: break;
        }
        send("Fund_BuyFund", {{"actId", _fund}}, [this] {
            Music::playEffect("storeBuy");
            chooseTab(RewardType::byLevel);
            open("PlaneLvUp", {.param = {{"type", "buyFund"}}});
            Global::UIPushNotice(Notice::FUND_BUY_SUCCESS);
        });
    }

    void offerRecharge(std::string title, std::string markup, std::string yes, std::string cancel = {}) {
        alert({.alertType = AlertType::TWO,
               .alertTitle = std::move(title),
               .alertContent = std::move(markup),
               .markup = true,
               .yesBtnTitle = std::move(yes),
               .cancelBtnTitle = std::move(cancel),
               .yesCallback = [this] { open("Recharge"); }});
    }

    std::optional<Int> _fund;
    RewardType _tab = RewardType::byLevel;
};

const ScreenEntry<Fund> entry{"Fund", {.layout = "JiJinNewPlayer", .background = Background::activity}};

} // namespace
} // namespace sortie
