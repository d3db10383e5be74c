#include "app/data/PlayerData.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int cycleDays = 30;
constexpr Int noVip = -1;
constexpr int tierSlots = 4;
/// From this row on, today's cell lies below the first screenful.
constexpr int firstHiddenRow = 11;
constexpr double rewardDelay = 0.15;

struct SignDay {
    Int day = 0;
    Goods reward;
    Int vipLv = noVip;
    bool isSigned = false;
};

/// The daily roll call: thirty days, one stamp a day in order, and a reward for the days signed in a cycle. A page of
/// the hub when given its show, else the popup of the day's first entry into the city.
class ActSign final : public ActivityPage {
    bool isPopup() const { return !_param.isPresent(); }

    void initWidget() override { loadLayout(isPopup() ? "Welfare_sign1" : "Welfare_sign"); }

    void controlRegister() override {
        if (isPopup()) onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
    }

    void noticeRegister() override {
        on(Notice::SIGN_IN_SUCCESS, [this](const Value&) {
            _justEntered = false;
            refresh();
        });
    }

    void onEnter() override {
        _justEntered = true;
        refresh();
    }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void refreshData() override {
        _sign = getCurLeafAct(0, "SignAct");
        _total = _sign ? getCurLeafAct(_sign, "TotalSignReward") : ActId{};
        const Value& state = getActData(_sign);
        _signDays = state["signDays"].toInt();
        _signedToday = TaskCodeHelp::isSameDay(PlayerData.KAV_SERVER_TIME, state["lastSignTime"].toInt());
        _today = _signedToday ? _signDays : _signDays + 1;
        if (_today > cycleDays) _today -= cycleDays;
        const Int effective = !_signedToday && _signDays == cycleDays ? 0 : _signDays;
        _days.clear();
        for (const auto& [key, row] : getActDetail(_sign).entries()) {
            const Int day = row["signDays"].toInt();
            if (day < 1 || day > cycleDays) continue;
            _days.push_back({day, Goods::from(row["reward"]), row["vipLv"].toInt(), day <= effective});
        }
        std::ranges::stable_sort(_days, {}, &SignDay::day);
    }

    void refreshUI() override {
        if (_days.empty()) return;
        RecyclingView& grid = fillList(
            "lsv_list", _days, [this](Widget& cell, const SignDay& day, int index) { showDay(cell, day, index); });
        grid.setDragEnabled(!GuideManager::isGuideStart());
        moveSignCell(grid);
        setTotlaSignState();
    }

    void showDay(Widget& cell, const SignDay& day, int index) {
        ItemCell& item = ItemCell::in(cell.widget("pnl_item")).show(day.reward, {.count = "", .tappable = false});
        cell.label("lbl_num").setText(std::to_string(day.reward.num));
        cell.label("lbl_day").setText(L(3002, {day.day}));
        const bool isToday = !day.isSigned && day.day == _today;
        item.setGrey(day.isSigned);
        cell.widget("img_stamp").setVisible(day.isSigned);
        cell.widget("img_shade").setVisible(day.isSigned);
        cell.widget("img_light").setVisible(isToday);
        cell.widget("pnl_sparkle").setVisible(isToday);
        if (day.isSigned && day.day == _signDays && !_justEntered) {
            cell.run(Timeline::load("RewardCenterSignCell").play({.from = 1}));
            _justEntered = true;
        }
        cell.widget("img_vip").setVisible(day.vipLv != noVip);
        cell.label("lbl_vip").setText(std::to_string(day.vipLv));
        if (index == 0) addStepUI("Cell_sign", cell.widget("img_light"));
        onTap(cell, Sound::baseButton, [this, day] { tapDay(day); });
    }

    void tapDay(const SignDay& day) {
        if (day.isSigned || day.day != _today) return showItemTip(day.reward);
        send("Sign_SignIn", {{"actId", _sign.value_or(0)}}, [this](const Value& reply) {
            GuideManager::count(true);
            Global::UIPushNotice(Notice::SIGN_IN_SUCCESS);
            // The items stand over the city once the popup is gone, since they would go with it. They come even
            // when the player has closed the popup or left the page first.
            const auto closeWhenDone = whileAlive([this] {
                if (isPopup() && !button("btn_get").visible()) btnClose();
            });
            Scheduler::performWithDelayGlobal(
                [closeWhenDone, items = reply["addItems"]] {
                    closeWhenDone();
                    SpecialEffects::showItemGot(items);
                },
                rewardDelay);
        });
    }

    /// Days signed in this cycle, as the reward for them counts them.
    Int cycleCount() const {
        Int days = _signDays < cycleDays ? _signDays : _signDays % cycleDays;
        if (_signDays >= cycleDays && days == 0) days = cycleDays;
        return days == cycleDays && !_signedToday ? 0 : days;
    }

    void setTotlaSignState() {
        const Int reached = cycleCount();
        const Value& tiers = getActDetail(_total);
        const Int claimed = getActData(_total)["rewardGot"].size();
        const bool allClaimed = claimed >= tiers.size();
        const Int shown = allClaimed ? claimed : claimed + 1;
        const Value& tier = tiers[std::to_string(shown)];
        const Int needed = tier["totalDays"].toInt();
        widget("img_got").setVisible(allClaimed);
        Button& claim = button("btn_get");
        claim.setVisible(!allClaimed && needed <= reached);
        onTap(claim, Sound::baseButton, [this, shown] { claimTier(shown); });
        const std::vector<Goods> rewards = Goods::parseList(tier["rewards"]);
        for (int slot = 0; slot < tierSlots; ++slot) {
            Widget& holder = widget(fmt::format("pnl_reward{}", slot + 1));
            holder.setVisible(slot < std::ssize(rewards));
            if (slot < std::ssize(rewards)) ItemCell::in(holder).show(rewards[slot]);
        }
        label("lbl_needDays").setText(L(971242, {needed}));
        label("lbl_days").setText(std::to_string(reached));
        // Once every tier is claimed the mark says so alone, though the new cycle is short of the last tier again.
        widget("img_notReach").setVisible(!allClaimed && reached < needed);
    }

    void claimTier(Int tier) {
        send("Sign_TotalSign", {{"index", tier}, {"actId", _total.value_or(0)}}, [this, tier](const Value&) {
            const Value rewards = getActDetail(_total)[std::to_string(tier)]["rewards"];
            Global::UIPushNotice(Notice::SIGN_IN_SUCCESS);
            if (isPopup() && _signedToday) btnClose();
            SpecialEffects::showItemGot(rewards);
        });
    }

    /// Brings today's cell into view: the list is scrolled to its end once today lies past the first screenful.
    void moveSignCell(RecyclingView& grid) {
        const Int place = _today % cycleDays == 0 ? cycleDays : _today % cycleDays;
        const bool placeSigned = place <= std::ssize(_days) && _days[place - 1].isSigned;
        const Int target = placeSigned ? _today + 1 : _today;
        const auto row = std::ranges::find(_days, target, &SignDay::day);
        if (row == _days.end() || row - _days.begin() + 1 < firstHiddenRow) return;
        grid.scrollToEnd();
        // Where fewer rows fit, the end can leave today's row above the view.
        grid.scrollToCell(static_cast<int>(row - _days.begin()));
    }

    ActId _sign, _total;
    Int _signDays = 0, _today = 1;
    bool _signedToday = false;
    /// Clear once a sign-in has been answered, until the newly signed cell has played its stamp.
    bool _justEntered = true;
    std::vector<SignDay> _days;
};

const ScreenEntry<ActSign> entry{"ActSign", {.popup = true}};

} // namespace
} // namespace sortie
