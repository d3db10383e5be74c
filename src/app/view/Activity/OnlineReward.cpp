/*
 * Pays out a chain of rewards for time online, one after another. refreshData reads how many are
 * taken and builds the rows, then refreshUI starts the clock, ticks once and draws. The wait in
 * `_wait` ties clock and list together: tick reckons it, and showRow wakes the claim button by it.
 * After a claim the page refreshes, and the count read from the activity's data moves the chain
 * on.
 */
#include "app/lib/extend/Clock.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

using namespace ActivityController;

constexpr std::string_view timerKey = "OnlineTimer";
// Any value but 0 would serve: it keeps the claim button asleep until tick has reckoned the real
// wait.
constexpr Int unknownWait = 99999;

struct OnlineRow {
    Int id = 0; ///< The place in the chain, from 0.
    bool hasGot = false;
    Int onTime = 0;
    Goods reward;
};

/// Rewards for time online, each some minutes after the one before, taken in order: the next one is always first.
class OnlineReward final : public ActivityPage {
    void noticeRegister() override {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (_node && changed.has(*_node)) refresh();
        });
    }

    // The clock's callback holds this page, so it must not outlive it.
    void onExit() override { Clock::removeTimeFun(timerKey); }

    void refreshData() override {
        _node = getCurLeafAct(0, "OnlineAct");
        const Value& rows = getActDetail(_node);
        _taken = getActData(_node)["getOnlineRewardTimes"].toInt();
        _rows.clear();
        // Keys run from 1 and ids from 0; the first missing key ends the chain, so 1, 2, 4 gives
        // two rows.
        for (Int number = 1; rows.has(number); ++number) {
            const Value& row = rows[number];
            const Int id = number - 1;
            _rows.push_back({id,
                             id < _taken,
                             row["onTime"].toInt(),
                             {row["rewardCode"].toInt(), row["rewardType"].toInt(), row["rewardNum"].toInt()}});
        }
        std::ranges::stable_sort(_rows, {}, [](const OnlineRow& row) { return std::pair(row.hasGot, row.id); });
    }

    // The clock runs again whenever the rows are read anew, and the first tick stops it if there is nothing to count.
    void refreshUI() override {
        everySecond(timerKey, [this] { tick(); });
        // Ticked before the list is filled, as showRow reads the wait reckoned here.
        tick();
        fillList("lsv_list", _rows, [this](Widget& cell, const OnlineRow& row) { showRow(cell, row); });
    }

    void showRow(Widget& cell, const OnlineRow& row) {
        ItemCell::in(cell.widget("pnl_item")).show(row.reward);
        cell.label("lbl_time").setText(L(101005, {row.onTime}));
        cell.widget("img_lack").setVisible(false);
        Button& claim = cell.button("btn_get");
        claim.setVisible(row.id >= _taken);
        claim.setEnabled(_wait == 0 && row.id == _taken);
        cell.widget("img_got").setVisible(row.id < _taken);
        onTap(claim, Sound::baseButton, [this] { giftGet(); });
    }

    /// The countdown to the next reward; at 0 its button wakes and the clock stops.
    void tick() {
        // True for an empty chain too, so the code below may count on a first row.
        const bool allTaken = _taken >= std::ssize(_rows);
        widget("img_allGot").setVisible(allTaken);
        label("lbl_countdown").setVisible(!allTaken);
        label("lbl_caption").setVisible(!allTaken);
        if (allTaken) return Clock::removeTimeFun(timerKey);
        const Int before = _wait;
        _wait = std::max<Int>(getOnlineActRestTime(_node), 0);
        // Rounded up, so 00:00 appears only when the wait is over: 60001 ms gives 61 seconds,
        // shown as 01:01.
        const Int seconds = (_wait + Time::msPerSecond - 1) / Time::msPerSecond;
        label("lbl_countdown").setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        if (_wait != 0) return;
        Clock::removeTimeFun(timerKey);
        // Only the first row's button depends on the wait, and only the change to 0 wakes it, so
        // one redraw is enough.
        if (before != 0) redrawFirst();
    }

    void redrawFirst() {
        if (Widget* first = get<RecyclingView>("lsv_list").cellAt(0)) showRow(*first, _rows.front());
    }

    void giftGet() {
        send("Activity_OnlineReward", {{"actId", _node ? Value(std::to_string(*_node)) : Value()}},
             [this](const Value& reply) {
                 SpecialEffects::showItemGot(reply["addItems"]);
                 // The 0 belonged to the reward just taken and must not enable the next one.
                 _wait = unknownWait;
                 refresh();
             });
    }

    ActId _node;
    Int _taken = 0;
    Int _wait = unknownWait; ///< Milliseconds, as last reckoned.
    std::vector<OnlineRow> _rows;
};

const ScreenEntry<OnlineReward> entry{"OnlineReward", {.layout = "Online"}};

} // namespace
} // namespace sortie
