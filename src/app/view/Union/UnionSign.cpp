/*
 * Draws a sign-in dial of nine prize slots and up to five streak rewards, and sends the highlight
 * round the dial when the reply to a sign-in comes. refreshData collects the reward days, and the
 * drawing methods read them together with the guild's state in UnionData. A tap on the sign button
 * leads through runRotateAni to a chain of timed steps that ends in stop. Until then _curIndex
 * keeps the slot of the draw before, which is where the run starts.
 */
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int dialSlots = 9, dayCells = 5;
constexpr Int dialRow = 0;
constexpr double popupDelay = 0.5;
constexpr int glowFrames = 12;
constexpr double glowFramesPerSecond = 10;

/// Step k of a wheel run lights this slot, counted from 1; the highlight wraps from the last slot to the first.
int slotOfStep(Int step) {
    // The remainder of a negative number is negative or zero in C++, so dialSlots is added and the
    // remainder taken again. Step 9 gives slot 9, step 11 gives slot 2, and step 0 gives (-1 + 9)
    // % 9 + 1 = 9.
    return static_cast<int>(((step - 1) % dialSlots + dialSlots) % dialSlots) + 1;
}

/// The guild's daily sign-in: a dial of nine prizes, and the rewards that a streak of days unlocks.
class UnionSign final : public Screen {
    void controlRegister() override {
        onTap("btn_sign", [this] { btnUnionSign(); });
    }

    void refreshData() override {
        _rewards.clear();
        for (const Row row : SQL::getGuildSignRewards())
            if (row.id() != dialRow) _rewards.push_back(row.id());
        // Cell n shows the n-th smallest day, so this order decides the places on the screen.
        std::ranges::sort(_rewards);
    }

    void refreshUI() override {
        refreshUIAfterRequest();
        showDial();
    }

    /// Everything but the dial, which a wheel run leaves where it stopped.
    void refreshUIAfterRequest() {
        const bool isSigned = UnionData.guildIsSigned;
        button("btn_sign").setText(L(isSigned ? 101423 : 111009)).setVisible(!isSigned);
        widget("img_signed").setVisible(isSigned);
        _curIndex = UnionData.guildLastSignIndex;
        label("lbl_streak").setText(UnionData.guildSignStreakDays);
        for (int cell = 1; cell <= dayCells; ++cell) showDay(cell);
    }

    void showDay(int cell) {
        Widget& panel = widget(fmt::format("pnl_day{}", cell));
        // With three rewards, cells 4 and 5 are hidden, and the return keeps _rewards from being
        // read past its end.
        if (cell > std::ssize(_rewards)) return void(panel.setVisible(false));
        const Int day = _rewards[cell - 1];
        const bool isReached = day <= UnionData.guildSignStreakDays;
        const bool isClaimed = UnionData.guildSignRewards.contains(day);
        panel.label("lbl_day").setText(L(3001, {day}));
        panel.widget("img_line").setVisible(cell > 1 && isReached);
        Widget& holder = panel.widget("pnl_reward");
        ItemCell& item =
            BagController::createItemCellByCode(holder, Goods::from(SQL::getGuildSignRewards(day)["fixedDrops"]));
        item.setVisible(!(isReached && isClaimed));
        panel.widget("img_got").setVisible(isReached && isClaimed);
        const bool isClaimable = isReached && !isClaimed;
        if (isClaimable) {
            item.onTap([this, cell] {
                Music::playEffect(Sound::baseButton);
                btnGetReward(cell);
            });
            TaskCodeHelp::runPlistAni(holder, "qiandao", glowFrames, glowFramesPerSecond);
        } else if (Node* glow = holder.child("qiandao")) {
            // The same panel is drawn again after a claim, so a glow started by an earlier pass
            // has to be put out.
            glow->setVisible(false);
        }
    }

    /// Slot i shows entry i of the drop group that row 0 names after its bar.
    void showDial() {
        const std::string spec = SQL::getGuildSignRewards(dialRow)["randomDrops"].toText();
        // What follows the last bar counts, and of that the text before the first comma: "a|b,5"
        // gives "b".
        const std::string group = Strings::split(Strings::split(spec, "|").back(), ",").front();
        const Row drops = SQL::getDropGroups(group);
        for (int slot = 1; slot <= dialSlots; ++slot) {
            Widget& panel = slotPanel(slot);
            const Goods prize = Goods::from(drops[fmt::format("dropItems{}", slot)]);
            ItemCell& item = BagController::createItemCellByCode(panel.widget("pnl_item"), prize, {.count = ""});
            panel.widget("img_empty").setVisible(false);
            panel.label("lbl_count").setText("×" + std::to_string(prize.num));
            panel.image("img_bg").setPicture(Asset::getBlackTechImg(item.record().row["grade"]));
            panel.widget("img_select").setVisible(slot == _curIndex);
        }
    }

    Widget& slotPanel(int slot) { return widget(fmt::format("pnl_slot{}", slot)); }

    void btnUnionSign() {
        if (UnionData.guildIsSigned) return void(Message::show(L(101422)));
        send("Union_Sign", Value::map(), [this](const Value& reply) { runRotateAni(reply); });
    }

    /// The highlight steps on from the slot of the last draw, round the dial once, and slows down to the drawn slot.
    void runRotateAni(const Value& reply) {
        // The full round added here keeps the target ahead of a start from 1 to 9. From slot 4 to
        // a drawn slot 2 the target is 11, which takes 7 moves; from 9 to 1 it takes one move, and
        // from 1 to 9 it takes 17.
        const Int target = dialSlots + reply["guildLastSignIndex"].toInt();
        for (int slot = 1; slot <= dialSlots; ++slot) slotPanel(slot).widget("img_select").setVisible(false);
        step(_curIndex, target, reply["addItems"]);
    }

    void step(Int k, Int target, const Value& prizes) {
        Widget& frame = slotPanel(slotOfStep(k)).widget("img_select");
        frame.setVisible(true);
        if (k >= target) return stop(prizes);
        // The wait grows with k, and the last move has the longest. With a target of 11, step 4
        // waits 4/44 = 0.09 seconds, step 9 waits 9/44 = 0.20, and step 10 waits 10/22 = 0.45.
        const double pause = k == target - 1 ? (target - 1.0) / (target * 2.0) : double(k) / (target * 4.0);
        // The timer fires after this call has returned, so prizes is captured by value and handed
        // on from step to step.
        after(pause, [this, &frame, k, target, prizes] {
            frame.setVisible(false);
            Music::playEffect("storeRefresh");
            step(k + 1, target, prizes);
        });
    }

    void stop(const Value& prizes) {
        refreshData();
        // The full refreshUI would draw the dial again too. This call leaves the lit slot alone
        // and takes over the new _curIndex, from which the next run starts.
        refreshUIAfterRequest();
        after(popupDelay, [prizes] { SpecialEffects::showItemGot(prizes); });
    }

    void btnGetReward(int cell) {
        const Int day = _rewards[cell - 1];
        if (day > UnionData.guildSignStreakDays) return void(Message::show(L(1400)));
        if (UnionData.guildSignRewards.contains(day)) return void(Message::show(L(1408)));
        send("Union_SignRewards", {{"day", day}}, [this, cell](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            showDay(cell);
        });
    }

    std::vector<Int> _rewards;
    Int _curIndex = 1;
};

const ScreenEntry<UnionSign> entry{"UnionSign", {.layout = "Union_dial", .popup = true}};

} // namespace
} // namespace sortie
