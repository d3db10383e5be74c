/*
 * Shows the packs of one recharge activity and starts their purchase. `refreshData` joins the
 * activity's rows with the recharge table and the player's counts into `_packs`, and `refreshUI`
 * draws only from that. The limit and the total are shared by the whole page, whereas the
 * first-time bonus depends on the count of the single pack. A finished purchase comes back through
 * notices, which refresh the page.
 */
#include "app/data/BagData.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

// The start value for finding the smallest limit; it stays in force when the activity has no rows.
constexpr Int noLimit = 999'999;
constexpr int contentSlots = 2;

/// A pack as the page sells it.
struct Pack {
    Int code = 0;
    Row product;
    std::optional<Goods> firstReward;
    std::optional<Int> times; ///< Absent until the server has counted this pack.
    std::vector<Goods> contents;
};

/// Real-money packs under one purchase limit for all of them; a pack never bought shows a bonus for the first time.
class ActChargeSpecial final : public ActivityPage {
    void noticeRegister() override {
        on(Notice::CHARGE_SPECIAL_ACT_SUCCESS, [this](const Value& delivery) {
            refresh();
            SpecialEffects::showItemGot(delivery["addItems"], {}, true);
        });
        // The delivery announces itself before its new counts are applied: they arrive here.
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            // Changes to other activities are ignored, as is anything that arrives before an
            // activity has been found.
            if (_node && changed.has(*_node)) refresh();
        });
    }

    void onEnter() override { enterWithCountdown(); }

    void refreshData() override {
        _node = getCurAct(showId(), "ChargeSpecialAct");
        const Value& state = getActData(_node);
        _totalTimes = state["totalTimes"].toInt();
        _limit = noLimit;
        _packs.clear();
        for (const auto& [code, row] : getActDetail(_node).entries()) {
            // The strictest row sets the limit for the page: rows with 5 and 3 give 3.
            _limit = std::min(_limit, row["limitTimes"].toInt());
            // `optInt` keeps a missing count apart from a count of 0, which the first-time bonus
            // relies on.
            Pack pack{.code = code.toInt(),
                      .product = SQL::getRecharge(row["rechargeId"]),
                      .times = state["chargeTimes"][code.toText()].optInt()};
            const std::vector<Goods> first = Goods::parseList(row["firstReward"]);
            if (!first.empty()) pack.firstReward = first.front();
            // Diamonds are a column of their own in the product. They go in first and so take slot
            // 1, with the listed rewards behind them.
            if (const Int diamonds = pack.product["diamond"].toInt())
                pack.contents.push_back({ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, diamonds});
            std::ranges::copy(Goods::parseList(pack.product["rewards"]), std::back_inserter(pack.contents));
            _packs.push_back(std::move(pack));
        }
        std::ranges::stable_sort(_packs, {}, &Pack::code);
    }

    void refreshUI() override {
        label("lbl_confine").setText(L(111159, {_limit}));
        // With a limit of 3 and 2 purchases made, 1 is left.
        label("lbl_times").setText(L(111151, {_limit - _totalTimes}));
        fillList("lsv_list", _packs, [this](Widget& cell, const Pack& pack) { drawPack(cell, pack); });
    }

    void drawPack(Widget& cell, const Pack& pack) {
        cell.label("lbl_name").setText(pack.product["name"].toText());
        for (int slot = 1; slot <= contentSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("item_bg{}", slot));
            // Slots beyond the contents are hidden, and contents beyond the second slot are not
            // drawn.
            holder.setVisible(slot <= std::ssize(pack.contents));
            if (holder.visible()) ItemCell::in(holder).show(pack.contents[slot - 1]);
        }
        // An absent count does not equal 0, so the bonus stays hidden until the server has counted
        // the pack.
        cell.widget("pnl_first").setVisible(pack.times == 0 && pack.firstReward);
        if (pack.times == 0 && pack.firstReward) ItemCell::in(cell.widget("item_bg3")).show(*pack.firstReward);

        const auto voucher = BagData.tools.find(pack.product["daiJinQuan"].toInt());
        const bool hasVoucher = voucher != BagData.tools.end() && voucher->second.num > 0;
        // A voucher in the bag puts the number of vouchers in place of the price; the tap below
        // starts the same recharge in both cases.
        cell.label("lbl_money")
            .setText(hasVoucher ? L(111314, {voucher->second.num}) : L(101332, {pack.product["cost"]}));
        const bool canBuy = _limit > _totalTimes;
        cell.button("btn_buy").setBright(canBuy);
        // The product is copied because a refresh rebuilds `_packs`. The limit is read at the tap,
        // so a button drawn earlier still goes by the current count, and a used-up limit gives a
        // message instead of a recharge.
        onTap(cell.button("btn_buy"), [this, product = pack.product] {
            if (_limit <= _totalTimes) return void(Message::show(L(110360)));
            TaskCodeHelp::recharge(product);
        });
    }

    ActId _node;
    Int _limit = noLimit, _totalTimes = 0;
    std::vector<Pack> _packs;
};

const ScreenEntry<ActChargeSpecial> entry{"ActChargeSpecial", {.layout = "Act_securities"}};

} // namespace
} // namespace sortie
