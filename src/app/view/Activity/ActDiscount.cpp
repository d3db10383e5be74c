/*
 * Lists the deals of one activity and lets the player take them. `refreshData` settles which kind
 * the page shows and pairs each row with the times it was taken; `refreshUI` then fills the list
 * that belongs to that kind. Exchanges go to the game's server, and their reply handler takes the
 * price off and shows the goods. Real-money packs go through the recharge instead, and their goods
 * arrive with a notice.
 */
#include "app/controller/BagController.h"
#include "app/controller/PlayerController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int exchangeType = 1, realMoneyType = 2;
constexpr int costSlots = 2, packSlots = 4;
/// The kinds of goods whose price the bag gives up at once.
constexpr Int bagCostTypes[] = {12, 13, 14, 15, 17};

/// A deal as the page shows it.
struct Deal {
    Int id = 0;
    Value row;
    // How often the player has taken the deal; a deal the server has no count for is read as 0.
    Int taken = 0;

    // A limit of 5 with 2 taken leaves 3. The result is negative when more were taken than the
    // limit allows, which `soldOut` covers too.
    Int left() const { return row["limit"].toInt() - taken; }
    bool soldOut() const { return left() <= 0; }
};

/// What was paid leaves the player's figures at once; the reply leaves those totals out.
void takeOff(const Goods& cost) {
    // Attributes are figures of the player, not items in the bag, so they take their own path.
    if (cost.type == TOOL_TYPE::ATTR) return PlayerController::updateAttibuteByCode(cost.num, cost.code);
    // Costs of other kinds are left untouched here.
    if (std::ranges::find(bagCostTypes, cost.type) == std::end(bagCostTypes)) return;
    // The bag consumes by the id of an owned item, while a cost names only code and type, hence
    // the lookup. Nothing happens when the player owns no such item.
    if (const std::optional<BagItem> owned = BagController::getItemInfoByCodeType(cost.code, cost.type))
        BagController::consumeAnItemOfCurrentBag(owned->id, cost.num, cost.type);
}

/// Deals of one kind: goods for goods at a discount, or real-money packs, each a limited number of times.
class ActDiscount final : public ActivityPage {
    void noticeRegister() override {
        on(Notice::REAL_MONEY_RMB_SUCCESS, [this](const Value& delivery) {
            Music::playEffect("storeBuy");
            SpecialEffects::showItemGot(delivery["addItems"]);
            // Draws the deals again, so that the pack just bought shows its new count.
            refresh();
        });
        refreshOnShowData();
    }

    void onEnter() override { enterWithCountdown(EndReading::everyTick); }

    // One kind of deal is shown: that of the first row.
    void refreshData() override {
        const Value& detail = getActDetail(showId());
        // Without rows the page falls back to an empty list of exchanges.
        _type = detail.size() > 0 ? detail.at(0)["type"].toInt() : exchangeType;
        const Value& taken = getActData(showId())["exchangeTimes"];
        _deals.clear();
        for (const auto& [key, row] : detail.entries()) {
            // Rows of another kind are dropped: with types 1, 2, 1 the page shows the first and
            // the third.
            if (row["type"].toInt() == _type)
                _deals.push_back({.id = key.toInt(), .row = row, .taken = taken[key.toText()].toInt()});
        }
        // False sorts before true, so deals still open come first, each group by id. With deal 1
        // sold out and 2 and 3 open, the order is 2, 3, 1.
        std::ranges::stable_sort(_deals, {}, [](const Deal& deal) { return std::pair(deal.soldOut(), deal.id); });
    }

    void refreshUI() override {
        // Any type but real money counts as an exchange. Only the visible list is filled; the
        // hidden one keeps its old cells.
        const bool exchanges = _type != realMoneyType;
        widget("lsv_exchange").setVisible(exchanges);
        widget("lsv_rmb").setVisible(!exchanges);
        if (exchanges)
            fillList("lsv_exchange", _deals, [this](Widget& cell, const Deal& deal) { drawExchange(cell, deal); });
        else
            fillList("lsv_rmb", _deals, [this](Widget& cell, const Deal& deal) { drawPack(cell, deal); });
    }

    void drawExchange(Widget& cell, const Deal& deal) {
        cell.label("Text_3").setText(fmt::format("{}/{}", deal.left(), deal.row["limit"].toInt()));
        const std::vector<Goods> goods = Goods::parseList(deal.row["goods"]);
        if (!goods.empty()) ItemCell::in(cell.widget("item_bg3")).show(goods.front());
        const std::vector<Goods> cost = Goods::parseList(deal.row["cost"]);
        for (int slot = 0; slot < costSlots; ++slot) {
            // The slots run against the widget names: the first cost goes into `item_bg2`, the
            // second into `item_bg1`.
            Widget& holder = cell.widget(slot == 0 ? "item_bg2" : "item_bg1");
            holder.setVisible(slot < std::ssize(cost));
            if (holder.visible()) ItemCell::in(holder).show(cost[slot]);
        }
        const Int discount = deal.row["discount"].toInt();
        // A discount of 0 means there is none to show, so the badge is hidden.
        cell.widget("img_discount").setVisible(discount != 0);
        cell.label("lbl_discount").setText(L(101517, {discount}));
        cell.button("btn_get").setVisible(!deal.soldOut());
        cell.widget("img_got").setVisible(deal.soldOut());
        // The deal is captured by value, because a refresh rebuilds `_deals` while the cell's
        // handler may still be in use.
        onTap(cell.button("btn_get"), Sound::windowOpen, [this, deal] { exchange(deal); });
    }

    void drawPack(Widget& cell, const Deal& deal) {
        const Row product = SQL::getRecharge(deal.row["rechargeId"]);
        // Kept from going below 0 on screen, since `left` can be negative.
        cell.label("lbl_limit").setText(std::max<Int>(deal.left(), 0));
        // The activity's tab may be absent; the label then keeps its text.
        if (const ActShow* tab = show()) cell.label("lbl_lv_des").setText(tab->description);
        cell.label("lbl_name").setText(product["name"].toText());
        cell.label("lbl_cost").setText(L(101332, {product["cost"]}));
        const std::vector<Goods> rewards = Goods::parseList(product["rewards"]);
        for (int slot = 1; slot <= packSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("item_bg{}", slot));
            holder.setVisible(slot <= std::ssize(rewards));
            if (holder.visible()) ItemCell::in(holder).show(rewards[slot - 1]);
        }
        cell.button("btn_Go").setVisible(!deal.soldOut());
        cell.widget("img_got").setVisible(deal.soldOut());
        // Nothing is taken off or shown at the tap: that waits for the `REAL_MONEY_RMB_SUCCESS`
        // notice.
        onTap(cell.button("btn_Go"), Sound::windowOpen, [product] { TaskCodeHelp::recharge(product); });
    }

    void exchange(const Deal& deal) {
        // The handler works on its own copy of the deal, since the refresh at its start replaces
        // the list the deal came from. Price and goods are both read from that row, so they match
        // what the player tapped.
        send("DailyAct_DiscountGet", {{"code", std::to_string(deal.id)}, {"actId", showId()}}, [this, deal] {
            refresh();
            for (const Goods& cost : Goods::parseList(deal.row["cost"])) takeOff(cost);
            Music::playEffect("storeBuy");
            SpecialEffects::showItemGot(Goods::parseList(deal.row["goods"]));
        });
    }

    // Decided anew by each `refreshData`, and read by `refreshUI` to choose the list.
    Int _type = exchangeType;
    std::vector<Deal> _deals;
};

const ScreenEntry<ActDiscount> entry{"ActDiscount", {.layout = "ActDiscount"}};

} // namespace
} // namespace sortie
