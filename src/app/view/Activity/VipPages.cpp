/*
 * Sells goods to VIP players through two activity pages, each with a popup that lists the levels.
 * A function outside the page turns the event's table and the player's record into rows;
 * refreshData stores them and refreshUI draws them. Prices and rewards are picked by the VIP level
 * at that moment, so both pages refresh when the VIP notice comes. Purchases and free claims alike
 * pass through buyForDiamonds, which checks the diamonds, sends the request and refreshes the page
 * after the reply.
 */
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr int rewardSlots = 4;

/// Shows goods in the slots `prefix`1 to 4, hiding those without; a code of 0 or less leaves its slot empty.
void showRewards(Widget& cell, std::string_view prefix, const std::vector<Goods>& rewards) {
    for (int slot = 1; slot <= rewardSlots; ++slot) {
        Widget& holder = cell.widget(fmt::format("{}{}", prefix, slot));
        // The bound is tested before the element is read. Two goods, the second with code 0, leave
        // only slot 1 showing.
        const bool shown = slot <= std::ssize(rewards) && rewards[slot - 1].code > 0;
        holder.setVisible(shown);
        if (shown) ItemCell::in(holder).show(rewards[slot - 1]);
    }
}

/// Sends a purchase in diamonds, or offers recharging when the player has too few; then shows what it brought and
/// redraws the page.
void buyForDiamonds(ActivityPage& page, Int price, std::string_view message, const Value& content) {
    // Having exactly the price is enough. A price of 0 gets by with no diamonds at all, which lets
    // free rewards use this path.
    if (PlayerData.diamond < price) return StoreSales::btnCostLimit(ATTR_CODE::DIAMOND);
    page.send(message, content, [&page](const Value& reply) {
        SpecialEffects::showItemGot(reply["addItems"]);
        page.refresh();
    });
}

// ---- VIP discount

/// A good sold for diamonds at the player's VIP price.
struct DiscountRow {
    Int id = 0;
    Goods goods;
    std::string goodName;
    // `price` is the one before the discount, `disPrice` that of the player's level, and `left`
    // how often the good can still be bought.
    Int price = 0, disPrice = 0, left = 0;
};

namespace ActVIPDiscountData {

std::vector<DiscountRow> getDetail(Int show) {
    const Value& bought = getActData(show);
    std::vector<DiscountRow> rows;
    for (const auto& [key, row] : getActDetail(show).entries()) {
        const std::vector<Goods> goods = Goods::parseList(row["goods"]);
        // Only the first good of a row is sold; an empty list still gives a row, with a default
        // good.
        const Goods sold = goods.empty() ? Goods{} : goods.front();
        const Int limit = row["limitTimes"].toInt();
        // No entry means never bought: a limit of 3 leaves 3 without an entry, and 2 after one
        // purchase.
        const auto times = bought[key.toText()].optInt();
        rows.push_back({.id = key.toInt(),
                        .goods = sold,
                        .goodName = SQL::getItem(sold.code)["name"].toText(),
                        .price = row["price"].toInt(),
                        .disPrice = row["discountPrice"][std::to_string(PlayerData.vipLv)].toInt(),
                        .left = times ? limit - *times : limit});
    }
    return rows;
}

} // namespace ActVIPDiscountData

/// Goods for diamonds, cheaper at each VIP level, each a few times.
class ActVIPDiscount final : public ActivityPage {
    void controlRegister() override {
        onTap("btn_check", Sound::windowOpen, [this] { openPopup("ActVipDiscountPreview"); });
    }

    void noticeRegister() override {
        refreshOn({Notice::ACT_VIPWELFARE_UPDATEVIP_SUCCESS});
        refreshOnShowData();
    }

    void onEnter() override { enterWithCountdown(); }

    void refreshData() override { _rows = ActVIPDiscountData::getDetail(showId()); }

    void refreshUI() override {
        const Int vip = PlayerData.vipLv;
        label("lbl_vipLv").setText(vip);
        label("lbl_6").setText(L(111457, {vip, SQL::getVip(vip)["discountPrice"]}));
        fillList("lsv_list", _rows, [this](Widget& cell, const DiscountRow& row) { drawRow(cell, row); });
    }

    void drawRow(Widget& cell, const DiscountRow& row) {
        cell.label("lbl_name").setText(row.goodName);
        cell.label("lbl_costAgo").setText(row.price);
        cell.label("lbl_cost").setText(row.disPrice);
        cell.label("lbl_limit").setText(L(111350, {row.left}));
        ItemCell::in(cell.widget("img_bg_icon")).show(row.goods);
        cell.widget("img_sold").setVisible(row.left <= 0);
        cell.button("btn_buy").setVisible(row.left > 0);
        // The row is copied, since a refresh replaces `_rows`. The request carries ids and no
        // price; the price here serves the check on diamonds.
        onTap(cell.button("btn_buy"), "propGet", [this, row] {
            buyForDiamonds(*this, row.disPrice, "ActVIPDiscount_Buy", {{"actId", showId()}, {"id", row.id}});
        });
    }

    std::vector<DiscountRow> _rows;
};

/// The discount of every VIP level.
class ActVipDiscountPreview final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void initText() override { label("lbl_title").setText(L(111455)); }

    void refreshUI() override {
        // The row's place is printed as its VIP level, so the table must stand in order of level.
        fillList("scv_list_task", SQL::getVip().getAllData(), [](Widget& cell, const Row& vip, int level) {
            cell.label("fnt_name").setText(L(111456, {level, vip["discountPrice"]}));
        });
    }
};

// ---- VIP welfare

constexpr Int freeRow = 1, notFree = 2;
// Stands in the event's table where a level would, under the key "-1", and goes back to the server
// as the `vipIndex` of those offers.
constexpr Int maxExtendType = -1;

/// A reward of the VIP welfare.
struct WelfareRow {
    Int id = 0;
    Int minVipLv = 0;
    // The level whose reward this is, or -1 for an offer outside the levels. It goes into the
    // claim together with `typeIndex`.
    Int vipIndex = 0;
    // The number 1 or 2 for a level's free or paid reward, but the text of the key for an offer
    // outside the levels.
    Value typeIndex;
    Int cost = 0;
    std::vector<Goods> rewards;
    bool hadGot = false;
};

// A flag that is absent or false means not taken; whatever else is there counts as taken.
bool isTaken(const Value& flag) {
    return flag.isPresent() && flag != Value(false);
}

WelfareRow welfareRow(const Value& row, Int minVipLv, Int vipIndex, Value typeIndex, bool hadGot) {
    return {.id = row["id"].toInt(),
            .minVipLv = minVipLv,
            .vipIndex = vipIndex,
            .typeIndex = std::move(typeIndex),
            .cost = row["cost"].toInt(),
            .rewards = Goods::parseList(row["rewards"]),
            .hadGot = hadGot};
}

namespace ActVipWelfareData {

// Gives the rows in drawing order: this level's free and paid reward, the next level's free one,
// then the offers outside the levels. A level's reward that the table lacks is left out.
std::vector<WelfareRow> getActRewardsData(Int show) {
    const Value& detail = getActDetail(show);
    const Value& state = getActData(show);
    const Int vip = PlayerData.vipLv;
    std::vector<WelfareRow> rows;
    const Value& level = detail[std::to_string(vip)];
    for (const Int type : {freeRow, notFree}) {
        if (const Value& row = level[std::to_string(type)]; row.isPresent())
            rows.push_back(welfareRow(row, vip, vip, type, isTaken(state[type == freeRow ? "vipFree" : "vipBuy"])));
    }
    // At level 3 this is the free reward of level 4. It is marked as not taken, and since its
    // level is above the player's, the page gives it the button that leads to recharging. At the
    // highest level there is no such row.
    const Value& next = detail[std::to_string(vip + 1)][std::to_string(freeRow)];
    if (vip < SQL::getVip().maxId() && next.isPresent())
        rows.push_back(welfareRow(next, vip + 1, vip + 1, freeRow, false));
    for (const auto& [key, row] : detail[std::to_string(maxExtendType)].entries()) {
        // The offer under key 2 has its record in `extendBuy2`.
        const bool taken = isTaken(state["extendBuy" + key.toText()]);
        rows.push_back(welfareRow(row, row["minVipLv"].toInt(), maxExtendType, key.toText(), taken));
    }
    return rows;
}

/// The free gifts of every level from 0, then the paid ones in the same order, each with its level.
std::vector<std::pair<Int, Value>> getActRewardsPreViewData(Int show) {
    const Value& detail = getActDetail(show);
    std::vector<std::pair<Int, Value>> rows;
    for (const Int type : {freeRow, notFree}) {
        // Stops at the first level missing from the table. With levels 0 and 1 the rows are free
        // 0, free 1, paid 0, paid 1.
        for (Int level = 0; detail.has(std::to_string(level)); ++level)
            rows.emplace_back(level, detail[std::to_string(level)][std::to_string(type)]);
    }
    return rows;
}

} // namespace ActVipWelfareData

/// A free and a paid reward for the player's VIP level, a look at the next level's, and offers for high levels.
class ActVipWelfare final : public ActivityPage {
    void controlRegister() override {
        onTap("btn_reward", Sound::windowOpen, [this] { openPopup("ActVipWelfarePreview", {.param = showId()}); });
    }

    void noticeRegister() override {
        refreshOn({Notice::ACT_VIPWELFARE_UPDATEVIP_SUCCESS});
        refreshOnShowData();
    }

    void onEnter() override {
        refresh();
        showTitle("img_actname");
    }

    void refreshData() override { _rows = ActVipWelfareData::getActRewardsData(showId()); }

    void refreshUI() override {
        fillList("lsv_list", _rows, [this](Widget& cell, const WelfareRow& row) { drawRow(cell, row); });
    }

    void drawRow(Widget& cell, const WelfareRow& row) {
        showRewards(cell, "item_bg", row.rewards);
        cell.label("lbl_lv_des").setText(L(111423, {row.minVipLv}));
        // All are hidden before one is chosen, so a cell drawn again keeps no control from an
        // earlier row.
        for (const char* control : {"btn_get", "btn_Go", "img_got", "btn_buy"}) cell.widget(control).setVisible(false);
        // The order of the tests matters: taken comes before the level and the level before the
        // price, so a claim button appears only for an untaken reward within the player's level.
        if (row.hadGot) return void(cell.widget("img_got").setVisible(true));
        if (row.minVipLv > PlayerData.vipLv) {
            cell.button("btn_Go").setVisible(true);
            return onTap(cell.button("btn_Go"), "propGet", [this] { open("Recharge"); });
        }
        Button& claim = cell.button(row.cost == 0 ? "btn_get" : "btn_buy");
        claim.setVisible(true);
        cell.label("lbl_cost").setText(row.cost);
        onTap(claim, "propGet", [this, row] {
            buyForDiamonds(
                *this, row.cost, "ActVipWelfare_GetRewards",
                {{"typeIndex", row.typeIndex}, {"vipIndex", row.vipIndex}, {"actId", showId()}, {"id", row.id}});
        });
    }

    std::vector<WelfareRow> _rows;
};

/// The free and the paid reward of every VIP level: all the free ones first.
class ActVipWelfarePreview final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void initText() override { label("lbl_title").setText(L(111424)); }

    void refreshUI() override {
        const auto rows = ActVipWelfareData::getActRewardsPreViewData(_param.toInt());
        fillList("scv_list_task", rows, [](Widget& cell, const std::pair<Int, Value>& row) {
            const auto& [level, reward] = row;
            // The title goes by the cost, not by the type the row was read under.
            cell.label("fnt_name").setText(L(reward["cost"].toInt() == 0 ? 111425 : 111426, {level}));
            showRewards(cell, "img_reward_", Goods::parseList(reward["rewards"]));
        });
    }
};

const ScreenEntry<ActVIPDiscount> discount{"ActVIPDiscount", {.layout = "Act_VIPDiscount"}};
// The names of the two popups must match those the pages pass to openPopup.
const ScreenEntry<ActVipDiscountPreview> discountPreview{"ActVipDiscountPreview",
                                                         {.layout = "Act_VIPDiscountLevels", .popup = true}};
const ScreenEntry<ActVipWelfare> welfare{"ActVipWelfare", {.layout = "Act_VIPWelfare"}};
const ScreenEntry<ActVipWelfarePreview> welfarePreview{"ActVipWelfarePreview",
                                                       {.layout = "Act_VIPWelfareReward", .popup = true}};

} // namespace
} // namespace sortie
