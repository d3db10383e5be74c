/*
 * Takes the pages of all days once on entering and then works on one chosen day and tab. Choosing
 * an open day or a tab, or a successful claim, leads to a refresh: refreshData copies the chosen
 * page's tasks into sorted rows, and refreshUI draws them as a list or as the offer, along with
 * the day strip, the boxes and the hints. Claim states are not stored in the screen but asked for
 * at each drawing, so a redraw is enough to follow them. A day still to come leaves this path and
 * shows a preview panel instead.
 */
#include "app/view/SevenActivity/SevenAct.h"

#include "app/controller/SevenActController.h"
#include "app/data/ArenaData.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Time.h"
#include "engine/ui/RecyclingView.h"

namespace sortie {
namespace {

using namespace SevenActController;

// These counts go with numbered widgets of the layout, such as btn_tab1 to btn_tab4 and item_bg1
// to item_bg4, so a change here needs the layout to follow. refreshUI also lists the four tab
// buttons by name.
constexpr int tabCount = 4, boxCount = 4, soonRewards = 5, rewardSlots = 4;
constexpr Int days = SevenActState::TASK_DAYS;
constexpr Int halfPriceTab = SevenActState::PAGE_HALFCOST;
/// The titles of the tabs until a day is chosen that is open.
constexpr Int defaultTabTitles[tabCount] = {110852, 110853, 110206, 110851};
// Down in the corner beside the day number: at the top it would cover the word above the number.
constexpr RedPoint::Placement dayDot{12, -60, 0.8F};
// Up on the tab's corner, clear of its title.
constexpr RedPoint::Placement tabMark{.dx = 10, .dy = 14, .scale = 0.8F};
constexpr float prizeEffectScale = 30;
constexpr std::string_view prizeEffect = "varnel_baoxiang";

std::string tabName(int tab) {
    return fmt::format("btn_tab{}", tab);
}

/// The day that ends `daysLater` days after registration, by the device's calendar.
std::string endDate(Int daysLater) {
    // The sum can pass the end of the month, as 28 + 6 = 34 does, so the way through fromLocal and
    // back has to carry it into the next month before it is printed.
    DateTime date = Time::local(PlayerData.firstLoadTime);
    date = Time::local(Time::fromLocal({.year = date.year, .month = date.month, .day = date.day + int(daysLater)}));
    return fmt::format("{}/{}/{} 23:59:59", date.year, date.month, date.day);
}

/// The event of a player's first week: seven days of tasks in four tabs, the last one a half-price offer; four boxes
/// that completed tasks open; and on the seventh day a plane of the player's choice.
class SevenActScreen final : public Screen {
public:
    /// The shine of each box that is reached and not yet opened, and the bar.
    void refreshProcessBar() {
        // The number of the highest box reached: with 3 reached and box 1 claimed, boxes 2 and 3
        // shine.
        const Int open = getCurOpenBox();
        for (int box = 1; box <= boxCount; ++box)
            widget(fmt::format("img_shine{}", box)).setVisible(box <= open && !isBoxClaimed(box));
        bar("bar_task_rate").setPercent(getBarPercent());
        label("lbl_completed").setText(std::to_string(getCompletedCount()));
    }

private:
    void controlRegister() override {
        for (int tab = 1; tab <= tabCount; ++tab)
            onTap(tabName(tab), Sound::baseButton, [this, tab] { chooseTab(tab); });
        onTap("btn_close", Sound::baseButton, [this] { btnClose(); });
        onTap("img_highGrade", Sound::baseButton, [this] { openPrize(); });
        // The path picks the offer's own button, since task cells have a btn_get too. The offer is
        // looked up at the tap, so it is the one in the rows at that moment.
        onTap("pnl_gift/btn_get", Sound::baseButton, [this] { claim(offer()); });
        strip().onScroll([this] { refreshArrows(); });
        for (int box = 1; box <= boxCount; ++box) {
            // The boxes are drawn by the item cells that showBoxStates fills, so these widgets
            // stay hidden.
            widget(fmt::format("btn_box_{}", box)).setVisible(false);
            widget(fmt::format("Image_{}", box)).setVisible(false);
        }
        widget("pnl_soon").setVisible(false);
    }

    void noticeRegister() override {
        // The new states show at once; the order is renewed at the next refresh.
        on(Notice::SEVENACT_REFRESH, [this] { TaskCodeHelp::reloadList(get<RecyclingView>("lsv_task")); });
        // The prize's state is read again, so the effect goes once the prize is no longer
        // claimable.
        on(Notice::RED_PLANE_GOT, [this] { showPrizeEffect(); });
    }

    void initText() override {
        for (int tab = 1; tab <= tabCount; ++tab) button(tabName(tab)).setText(L(defaultTabTitles[tab - 1]));
        label("bar_lbl_des").setText(L(110855));
        label("bar_lbl_des_1").setText(L(110854));
        label("lbl_limit_1").setText(L(110433));
        label("lbl_limit_1_0").setText(L(110434));
    }

    void onEnter() override {
        // The count of days can lie outside the event: 9 opens on day 7, and 0 on day 1.
        _day = std::clamp<Int>(SevenActData.gameDays, 1, days);
        _tab = 1;
        // Has to come before the titles, the strip and the rows, which are all read from these
        // pages.
        _days = getSevenActRecordFromTemp(days);
        if (isDayOpen(_day)) showTabTitles(_day);
        // Fills the gifts that showBoxStates draws, so it precedes the refresh.
        showBoxes();
        reloadDays();
        TaskCodeHelp::setOffset(strip(), int(_day), int(days), true);
        refresh();
        showPrizeEffect();
        playTimeline({.loop = true});
    }

    void onExit() override { SevenActController::seenHalfCost(); }

    void checkUIHint() override { checkTabHints(); }

    // ---- Days and tabs

    RecyclingView& strip() { return get<RecyclingView>("lsv_day"); }

    // Gives null for a day or tab without a page, and adds no entry in looking. The pointer leads
    // into _days and holds only as long as that is not replaced.
    const Page* page(Int day, Int tab) const {
        const auto found = _days.find(day);
        if (found == _days.end()) return nullptr;
        const auto inDay = found->second.find(tab);
        return inDay == found->second.end() ? nullptr : &inDay->second;
    }

    void showTabTitles(Int day) {
        // A tab without a page on this day keeps the title it had.
        for (int tab = 1; tab <= tabCount; ++tab)
            if (const Page* shown = page(day, tab)) button(tabName(tab)).setText(shown->name);
    }

    void reloadDays() {
        std::vector<Int> all;
        for (Int day = 1; day <= days; ++day) all.push_back(day);
        fillList("lsv_day", all, [this](Widget& cell, Int day) { showDay(cell, day); });
        refreshArrows();
    }

    void showDay(Widget& cell, Int day) {
        Button& button = cell.button("btn_day");
        cell.label("lbl_day_des").setText(L(110858));
        cell.label("lbl_day").setText(std::to_string(day));
        // A day to come shows its lock; dimming it would draw it like the chosen day, which is the tab's lit face.
        button.setEnabled(day != _day);
        // The chosen day shows no lock even if it is still to come; the preview panel tells that
        // instead.
        cell.widget("img_G").setVisible(!isDayOpen(day) && day != _day);
        onTap(button, Sound::baseButton, [this, day] { chooseDay(day); });
        // The first page of the day that has something to do or to claim.
        bool hint = false, reward = false;
        // Both flags come from the same page: if page 1 has nothing, page 2 only a hint and page 3
        // a reward, the loop stops at page 2 and the day gets the dot without the badge. Pages
        // numbered below 1 do not count.
        for (const auto& [number, shown] : _days[day]) {
            if (number < 1) continue;
            hint = checkPageHint(shown);
            reward = checkPageReward(shown);
            if (hint || reward) break;
        }
        // The badge goes on last, so that it takes the dot's place.
        RedPoint::hint(button, hint, dayDot);
        RedPoint::reward(button, reward, dayDot);
    }

    void chooseDay(Int day) {
        _day = day;
        if (isDayOpen(day)) {
            showTabTitles(day);
            widget("pnl_soon").setVisible(false);
            refresh();
        } else {
            // No refresh here: refreshUI would make the list or the offer visible again over the
            // preview.
            get<RecyclingView>("lsv_task").setVisible(false);
            widget("pnl_gift").setVisible(false);
            showSoon(day);
        }
        // Another day's tasks start from the top.
        get<RecyclingView>("lsv_task").scrollToStart();
        // refreshUI also redraws the strip and the tab hints, but a day to come gets here without
        // it, and its button must still change to the chosen look.
        reloadDays();
        checkTabHints();
    }

    void chooseTab(int tab) {
        _tab = tab;
        refresh();
    }

    void checkTabHints() {
        for (int tab = 1; tab <= tabCount; ++tab) {
            // A tab without a page yields false for both marks, which clears what the previous day
            // left on it.
            const Page* shown = page(_day, tab);
            Button& button = this->button(tabName(tab));
            RedPoint::hint(button, shown && checkPageHint(*shown), tabMark);
            RedPoint::reward(button, shown && checkPageReward(*shown), tabMark);
        }
    }

    /// An arrow carries the dots of the days that are mostly out of view on its side.
    void refreshArrows() {
        const auto hidden =
            TaskCodeHelp::showStripArrows(strip(), int(days), widget("img_arrowL"), widget("img_arrowR"));
        // The first number is the last day hidden on the left, the second the last day not hidden
        // on the right. With 2 and 6, the left arrow stands for days 1 to 2 and the right one for
        // day 7; with 0 and 7 both ranges are empty and neither arrow gets a dot.
        markArrow(widget("img_arrowL"), 1, hidden.before);
        markArrow(widget("img_arrowR"), hidden.after + 1, int(days));
    }

    void markArrow(Widget& arrow, int firstDay, int lastDay) {
        bool hint = false;
        // Only hints are gathered, not rewards, and pages numbered below 1 are left out as in
        // showDay.
        for (int day = firstDay; day <= lastDay; ++day)
            for (const auto& [number, shown] : _days[day]) hint = hint || (number > 0 && checkPageHint(shown));
        RedPoint::hint(arrow, hint);
    }

    /// A day still to come: its number and what it will bring.
    void showSoon(Int day) {
        widget("pnl_soon").setVisible(true);
        label("lbl_soon").setText(L(979105, {day}));
        // The preview is a page of its own, whose first task carries the rewards to show. Without
        // such a page or task the list is empty and every slot is hidden.
        const Page* preview = page(day, SevenActState::PAGE_PREVIEW);
        const std::vector<Goods> rewards =
            preview && !preview->tasks.empty() ? preview->tasks.front().rewards : std::vector<Goods>{};
        for (int slot = 0; slot < soonRewards; ++slot) {
            Widget& holder = widget(fmt::format("pnl_soon_item{}", slot + 1));
            holder.setVisible(slot < std::ssize(rewards));
            if (slot < std::ssize(rewards)) ItemCell::in(holder).show(rewards[slot], {.count = ""});
        }
    }

    // ---- The chosen page

    void refreshData() override {
        // The rows are a copy, so sorting them leaves the order within _days alone. A missing page
        // leaves them empty.
        _rows.clear();
        if (const Page* shown = page(_day, _tab)) _rows = shown->tasks;
        sortTasks(_rows);
    }

    void refreshUI() override {
        // The day's refresh opens the next day: every day's lock is drawn again, and a chosen day that has just opened
        // shows its tasks in place of what it will bring.
        reloadDays();
        if (isDayOpen(_day) && widget("pnl_soon").visible()) {
            widget("pnl_soon").setVisible(false);
            showTabTitles(_day);
        }
        markLitTab({"btn_tab1", "btn_tab2", "btn_tab3", "btn_tab4"}, _tab - 1);
        // The offer is the first row of its page rather than a list, so one of the two views is
        // hidden whenever the other shows.
        const bool isOffer = _tab == halfPriceTab;
        widget("pnl_gift").setVisible(isOffer);
        get<RecyclingView>("lsv_task").setVisible(!isOffer);
        if (isOffer)
            showOffer();
        else
            fillList("lsv_task", _rows, [this](Widget& cell, const Task& task) { showTask(cell, task); });
        showBoxStates();
        // The second date falls one day after the first.
        label("lbl_act_end").setText(endDate(SevenActState::LIMIT_DAY - 2));
        label("lbl_get_end_date").setText(endDate(SevenActState::LIMIT_DAY - 1));
        checkTabHints();
    }

    void showTask(Widget& cell, const Task& task) {
        const Int state = getState(task.row);
        const Int type = task.row["type"].toInt();
        cell.widget("img_got").setVisible(state == TaskState::claimed);

        Button& get = cell.button("btn_get");
        // A task that is not yet claimable shows this button, unlit, only if it has no goTo;
        // otherwise btn_go takes the player to it.
        get.setVisible(state != TaskState::claimed && (state == TaskState::claimable || !task.goTo));
        get.setBright(state == TaskState::claimable);
        // The row is captured by value, because a refresh replaces the rows that task refers to.
        onTap(get, Sound::baseButton, [this, row = task.row] { claim(row); });

        Button& go = cell.button("btn_go");
        go.setVisible(state >= 0 && task.goTo.has_value());
        if (task.goTo) {
            go.setBright(task.goTo->skipState);
            // A same-day task can be pursued only on its own day: with days 3 in its row, the
            // button is disabled once the event is on day 4.
            go.setEnabled(type != SevenActState::TYPE_SAME_DAY || task.row["days"].toInt() == SevenActData.gameDays);
            onTap(go, Sound::baseButton, [action = task.goTo->skipFunc] {
                // The action may be empty, and a tap then does nothing.
                if (action) action();
            });
        }

        cell.label("lbl_des").setText(task.row["description"].toText());
        const Progress progress = getProgress(task.row);
        // A rank has no count to fill up, so the player's best position stands in place of current
        // and target.
        const bool isRank = type == SevenActState::TYPE_ARENA_RANK;
        cell.label("lbl_lv_des_0").setText(L(isRank ? 1419 : 1418));
        cell.label("lbl_process")
            .setText(isRank ? std::to_string(ArenaData.topPosition)
                            : fmt::format("{}/{}", progress.current, progress.target));

        for (int slot = 0; slot < rewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("item_bg{}", slot + 1));
            // Each slot is set either way, so a cell that showed four rewards before and now has
            // two keeps no leftovers in slots 3 and 4.
            holder.setVisible(slot < std::ssize(task.rewards));
            if (slot >= std::ssize(task.rewards)) continue;
            const Goods& goods = task.rewards[slot];
            ItemCell::in(holder).show(goods, {.tappable = !isPlaneType(goods.type)});
        }
    }

    // An empty row stands for no offer, and claim turns it away.
    Row offer() const { return _rows.empty() ? Row() : _rows.front().row; }

    void showOffer() {
        if (_rows.empty()) return;
        const Task& task = _rows.front();
        if (!task.rewards.empty()) ItemCell::in(widget("pnl_item")).show(task.rewards.front());
        label("lbl_name").setText(task.row["description"].toText());
        const Goods cost = Goods::from(task.row["cost"]);
        label("lbl_price_new").setText(std::to_string(cost.num));
        // The old price is not stored but worked out as twice the cost: 150 now gives 300 before.
        label("lbl_price_old").setText(std::to_string(cost.num * 2));
        const std::string icon = Asset::getMoneyIconByType(cost.type);
        image("img_price_new").setPicture(icon);
        image("img_price_old").setPicture(icon);
        widget("lbl_limit").setVisible(false);
        widget("lbl_limit_num").setVisible(false);

        Button& buy = button("pnl_gift/btn_get");
        const Int state = getState(task.row);
        const bool isLeft = SevenActData.leftGiftNums[task.row.id()].toInt() > 0;
        // Claimed is tested first, so a player who has bought the offer sees that text even when
        // none are left. Buying needs both an unclaimed offer and a remaining one.
        buy.setText(L(state == TaskState::claimed ? 4025 : isLeft ? 4065 : 4077));
        buy.setEnabled(state != TaskState::claimed && isLeft);
    }

    // Serves the tasks and the offer alike. The rewards are read from the row before sending, and
    // the reply's handler shows this copy without looking at the reply.
    void claim(Row task) {
        if (!task) return;
        const std::vector<Goods> rewards = Goods::parseList(task["rewards"]);
        send("SevenAct_Get", {{"index", 0}, {"code", task.id()}}, [this, rewards] {
            SpecialEffects::showItemGot(rewards);
            refresh();
            refreshProcessBar();
        });
    }

    // ---- Boxes

    void showBoxes() {
        for (int box = 1; box <= boxCount; ++box) {
            const Row row = SQL::getSevenActBoxReward(box);
            const std::vector<Goods> gifts = Goods::parseList(row["rewards"]);
            // Only the first gift of a box is kept, and a box without any holds an empty Goods.
            // Entry 0 belongs to box 1.
            _boxGifts[box - 1] = gifts.empty() ? Goods{} : gifts.front();
            label(fmt::format("lbl_rate_{}", box)).setText(row["num"].toText());
        }
    }

    void showBoxStates() {
        const Int open = getCurOpenBox();
        for (int box = 1; box <= boxCount; ++box) {
            ItemCell& cell = ItemCell::in(widget(fmt::format("item_img_{}", box))).show(_boxGifts[box - 1]);
            const bool isClaimed = isBoxClaimed(box);
            widget(fmt::format("img_get_{}", box)).setVisible(isClaimed);
            cell.setEnabled(!isClaimed);
            // Only a box that is reached and unclaimed gets the claiming tap: with 3 reached and
            // box 1 claimed, these are boxes 2 and 3.
            if (box <= open && !isClaimed) cell.onTap([this, box] { claimBox(box); });
        }
        refreshProcessBar();
    }

    void claimBox(int box) {
        // Copied so that the reply's handler has the gift without going back to the array.
        const Goods gift = _boxGifts[box - 1];
        send("SevenAct_GetBoxGift", {{"index", box}}, [this, gift] {
            SpecialEffects::showItemGot(std::vector{gift});
            refresh();
            refreshProcessBar();
        });
    }

    // ---- The grand prize

    Int prizeState() const { return stateOf(SevenActData.sevenActs, SevenActState::GRAND_PRIZE_TASK); }

    // Creates or removes the effect by the present state, so it can be called after any change of
    // it.
    void showPrizeEffect() {
        Widget& prize = widget("img_highGrade");
        if (prizeState() == TaskState::claimable)
            TaskCodeHelp::createPuEffect(prize, std::string(prizeEffect), {.scale = prizeEffectScale});
        else
            TaskCodeHelp::removePuEffect(prize, std::string(prizeEffect));
    }

    void openPrize() {
        // The prize belongs to the last day's pages, whichever day is chosen. Without a page, a
        // task or a reward there, the tap does nothing.
        const Page* prizePage = page(days, SevenActState::PAGE_GRAND_PRIZE);
        if (!prizePage || prizePage->tasks.empty() || prizePage->tasks.front().rewards.empty()) return;
        const Int state = prizeState();
        // Claimable gives mode 3, claimed 4, and any other state 2.
        const Int mode = state == TaskState::claimable ? 3 : state == TaskState::claimed ? 4 : 2;
        open("GiftSelectedUI", {.param = {{"_type", mode}, {"_from", 0}},
                                .extparam = prizePage->tasks.front().rewards.front().toValue()});
    }

    Int _day = 1;
    int _tab = 1;
    // Pages by day and then by number. Reading a missing day with [] adds an empty one, which
    // page() then treats as having no pages.
    Days _days;
    // The chosen page's tasks in display order; on the half-price tab the first is the offer.
    std::vector<Task> _rows;
    Goods _boxGifts[boxCount];
};

// refreshProcessBar below finds the screen by this name, so the two must stay the same.
const ScreenEntry<SevenActScreen> entry{"SevenAct",
                                        {.layout = "RewardSevenDay",
                                         .banner = true,
                                         .footer = false,
                                         .background = Background::activity,
                                         .chatButton = false}};

} // namespace

void SevenAct::refreshProcessBar() {
    // When no such screen is found there is nothing to redraw, and the call has no effect.
    if (auto* screen = Dialogs::find<SevenActScreen>("SevenAct")) screen->refreshProcessBar();
}

} // namespace sortie
