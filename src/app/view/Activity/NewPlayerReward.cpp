/*
 * Lists the gifts of an event's login days and claims them, through one base page and two pages
 * that differ in how a row looks and what follows a claim. refreshData rebuilds the sorted rows
 * from the event's table and the player's state, and refreshUI draws them: the goods through the
 * derived showGift, the progress and the button in the base. The reply to a claim reaches the
 * derived afterClaim, which shows the goods and refreshes, so a row's new state comes from the
 * data and is not set by hand.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/network/Reports.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int firstDayReport = 1;
constexpr float rewardSide = 96;

// One row of the list. Tap and reply handlers hold copies of it, since a refresh clears the vector
// the rows live in.
struct DayGift {
    /// In the order of the list.
    enum State { claimable, ahead, claimed };

    State state = ahead;
    Int day = 0;
    std::string vip;
    std::vector<Goods> rewards;
};

/// An activity page with a gift for each login day of its event, claimable ones first, then those ahead, then those
/// claimed. `_param` is its show.
class LoginDaysPage : public ActivityPage {
protected:
    void initWidget() override { showTitle("img_actname"); }

    // A new day's refresh can make another leaf the current one.
    void refreshData() override {
        _activity = getCurAct(showId(), "LoginAct");
        const Value& state = getActData(_activity);
        _loginDays = state["loginDays"].toInt();
        _gifts.clear();
        for (const auto& [key, row] : getActDetail(_activity).entries()) {
            const Int day = row["day"].toInt();
            // The login count outranks the claim record: with 3 login days, day 2 is claimed or
            // claimable by `rewardGot`, while day 5 is ahead whatever the record says.
            const DayGift::State reached = state["rewardGot"].has(day) ? DayGift::claimed : DayGift::claimable;
            _gifts.push_back(
                {day > _loginDays ? DayGift::ahead : reached, day, row["vip"].toText(), Goods::fromSlots(row)});
        }
        // The enum's order is the first sort key and the day the second: of five days, with 3
        // login days and day 1 claimed, the list runs 2, 3, 4, 5, 1.
        std::ranges::stable_sort(_gifts, {}, [](const DayGift& gift) { return std::pair(gift.state, gift.day); });
    }

    void refreshUI() override {
        fillList("lsv_list", _gifts, [this](Widget& cell, const DayGift& gift, int index) {
            showGift(cell, gift, index);
            showProgress(cell, gift);
        });
    }

    /// `index` is the place in the list.
    virtual void showGift(Widget& cell, const DayGift& gift, int index) = 0;
    /// How the claim names the login node.
    virtual Value claimedId() const { return _activity ? Value(*_activity) : Value(); }
    /// `vipScore` is the player's before the claim.
    virtual void afterClaim(const DayGift& gift, const Value& reply, Int vipScore) = 0;

    // The VIP score is captured when the request is made, so that afterClaim can tell whether it
    // has moved by the time the reply comes.
    void claim(const DayGift& gift) {
        send("RewardCenter_ServerGot", {{"days", gift.day}, {"actId", claimedId()}},
             [this, gift, vipScore = PlayerData.vipScore](const Value& reply) { afterClaim(gift, reply, vipScore); });
    }

    ActId _activity;
    Int _loginDays = 0;
    std::vector<DayGift> _gifts;

private:
    void showProgress(Widget& cell, const DayGift& gift) {
        // Capped at the gift's own day: after 5 login days the gift of day 3 reads 3/3 and that of
        // day 7 reads 5/7.
        cell.label("lbl_progress").setText(fmt::format("{}/{}", std::min(_loginDays, gift.day), gift.day));
        cell.widget("img_got").setVisible(gift.state == DayGift::claimed);
        cell.widget("img_notgot").setVisible(gift.state == DayGift::ahead);
        cell.button("btn_get").setVisible(gift.state == DayGift::claimable);
        onTap(cell.button("btn_get"), "propGet", [this, gift] { claim(gift); });
    }
};

/// The gifts of a recruit's first login days.
class NewPlayerReward final : public LoginDaysPage {
    void showGift(Widget& cell, const DayGift& gift, int) override {
        // Indexed by DayGift::State, so the styles must keep the enum's order: claimable, ahead,
        // claimed.
        constexpr std::string_view styles[] = {"list-row-on", "list-row", "list-row-off"};
        cell.applyStyle(styles[gift.state]);
        cell.label("lbl_des").setText(L(110674, {gift.day, gift.vip.empty() ? "" : L(111161, {gift.vip})}));
        showRewards(cell.widget("pnl_items"), gift.rewards, rewardSide);
    }

    void afterClaim(const DayGift& gift, const Value& reply, Int vipScore) override {
        if (gift.day == 1) G_PIVOTAL_REPORT(firstDayReport, "开服好礼第一天");
        // The level is updated only if the reply names one and the score differs from that before
        // the claim; the old score is passed along.
        if (reply.has("vipLv") && PlayerData.vipScore != vipScore)
            PlayerController::updatePlayerVipLv(reply["vipLv"].toInt(), vipScore);
        SpecialEffects::showItemGot(gift.rewards);
        refresh();
        Global::UIPushNotice(Notice::GOT_SERVERGIFT_SUCCESS);
    }
};

/// The gifts of fifteen login days, up to four goods a day.
class HalfMonthReward final : public LoginDaysPage {
    void showGift(Widget& cell, const DayGift& gift, int index) override {
        cell.label("lbl_day").setText(std::to_string(gift.day));
        const bool reportedRow = index == reportRow;
        for (int slot = 0; slot < rewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("pnl_item{}", slot + 1));
            ItemCell& item = ItemCell::in(holder).clear();
            holder.setVisible(slot < std::ssize(gift.rewards));
            if (slot >= std::ssize(gift.rewards)) continue;
            const Goods goods = gift.rewards[slot];
            item.show(goods);
            // One slot of one row gets a tap of its own, which reports and then shows the tip;
            // planes and attributes are left out of this.
            if (reportedRow && slot == reportSlot && goods.type != TOOL_TYPE::PLANE && goods.type != TOOL_TYPE::ATTR)
                item.onTap([goods] {
                    G_PIVOTAL_REPORT(halfMonthReport, "半月庆典");
                    showItemTip(goods);
                });
        }
    }

    // Names the node through requestId, where the base sends the node's number or an empty value.
    Value claimedId() const override { return requestId(_activity); }

    void afterClaim(const DayGift& gift, const Value&, Int) override {
        SpecialEffects::showItemGot(gift.rewards);
        refresh();
        Global::UIPushNotice(Notice::GOT_HALFMONTHGIFT_SUCCESS);
    }

    static constexpr int rewardSlots = 4;
    static constexpr int reportRow = 6, reportSlot = 2;
    static constexpr Int halfMonthReport = 3;
};

const ScreenEntry<NewPlayerReward> entry{"NewPlayerReward",
                                         {.layout = "RewardNewPlayer", .background = Background::activity}};
const ScreenEntry<HalfMonthReward> halfMonth{"HalfMonthReward",
                                             {.layout = "Act_discount", .background = Background::activity}};

} // namespace
} // namespace sortie
