/*
 * Shows a wheel of twelve slots with its draw buttons and a list of past draws, and a popup with
 * the rewards for the score. Counts come from the shared activity data, which is read again
 * whenever the page redraws. A draw goes out as a request; the slots and rates of the reply are
 * played as a run or as flashes, and endDraw then redraws the page and shows the winnings. The
 * mask put up on the reply comes down in endDraw, so a path through the animation has to finish
 * there.
 */
#include "app/controller/BagController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/SortController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/lib/Sort.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

// Both counts go into widget names (pnl_pos1 to pnl_pos12, img_multipleC1 to img_multipleC3), so
// they have to match the layout.
constexpr int slots = 12, lamps = 3;
constexpr Int helpRow = 26, claimedReward = -2, orangeGrade = 5, multiplierGrade = 4;
constexpr double fadeInSeconds = 0.07, fadeOutSeconds = 0.21, blinkSeconds = 0.5;
constexpr int blinks = 3, flashFrames = 14;
constexpr double flashFramesPerSecond = 28, flashSeconds = flashFrames / flashFramesPerSecond;
constexpr int litOrder = 10;

Int gradeOf(const Goods& goods) {
    return BagController::getItemRecordFromAllTblByCodeType(goods.code, goods.type).row["grade"].toInt();
}

/// The slot that step s of a run lights, counted from 1.
int slotOfStep(Int step) {
    // Shifting by one before and after the remainder keeps the result in 1 to 12: step 12 gives
    // slot 12, where a plain remainder would give 0, and step 27 gives slot 3.
    return static_cast<int>((step - 1) % slots) + 1;
}

/// A row of the list of draws: a player's header, or one item that the draw won.
struct RecordRow {
    bool header = false;
    bool own = false;
    std::string name;
    Int times = 0;
    Goods item;
    Int rate = 1;
};

/// Twelve slots that a highlight runs round; black-tech cards buy one draw or ten, and the server picks the slots.
class BlackTech final : public ActivityPage {
    /// The wheel shrinks to fit a short screen; its counts do not.
    void initWidget() override {
        fitWheel(0.0f, 1.0f, [this] {
            for (int slot = 1; slot <= slots; ++slot)
                ItemCell::in(position(slot).widget("img_item")).setOuterScale(widget("pnl_wheel").scale());
        });
    }

    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(101429), helpRow);
        onTap("btn_rewards", Sound::windowOpen, [this] { open("BlackTechRewards", {.param = *_node}); });
        onTap("btn_times_1", Sound::baseButton, [this] { draw(1); });
        onTap("btn_times_10", Sound::baseButton, [this] { draw(10); });
        TaskCodeHelp::runPlistAni(button("btn_rewards"), "qiandao", 12, 10, {.scale = {10.0f / 9, 2.0f / 3}});
        button("btn_times_1").label("Text_10").setText(L(110500, {1}));
        button("btn_times_10").label("Text_10_0").setText(L(110500, {10}));
        label("txt_freeDes1").setText(L(111064, {1, 1}));
        label("txt_freeDes10").setText(L(111064, {10, 10}));
    }

    void noticeRegister() override {
        on(Notice::RECHARGE_BUY, [this](const Value&) {
            showRecords();
            showState();
        });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "BlackTech");
        _wheel.clear();
        for (const auto& [key, row] : getActDetail(_node)["1"].entries()) _wheel.push_back(row);
        Sort::by(_wheel, SortController::blackTechSortTable);
        // Cut after sorting, so that the rows dropped are the last in sort order, not the last
        // received. With fewer than twelve rows, showSlot hides the slots left over.
        if (_wheel.size() > slots) _wheel.resize(slots);
        readState();
        showCountdown("lbl_description", showId());
        // showSlot turns the highlights off and showState then lights the current one; the other
        // way round, the page would open with no slot lit.
        for (int slot = 1; slot <= slots; ++slot) showSlot(slot);
        showRecords();
        showState();
        // The page is already drawn from the data at hand. The reply's own value isn't read: both
        // calls go back to the shared data.
        send("Activity_BlackTechGetInfo", {{"actId", _node}}, [this](const Value&) {
            showRecords();
            showState();
        });
    }

    void checkUIHint() override {
        RedPoint::reward(button("btn_rewards"), checkBlackTechReward(showId()), {.dx = 20, .dy = 14, .scale = .8f});
        // The two hints exclude each other: 7 cards mark the single draw, 23 mark the ten, and 0
        // mark neither.
        RedPoint::hint(button("btn_times_1"), _cards >= 1 && _cards <= 9);
        RedPoint::hint(button("btn_times_10"), _cards >= 10);
    }

    void readState() {
        const Value& state = getActData(_node);
        _cards = state["techCard"].toInt();
        _score = state["techScore"].toInt();
        _lastIndex = state["techLastIndex"].toInt();
        // The rate picks a lamp by number, so it is held to 1 to 3: a 0 counts as 1 and a 5 as 3.
        _nextRate = std::clamp<Int>(state["techNextRate"].toInt(), 1, lamps);
        _recharge = state["techRecharge"].toInt();
    }

    Widget& position(int slot) { return widget(fmt::format("pnl_pos{}", slot)); }
    Widget& highlight(int slot) { return position(slot).widget("img_choose"); }

    void showSlot(int slot) {
        Widget& cell = position(slot);
        const bool exists = slot <= std::ssize(_wheel);
        cell.setVisible(exists);
        if (!exists) return;
        const Value& row = _wheel[slot - 1];
        if (row["isShine"].toInt() == 1) TaskCodeHelp::runPlistAni(cell.widget("pnl_shine"), "zhuanpan2", 7, 8);
        const Goods goods{row["itemCode"].toInt(), row["itemType"].toInt(), row["itemNum"].toInt()};
        // A row whose code is 0 is not an item but a multiplier slot: it shows img_double instead
        // of an icon and a count, on the background of grade 4.
        const bool isItem = goods.code != 0;
        Widget& icon = cell.widget("img_item");
        icon.setVisible(isItem);
        if (isItem) ItemCell::in(icon).show(goods, {.count = ""});
        cell.image("img_bg").setPicture(Asset::getBlackTechImg(isItem ? gradeOf(goods) : multiplierGrade));
        cell.label("lbl_num").setText(isItem ? "×" + std::to_string(goods.num) : "").setVisible(isItem);
        cell.widget("img_double").setVisible(!isItem);
        cell.widget("img_triple").setVisible(false);
        cell.widget("pnl_animation").setVisible(false);
        highlight(slot).setOpacity(0);
    }

    /// Draws of any player that won orange or better, and every draw of the player's own, with all its items.
    void showRecords() {
        // Flattens the records into one list, a header followed by its items. Another player's
        // record of ten items, one of them orange, gives two rows; the same record as the player's
        // own gives eleven.
        readState();
        _curData.clear();
        for (const auto& [key, record] : ActivityData.techRecordList.entries()) {
            const bool own = record["uid"].toText() == PlayerData.uid;
            std::vector<RecordRow> items;
            for (const auto& [at, item] : record["addItems"].entries()) {
                const Goods goods{item["code"].toInt(), item["type"].toInt(), item["num"].toInt()};
                // The rate is raised to at least 1 because showState divides the count by it.
                if (own || gradeOf(goods) >= orangeGrade)
                    items.push_back({.item = goods, .rate = std::max<Int>(item["rate"].toInt(), 1)});
            }
            // The player's own record keeps its header even when it has no items.
            if (items.empty() && !own) continue;
            _curData.push_back({.header = true,
                                .own = own,
                                .name = Codec::urlDecode(record["name"].toText()),
                                .times = record["times"].toInt()});
            _curData.insert(_curData.end(), items.begin(), items.end());
        }
    }

    void showState() {
        readState();
        // A last index of 0 names no slot, so the highlight rests on slot 1 and the next run
        // starts there.
        _curIndex = _lastIndex == 0 ? 1 : static_cast<int>(_lastIndex);
        label("lbl_recharge").setText(_recharge);
        label("lbl_card").setText(_cards);
        label("lbl_score").setText(_score);
        RecyclingView& list = fillList("lsv_record", _curData, [](Widget& row, const RecordRow& record) {
            auto& header = row.get<RichText>("lbl_name");
            header.setVisible(record.header);
            row.label("lbl_item").setVisible(!record.header);
            row.label("fnt_multiple").setVisible(!record.header && record.rate != 1);
            if (record.header) {
                // One line, so that a long name shrinks it as a whole rather than running out of the well.
                header.clear()
                    .addRun(PlayerText::name(record.name), record.own ? Colors::green : Colors::orange)
                    .addRun(" " + L(101428));
                return;
            }
            const Color color = RaiderController::getColorByEquipGrade(gradeOf(record.item));
            // The count already includes the rate: 6 won at rate 3 is listed as ×2, with the 3 in
            // the multiplier label beside it.
            row.label("lbl_item")
                .setText(fmt::format("{} ×{}", itemName(record.item), record.item.num / record.rate))
                .setColor(color)
                .setAlign(record.rate != 1 ? TextAlign::Right : TextAlign::Center);
            row.label("fnt_multiple").setText(" 【" + L(110021, {record.rate}) + "】").setColor(color);
        });
        if (_curData.size() >= 4) list.scrollToCell(static_cast<int>(_curData.size()) - 1);
        for (int slot = 1; slot <= slots; ++slot) {
            position(slot).setLocalOrder(slot == _curIndex ? litOrder : 0);
            highlight(slot).setOpacity(slot == _curIndex ? 255 : 0);
        }
        showRate(_nextRate);
        checkUIHint();
    }

    // A rate of 1 to 3 shows one lamp and its tip; 0 matches nothing and so turns them all off,
    // which runStep uses before it blinks the result.
    void showRate(Int rate) {
        for (int k = 1; k <= lamps; ++k) widget(fmt::format("img_multipleC{}", k)).setVisible(k == rate);
        widget("img_tip").setVisible(rate == 1);
        widget("img_tipdouble").setVisible(rate == 2);
        widget("img_tiptriple").setVisible(rate == 3);
    }

    void draw(Int times) {
        if (_cards < times) return void(openPopup("DropGuide", {.param = ATTR_CODE::BLACKTECH_COIN}));
        send("Activity_BlackTechChoose", {{"times", times}, {"actId", _node}}, [this, times](const Value& reply) {
            _servData = reply;
            MaskLayer::addon(layout());
            highlight(_curIndex).setOpacity(0);
            std::vector<std::pair<int, Int>> entries;
            // Rates pair with slots by position: the key of an index entry looks up its rate, and
            // an entry without one counts as rate 1.
            const Value& rates = reply["rateList"];
            for (const auto& [at, index] : reply["indexList"].entries()) {
                const Value& rate = rates[at.toInt()];
                entries.emplace_back(std::clamp<int>(static_cast<int>(index.toInt()), 1, slots),
                                     std::clamp<Int>(rate.isPresent() ? rate.toInt() : 1, 1, lamps));
            }
            // A reply without slots has nothing to play, but must still reach endDraw or the mask
            // would stay up.
            if (entries.empty()) return endDraw();
            if (times == 1)
                runEntry(std::move(entries), 0);
            else
                flashAll(entries);
        });
    }

    /// Lights a slot: above the others, with its flash, while the one lit before goes back among them.
    void light(int slot) {
        if (_curIdx != 0 && _curIdx != slot) position(_curIdx).setLocalOrder(0);
        _curIdx = slot;
        position(slot).setLocalOrder(litOrder);
        flash(slot);
    }

    void flash(int slot) {
        Widget& panel = position(slot).widget("pnl_animation");
        panel.setVisible(true);
        TaskCodeHelp::runPlistAni(panel, "zhuanpan3", flashFrames, flashFramesPerSecond, {.loops = 1});
        // Drops the hide still pending from an earlier flash of this slot, which would otherwise
        // cut the new one short when the two come less than 0.5 s apart.
        panel.stopAllActions();
        panel.run(sequence(delay(flashSeconds), hide()));
    }

    /// The run of the k-th draw: one extra lap for the first, straight to the slot for the others.
    void runEntry(std::vector<std::pair<int, Int>> entries, std::size_t k) {
        if (k >= entries.size()) return endDraw();
        const auto [target, rate] = entries[k];
        const Int laps = k == 0 ? 1 : 0;
        // Steps go on counting past 12 and slotOfStep folds them back. From slot 10 to slot 3 the
        // first draw ends at 2 × 12 + 3 = 27, which is 17 steps: a lap and 5 more. From 3 to 10 it
        // ends at 22, after 19 steps. A target equal to the start counts as behind it, so the
        // light goes round instead of standing still.
        const Int end = target > _curIndex ? laps * slots + target : (laps + 1) * slots + target;
        runStep(_curIndex, end, rate, [this, entries = std::move(entries), k, target] {
            _curIndex = target;
            runEntry(entries, k + 1);
        });
    }

    // Lights one step and hands on to the next until end, then blinks the result and calls done.
    // The next step begins after the fade in of 0.07 s, while the fade out takes 0.21 s, so about
    // three slots trail behind the light.
    void runStep(Int step, Int end, Int rate, std::function<void()> done) {
        const int slot = slotOfStep(step);
        light(slot);
        Widget& choose = highlight(slot);
        choose.stopAllActions();
        if (step < end) {
            // While the light runs, the lamps just cycle with the steps, whatever the result: step
            // 13 lights lamp 1 and step 14 lamp 2.
            Widget& lamp = widget(fmt::format("img_multipleC{}", (step - 1) % lamps + 1));
            for (int k = 1; k <= lamps; ++k) widget(fmt::format("img_multipleC{}", k)).setVisible(false);
            lamp.setVisible(true);
            choose.run(sequence(fadeTo(fadeInSeconds, 255),
                                call([this, step, end, rate, done] { runStep(step + 1, end, rate, done); }),
                                fadeTo(fadeOutSeconds, 0), call([&lamp] { lamp.setVisible(false); })));
            return;
        }
        choose.setOpacity(255);
        // The qualified show() is the action that leaves the highlight visible after blinking;
        // unqualified, the name would find the page's own member. Only this sequence calls done,
        // not the lamp's.
        choose.run(sequence(blink(blinkSeconds, blinks), ::sortie::show(), call(done)));
        showRate(0);
        Widget& lamp = widget(fmt::format("img_multipleC{}", rate));
        lamp.setVisible(true);
        lamp.run(sequence(blink(blinkSeconds, blinks), call([this, rate] { showRate(rate); })));
    }

    /// Ten draws: each slot flashes in turn, a little faster each time.
    void flashAll(const std::vector<std::pair<int, Int>>& entries) {
        std::vector<Action> steps;
        for (std::size_t i = 1; i <= entries.size(); ++i) {
            const auto [slot, rate] = entries[i - 1];
            steps.push_back(call([this, slot, rate] {
                showRate(rate);
                light(slot);
            }));
            // The first pause is 0.47 s and the tenth 0.20 s, so ten draws take 3.35 s. The floor
            // of 0.01 s takes hold from the 17th entry, where the formula turns negative.
            steps.push_back(delay(std::max(0.5 - 0.03 * static_cast<double>(i), 0.01)));
        }
        steps.push_back(call([this] { endDraw(); }));
        layout().run(sequence(std::move(steps)));
    }

    // Closes a draw, played or empty. The lit slot is cleared before showState lights the slot
    // from the shared data; if both are the same slot, clearing it afterwards would leave the
    // wheel dark.
    void endDraw() {
        if (_curIdx != 0) highlight(_curIdx).setOpacity(0);
        for (int slot = 1; slot <= slots; ++slot) position(slot).setLocalOrder(0);
        _curIdx = 0;
        showRecords();
        showState();
        SpecialEffects::showItemGot(_servData["addItems"], {}, true);
        MaskLayer::remove(layout());
    }

    ActId _node;
    std::vector<Value> _wheel;
    std::vector<RecordRow> _curData;
    Value _servData;
    Int _cards = 0, _score = 0, _lastIndex = 0, _nextRate = 1, _recharge = 0;
    // _curIndex is the slot where the light rests and the next run starts; _curIdx is the slot lit
    // during an animation, or 0 when there is none.
    int _curIndex = 1, _curIdx = 0;
};

/// A score reward with its state: -2 once claimed.
struct ScoreReward {
    Int index = 0;
    Int needScore = 0;
    Goods goods;
    Int state = 0;
};

/// The rewards that the black-tech score reaches, each claimed once.
class BlackTechRewards final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { close(); });
    }

    void refreshData() override {
        const ActId node = _param.toInt();
        const Value& state = getActData(node);
        _score = state["techScore"].toInt();
        _rows.clear();
        for (const auto& [key, row] : getActDetail(node)["2"].entries()) {
            const Value claimed = state["techRewards"][row["index"].toText()];
            _rows.push_back({.index = row["index"].toInt(),
                             .needScore = row["needScore"].toInt(),
                             .goods = {row["itemCode"].toInt(), row["itemType"].toInt(), row["itemNum"].toInt()},
                             .state = claimed.isPresent() ? claimed.toInt() : 0});
        }
        Sort::by(_rows, SortController::blackTechSortTable, [](const ScoreReward& reward) {
            return Value{{"state", reward.state}, {"index", reward.index}};
        });
    }

    void refreshUI() override {
        label("lbl_score").setText(_score);
        fillList("lsv_rewards", _rows, [this](Widget& row, const ScoreReward& reward) {
            ItemCell::in(row.widget("pnl_item")).show(reward.goods);
            row.label("lbl_needScore").setText(reward.needScore);
            // Exactly one of the three marks shows. At a score of 50, a reward needing 30 shows
            // btn_get, or img_got once claimed, and one needing 80 shows img_unreach.
            const bool reached = _score >= reward.needScore;
            row.widget("img_got").setVisible(reached && reward.state == claimedReward);
            row.widget("btn_get").setVisible(reached && reward.state != claimedReward);
            row.widget("img_unreach").setVisible(!reached);
            // The index is copied into the handler, since reward belongs to _rows, which the next
            // refresh clears.
            onTap(row.widget("btn_get"), Sound::baseButton, [this, index = reward.index] { claim(index); });
        });
    }

    void claim(Int index) {
        send("Activity_BlackTechGetRewards", {{"index", index}, {"actId", _param.toInt()}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    Int _score = 0;
    std::vector<ScoreReward> _rows;
};

const ScreenEntry<BlackTech> page{"BlackTech", {.layout = "BlackTech"}};
const ScreenEntry<BlackTechRewards> popup{"BlackTechRewards", {.layout = "BlackTech_integral", .popup = true}};

} // namespace
} // namespace sortie
