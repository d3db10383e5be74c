/*
 * Lists an activity's goods, compares their prices with the score held and sends the exchanges.
 * `initData` builds the rows once on entry, while `refreshData` reads the score and the exchange
 * counts again at every refresh, so only these two change while the page is open. Purchases go
 * through `StoreSales`, directly or by way of the `BuyEnsure` screen, and notices bring the page
 * up to date. A timer shows the time left and stops itself at the end.
 */
#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int helpRow = 27;

/// The activity page on which the score earned by recharging buys goods. `_param` is the activity's id, and `_extparam`
/// may be a where-to-get target.
class RechargeScoreStore final : public Screen {
    void controlRegister() override {
        onTap("btn_add", Sound::windowOpen, [this] { btnAdd(); });
        bindHelp("btn_help", Sound::windowOpen, L(101435), helpRow);
    }

    // A payment's notices come before its reply has been applied: the score is read again once the activity's
    // state has changed.
    void noticeRegister() override {
        refreshOn({Notice::ACTIVITY_SCORE_STORE_SUCCESS, Notice::RECHARGE_BUY});
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            // Changes of other activities are ignored, as is every change while no current
            // activity was found.
            if (_actId && changed.has(*_actId)) refresh();
        });
    }

    void onEnter() override {
        initData();
        refresh();
        // The timer is set up before the first direct call, because that call stops it again when
        // the activity is already over.
        everySecond([this] { RechargeScoreStoreTimer(); });
        RechargeScoreStoreTimer();
    }

    void initData() {
        _actId = getCurAct(_param.optInt(), "ChargeScoreExchange");
        _endTime = getActTimePair(_param.optInt()).endTime;
        _rows.clear();
        for (const auto& [key, record] : getActDetail(_actId).entries()) {
            _rows.push_back(StoreRow::from(record));
            // The store type is what `StoreSales::sendPurchase` later uses to pick the message, so
            // each row needs it before it can be bought.
            _rows.back().storeType = STORE_TYPE::JFSC;
        }
        std::ranges::stable_sort(_rows, {}, &StoreRow::code);
        if (_extparam["path"] != "DropGuide") return;
        // The search runs after the sort, as sorting would move the rows under the iterator. If
        // several rows sell the sought good, the one with the lowest code is marked.
        const auto sought = std::ranges::find(_rows, _extparam["code"].toInt(), &StoreRow::goodCode);
        if (sought != _rows.end()) sought->dropGuide = true;
    }

    void refreshData() override {
        // Both values come from the same activity data and are replaced together, so prices and
        // remaining times are judged on one state.
        _score = getActData(_actId)["score"].toInt();
        _exchangeTimes = getActData(_actId)["exchangeTimes"];
    }

    void refreshUI() override {
        label("lbl_score").setText(_score);
        fillList("lsv_goods", _rows, [this](Widget& cell, const StoreRow& row) { ReloadCell(cell, row); });
    }

    void RechargeScoreStoreTimer() {
        const Int left = getRestTimeByEndTime(_endTime);
        label("lbl_time").setText(fmt::format("{} {}", L(111003), ExWord::timeConvert2(left)));
        if (left == 0) stopEverySecond();
    }

    void ReloadCell(Widget& cell, const StoreRow& row) {
        ItemCell& item = ItemCell::in(cell.widget("pnl_item")).show(row.goods());
        item.setMark("btn_tips", row.dropGuide);
        showGradeName(cell.label("lbl_name"), item.record().row);
        showGlow(cell.widget("pnl_glow"), item.record().row["grade"].toInt());
        // A price equal to the score can be paid and stays white; `btnBuy` draws the line at the
        // same place.
        cell.label("lbl_cost").setText(row.price).setColor(row.price > _score ? Colors::var_red : Colors::var_white);

        const std::optional<Int> left = timesLeft(row);
        // Zero or fewer times left both count as sold out. A row without a limit has no value here
        // and is never sold out.
        const bool isSoldOut = left && *left <= 0;
        cell.label("lbl_limit")
            .setText(L(isSoldOut ? 13048 : 13047))
            .setColor(isSoldOut ? Colors::var_red : Colors::var_white)
            .setVisible(left.has_value());
        // The number is shown only while there is something left to count; a sold-out row keeps
        // just the red text.
        cell.label("lbl_limit_0").setText(left.value_or(0)).setVisible(left && !isSoldOut);
        cell.button("btn_buy").setEnabled(!isSoldOut);
        onTap(cell.button("btn_buy"), [this, row] { btnBuy(row); });
    }

    static void showGlow(Widget& holder, Int grade) {
        constexpr Int orangeGrade = 5;
        constexpr int frames = 16, framesPerSecond = 12;
        // The scale follows the item cell's side, so the glow keeps its proportion to the cell if
        // that side changes.
        constexpr float scale = 134.f / ItemCell::side;
        holder.setVisible(grade >= orangeGrade);
        // The animation is started only for a holder that is shown, which spares the lower grades
        // the work.
        if (holder.visible())
            TaskCodeHelp::runPlistAni(holder, "purpleItem", frames, framesPerSecond, {.scale = {scale, scale}});
    }

    /// Nothing for a row without a daily limit.
    std::optional<Int> timesLeft(const StoreRow& row) const {
        // The limits are listed by VIP level, so three entries cover levels 0 to 2 and level 3 has
        // no limit. The size is tested first: with an empty list the test already succeeds and
        // `front()` is not reached.
        if (PlayerData.vipLv >= std::ssize(row.limitPerDay) || row.limitPerDay.front() <= 0) return std::nullopt;
        // With 5 exchanges allowed at this level and 3 already made, 2 are left.
        return StoreController::getMaxBuyTimes(row, PlayerData.vipLv) - _exchangeTimes[row.code].toInt();
    }

    void btnBuy(const StoreRow& row) {
        // Too low a score leads to the ways of earning more instead of a message.
        if (row.price > _score) return btnAdd();
        // Rows with `window` 1 are handed to `BuyEnsure` together with the activity's id, which
        // the purchase message has to carry; the others are bought at once.
        if (row.window == 1) return void(open("BuyEnsure", {.data = Purchase{row, _actId}}));
        // The goods are captured by value and nothing refers to the page, so the reply can be
        // handled after it has closed.
        StoreSales::sendPurchase(row, row.buyNum, _actId, [goods = row.goods()](std::string_view successNotice) {
            Global::UIPushNotice(successNotice);
            SpecialEffects::showItemGot(std::vector{goods});
            Music::playEffect("storeBuy");
        });
    }

    void btnAdd() { openPopup("DropGuide", {.param = ATTR_CODE::SCORESHOP_SCORE}); }

    ActId _actId;
    Int _endTime = 0, _score = 0;
    Value _exchangeTimes;
    std::vector<StoreRow> _rows;
};

const ScreenEntry<RechargeScoreStore> entry{"RechargeScoreStore", {.layout = "integral_store"}};

} // namespace
} // namespace sortie
