/*
 * Lets the player attack once or ten times for items and claim boxes once the attack count reaches
 * their thresholds. onEnter sorts the activity's rows into the item pool and the boxes, which stay
 * as they are until the next entry; refreshUI reads the count and the claims anew from the
 * activity data each time and sets them against those boxes. Replies to both requests, and notices
 * about this activity, lead to a redraw.
 */
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int scoreRewardType = 2;
constexpr Int claimedState = -2;
constexpr int boxCount = 4;
constexpr Int helpRow = 28;
/// Where the bar stands just before each box's threshold and at it.
constexpr double beforeBox[] = {25, 48, 70, 93}, atBox[] = {32, 54, 76, 100};

/// An item of the pool, or a box of the attack count.
struct Prize {
    Int index = 0;
    Goods goods;
    // Attacks needed for a box; not read for items of the pool.
    Int needScore = 0;
};

Prize prizeOf(const Value& row) {
    return {.index = row["index"].toInt(),
            .goods = {row["itemCode"].toInt(), row["itemType"].toInt(), row["itemNum"].toInt()},
            .needScore = row["needScore"].toInt()};
}

/// Attacks of one or ten that win items, counted towards four boxes of extra rewards.
class HackerAttack final : public ActivityPage {
    void controlRegister() override {
        onTap("btn_cracker1", Sound::windowOpen, [this] { attack(1); });
        onTap("btn_cracker10", Sound::windowOpen, [this] { attack(10); });
        bindHelp("btn_help", Sound::windowOpen, L(101453), helpRow);
    }

    void noticeRegister() override {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            // Changes to other activities are ignored, and _node is tested first because it may
            // hold no activity.
            if (_node && changed.has(*_node)) refresh();
        });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "HackerAttack");
        // Emptied first, or a second entry would list each prize twice.
        _pool.clear();
        _boxes.clear();
        for (const auto& [group, rows] : getActDetail(_node).entries()) {
            for (const auto& [key, row] : rows.entries()) {
                // Two separate tests, so one row can go into both lists.
                if (row["isShow"].toInt() == 1) _pool.push_back(prizeOf(row));
                if (row["type"].toInt() == scoreRewardType) _boxes.push_back(prizeOf(row));
            }
        }
        std::ranges::stable_sort(_pool, {}, &Prize::index);
        // The sorted place becomes the box number: refreshUI looks up hackerRewards by it and
        // claim sends it as the index.
        std::ranges::stable_sort(_boxes, {}, &Prize::index);
        if (_boxes.size() > boxCount) _boxes.resize(boxCount);
        fillList("lsv_rewards", _pool,
                 [](Widget& cell, const Prize& prize) { ItemCell::in(cell.widget("pnl_item")).show(prize.goods); });
        refresh();
        showCountdown("lbl_timeBegin", showId());
    }

    void refreshUI() override {
        const Value& state = getActData(_node);
        const Int times = state["hackerTimes"].toInt();
        label("lbl_num").setText(times);
        label("lbl_des").setText(L(state["hackerFreeTimes"].toInt() == 1 ? 1221 : 101521));
        std::map<double, double> marks;
        for (int i = 1; i <= boxCount; ++i) {
            // With fewer than four boxes the spare panels are hidden and skipped, so _boxes is not
            // read past its end.
            const bool exists = i <= std::ssize(_boxes);
            widget(fmt::format("pnl_box{}", i)).setVisible(exists);
            if (!exists) continue;
            const Prize& box = _boxes[i - 1];
            // Two marks per box make the bar jump on the attack that reaches it: if the first box
            // needs 10, 9 stands at 25 percent and 10 at 32. Emplace keeps an earlier mark, so a
            // next box at 11 would leave 10 at 32.
            marks.emplace(static_cast<double>(box.needScore - 1), beforeBox[i - 1]);
            marks.emplace(static_cast<double>(box.needScore), atBox[i - 1]);
            label(fmt::format("lbl_score{}", i)).setText(box.needScore);
            const bool reached = times >= box.needScore;
            const bool claimed = state["hackerRewards"][std::to_string(i)].toInt() == claimedState;
            widget(fmt::format("img_shine{}", i)).setVisible(reached && !claimed);
            widget(fmt::format("img_get{}", i)).setVisible(reached && claimed);
            // A box to claim takes the touch; any other shows its item's tip, which sounds by itself.
            const bool claimable = reached && !claimed;
            ItemCell& cell = ItemCell::in(widget(fmt::format("img_award{}", i)));
            cell.show(box.goods, {.tappable = !claimable});
            // Wired again on each redraw, so claimable is the value of the latest drawing.
            onTap(widget(fmt::format("img_award{}", i)), claimable ? Sound::baseButton : Sound::none,
                  [this, i, claimable] {
                      if (claimable) claim(i);
                  });
        }
        bar("bar_times").setPercent(TaskCodeHelp::getBarPercent(static_cast<double>(times), marks));
        checkUIHint();
    }

    void checkUIHint() override {
        // Only the button for a single attack gets the hint, for as long as a free attack is left.
        RedPoint::hint(button("btn_cracker1"), getActData(_node)["hackerFreeTimes"].toInt() > 0);
    }

    void attack(Int times) {
        send("Activity_HackerAttack", {{"times", times}, {"actId", _node}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    void claim(int box) {
        send("Activity_HackerGetRewards", {{"index", box}, {"actId", _node}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    ActId _node;
    std::vector<Prize> _pool, _boxes;
};

const ScreenEntry<HackerAttack> entry{"HackerAttack", {.layout = "Act_cracker"}};

} // namespace
} // namespace sortie
