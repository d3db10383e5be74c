/*
 * The rewards are shown as one list, unclaimed rows first, and a single count marks where the
 * claimed ones begin. Single and joint claims go through the same request, after which the list is
 * rebuilt from BesiegeData and other screens are told. Whether a reward is reached is judged by
 * the honour read when the popup opened, which a refresh does not renew.
 */
#include "app/controller/BesiegeController.h"
#include "app/lib/Colors.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr Int claimOne = 1, claimAll = 2;

/// The ladder of the day's honour rewards, with a claim for each reached one and for all of them at once.
class BesiegeReward final : public Screen {
    void controlRegister() override {
        onTap("btn_getAll", Sound::baseButton, [this] { btnGetAll(); });
    }

    void onEnter() override {
        // The honour must be set before the refresh, since the cells and the button for claiming
        // all compare against it.
        _honor = BesiegeData.honor;
        label("lbl_honor").setText(_honor);
        refresh();
    }

    void refreshData() override {
        _rows = BesiegeData.rewardNotGot;
        // The count has to be taken before the claimed rows are appended, or every row would pass
        // for unclaimed.
        _waiting = _rows.size();
        _rows.insert(_rows.end(), BesiegeData.rewardGot.begin(), BesiegeData.rewardGot.end());
    }

    void refreshUI() override {
        const std::size_t got = _rows.size() - _waiting;
        // With 3 unclaimed and 2 claimed rows, got is 2 of 5 and the bar stands at 40 percent. An
        // empty list would divide by zero, so it gives 0.
        bar("bar_progress_0").setPercent(_rows.empty() ? 0 : got * 100.0 / _rows.size());
        label("lbl_progress_0").setText(std::to_string(got) + "/" + std::to_string(_rows.size()));
        fillList("scv_list", _rows,
                 [this](Widget& cell, const HonorReward& row, int index) { showCell(cell, row, index); });
        const auto& waiting = BesiegeData.rewardNotGot;
        // Only the first unclaimed reward is compared, which relies on the list running from the
        // lowest honour upwards.
        button("btn_getAll").setBright(!waiting.empty() && waiting.front().honor <= _honor);
    }

    void showCell(Widget& cell, const HonorReward& row, int index) {
        // With 3 rows waiting, indexes 0 to 2 are unclaimed and index 3 is the first claimed one.
        const bool isClaimed = std::size_t(index) >= _waiting, isReached = row.honor <= _honor;
        cell.widget("btn_buy").setVisible(!isClaimed);
        cell.button("btn_buy").setBright(isReached);
        cell.widget("img_get").setVisible(isClaimed);
        cell.label("lbl_accumulative")
            .setText(row.honor)
            .setColor(!isReached  ? Colors::red
                      : isClaimed ? Colors::name
                                  : Colors::lightgreen);
        BagController::createItemCellByCode(cell.widget("img_bg_icon"), row.reward);
        // The row is captured by value because a refresh replaces the vector it comes from.
        onTap(cell.widget("btn_buy"), Sound::baseButton, [this, row] { btnGet(row); });
    }

    void btnGetAll() {
        const auto& waiting = BesiegeData.rewardNotGot;
        if (waiting.empty()) return void(Message::show(L(110248)));
        if (waiting.front().honor > _honor) return void(Message::show(L(110218)));
        claim({{"code", 0}, {"type", claimAll}});
    }

    void btnGet(const HonorReward& row) {
        if (row.honor > _honor) return void(Message::show(L(110218)));
        claim({{"type", claimOne}, {"code", row.id}});
    }

    void claim(const Value& content) {
        send("Besiege_GetReward", content, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            // The claimed row is not moved here; the refresh takes both lists anew from
            // BesiegeData.
            refresh();
            Global::UIPushNotice(Notice::BESIEGE_REWARD_REFRESH);
        });
    }

    Int _honor = 0;
    /// Those not claimed, then those claimed; the first `_waiting` are not claimed yet.
    std::vector<HonorReward> _rows;
    std::size_t _waiting = 0;
};

const ScreenEntry<BesiegeReward> entry{"BesiegeReward", {.layout = "besiegeExchange", .popup = true}};

} // namespace
} // namespace sortie
