#include "app/controller/ActivityController.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/network/Reports.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int firstDayReport = 1;
constexpr float rewardSide = 96;

struct DayGift {
    /// In the order of the list.
    enum State { claimable, ahead, claimed };

    State state = ahead;
    Int day = 0;
    std::string vip;
    std::vector<Goods> rewards;
};

/// The activity page with a gift for each of a recruit's first login days. `_param` is its show.
class NewPlayerReward final : public Screen {
    void initWidget() override {
        _activity = getCurAct(_param.optInt(), "LoginAct");
        if (const ActShow* show = getActShow(_param.optInt()))
            image("img_actname").setPicture(getTitlePicture(show->titlePic));
    }

    void refreshData() override {
        const Value& state = getActData(_activity);
        _loginDays = state["loginDays"].toInt();
        _gifts.clear();
        for (const auto& [key, row] : getActDetail(_activity).entries()) {
            const Int day = row["day"].toInt();
            const DayGift::State reached = state["rewardGot"].has(day) ? DayGift::claimed : DayGift::claimable;
            _gifts.push_back(
                {day > _loginDays ? DayGift::ahead : reached, day, row["vip"].toText(), Goods::fromSlots(row)});
        }
        std::ranges::stable_sort(_gifts, {}, [](const DayGift& gift) { return std::pair(gift.state, gift.day); });
    }

    void refreshUI() override {
        fillList("lsv_list", _gifts, [this](Widget& cell, const DayGift& gift) { showGift(cell, gift); });
    }

    void showGift(Widget& cell, const DayGift& gift) {
        constexpr std::string_view styles[] = {"list-row-on", "list-row", "list-row-off"};
        cell.applyStyle(styles[gift.state]);
        cell.label("lbl_des").setText(L(110674, {gift.day, gift.vip.empty() ? "" : L(111161, {gift.vip})}));
        cell.label("lbl_progress").setText(fmt::format("{}/{}", std::min(_loginDays, gift.day), gift.day));
        showRewards(cell.widget("pnl_items"), gift.rewards, rewardSide);
        cell.widget("img_got").setVisible(gift.state == DayGift::claimed);
        cell.widget("img_notgot").setVisible(gift.state == DayGift::ahead);
        cell.button("btn_get").setVisible(gift.state == DayGift::claimable);
        onTap(cell.button("btn_get"), "propGet", [this, gift] { claim(gift); });
    }

    void claim(const DayGift& gift) {
        const Int oldScore = PlayerData.vipScore;
        send("RewardCenter_ServerGot", {{"days", gift.day}, {"actId", _activity}},
             [this, gift, oldScore](const Value& reply) {
                 if (gift.day == 1) G_PIVOTAL_REPORT(firstDayReport, "开服好礼第一天");
                 if (reply.has("vipLv") && PlayerData.vipScore != oldScore)
                     PlayerController::updatePlayerVipLv(reply["vipLv"].toInt(), oldScore);
                 SpecialEffects::showItemGot(gift.rewards);
                 refresh();
                 Global::UIPushNotice("GOT_SERVERGIFT_SUCCESS");
             });
    }

    ActId _activity;
    Int _loginDays = 0;
    std::vector<DayGift> _gifts;
};

const ScreenEntry<NewPlayerReward> entry{"NewPlayerReward",
                                         {.layout = "RewardNewPlayer", .background = Background::activity}};

} // namespace
} // namespace sortie
