/*
 * Two popups sell the goods of one store: the first lists all its rows with a gauge beside each,
 * the second shows a single good picked by its place. Both take their rows from storeRows(), draw
 * them with showGood() and buy by sending the row's code with "MiningWar_Crossbuy". When the reply
 * comes, both redraw themselves and push MININGWAR_REFRESHLABEL for the listeners outside. The
 * first asks before a purchase that would restore little; the second sends at once.
 */
#include "app/controller/EquipController.h"
#include "app/controller/MiningWarController.h"
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/MiningWarViews.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

using namespace MiningWarController;

constexpr Int actionPointsGood = 220002;
/// The goods type of what the store sells.
constexpr Int miningWarGoods = 22;
/// Below this much spent, a vitality good is nearly wasted, and the shop asks first.
constexpr Int nearlyFullBelow = 10;

std::vector<StoreRow> storeRows() {
    return StoreController::getItemFromTempByLocation(STORE_TYPE::CSSD, 0);
}

// The purchase counts are keyed by the row's code as text, hence the std::to_string. The maximum
// depends on the VIP level and is looked up on each draw.
std::string boughtToday(const StoreRow& row) {
    const Int bought = StoreData.storeBuyTimes[std::to_string(row.code)].toInt();
    return L(111328, {bought, StoreController::getMaxBuyTimes(row, PlayerData.vipLv)});
}

// The holder is a list cell in one popup and the whole screen in the other, so both layouts must
// carry these same widget names.
void showGood(Widget& holder, const StoreRow& row) {
    const Row item = SQL::getItem(row.goodCode);
    holder.label("lbl_name")
        .setText(row.goodName)
        .setTextColor(EquipController::getEquipMaterialColor(item["grade"].toInt()));
    holder.label("lbl_des").setText(item["description"].toText());
    holder.label("lbl_price").setText(row.price);
    holder.label("lbl_times").setText(boughtToday(row));
    // The goods are passed with an amount of 0, so the count text is replaced by an empty one.
    BagController::createItemCellByCode(holder.widget("pnl_item"), {row.goodCode, TOOL_TYPE::COST, 0},
                                        {.count = "", .tappable = false});
}

std::string actionPoints() {
    return L(111386, {calcAP(MiningWarData.AP, MiningWarData.lastAPTime).points});
}

/// The first field of the good's `extend`: the gauge that it restores.
std::string gaugeOf(const StoreRow& row) {
    // An `extend` of "aVP,20" would give "aVP".
    const std::vector<std::string> fields = Strings::split(SQL::getItem(row.goodCode)["extend"].toText(), ",");
    return fields.empty() ? "" : fields.front();
}

// aVP and dVP hold what has been spent, not what is left, while AP holds the points themselves.
// Any other gauge name falls through to AP.
Int storedGauge(std::string_view gauge) {
    return gauge == "aVP" ? MiningWarData.aVP : gauge == "dVP" ? MiningWarData.dVP : MiningWarData.AP;
}

/// The mining war's whole store, each good beside the gauge it restores.
class MiningWarShop final : public Screen {
    void refreshData() override { itemList = storeRows(); }

    void refreshUI() override {
        fillList("lsv_goods", itemList,
                 [this](Widget& cell, const StoreRow& row, int index) { showCell(cell, row, index); });
    }

    void showCell(Widget& cell, const StoreRow& row, int index) {
        showGood(cell, row);
        Label& value = cell.label("lbl_gaugeValue");
        if (row.goodCode == actionPointsGood) {
            // This is the text of actionPoints() with its number left blank, because the number
            // goes into a label of its own.
            cell.label("lbl_gauge").setText(L(111386, {""}));
            value.setText(calcAP(MiningWarData.AP, MiningWarData.lastAPTime).points).setTextColor(Colors::c_white);
        } else {
            // The cells stand in the rows' order: attack vitality first, then defence vitality.
            const bool attack = index == 0;
            const Int spent = attack ? calcAVP(MiningWarData.aVP, MiningWarData.lastATime)
                                     : calcDVP(MiningWarData.dVP, MiningWarData.lastDTime);
            cell.label("lbl_gauge").setText(L(attack ? 111401 : 111405));
            // The gauge counts what is spent, the label what is left: 30 spent reads "70%". The
            // colour below is chosen from the spent figure.
            value.setText(fmt::format("{}%", 100 - spent));
            setUiColor(spent, value, attack ? Vitality::attack : Vitality::defence);
        }
        // The row is captured by value, because a refresh replaces itemList and a reference into
        // it would dangle.
        onTap(cell.button("btn_buy"), Sound::windowOpen, [this, row] { btnBuy(row); });
    }

    void btnBuy(const StoreRow& row) {
        const std::string gauge = gaugeOf(row);
        // Goods for action points skip the question. For the others 9 spent asks first, while 10
        // spent buys at once.
        if (gauge != "AP" && storedGauge(gauge) < nearlyFullBelow)
            return void(alert({.alertType = AlertType::TWO,
                               .alertTitle = L(29032),
                               .alertContent = L(111398),
                               .yesCallback = [this, code = row.code] { buy(code); }}));
        buy(row.code);
    }

    // Reached straight from btnBuy() or from the "yes" of its question, so the request is written
    // once.
    void buy(Int code) {
        send("MiningWar_Crossbuy", {{"code", code}}, [this] {
            Global::UIPushNotice(Notice::MININGWAR_REFRESHLABEL);
            refresh();
        });
    }

    std::vector<StoreRow> itemList;
};

/// One good of the mining war's store, chosen by its place among the goods of that kind.
class MiningWarQuickBuy final : public Screen {
    void controlRegister() override {
        onTap("btn_buy", Sound::windowClose, [this] { btnBuy(); });
    }

    void refreshData() override {
        // A refresh after each purchase runs this again; without the clear the goods would be
        // appended a second time.
        itemList.clear();
        for (const StoreRow& row : storeRows())
            if (row.goodType == miningWarGoods) itemList.push_back(row);
    }

    void refreshUI() override {
        // The parameter counts from 1, so 1 picks index 0. A parameter of 0 gives -1, which the
        // cast turns into a huge value, so the one test below covers both ends.
        const auto index = static_cast<std::size_t>(_param.toInt() - 1);
        if (index >= itemList.size()) return;
        showGood(*this, itemList[index]);
        label("lbl_AP").setText(actionPoints());
    }

    void btnBuy() {
        const auto index = static_cast<std::size_t>(_param.toInt() - 1);
        // The button can be tapped even when refreshUI() found no good to draw, so the range is
        // tested here too.
        if (index >= itemList.size()) return;
        send("MiningWar_Crossbuy", {{"code", itemList[index].code}}, [this] {
            refresh();
            Global::UIPushNotice(Notice::MININGWAR_REFRESHLABEL);
        });
    }

    std::vector<StoreRow> itemList;
};

const ScreenEntry<MiningWarShop> shop{"MiningWarShop", {.layout = "MiningShop", .popup = true}};
const ScreenEntry<MiningWarQuickBuy> quickBuy{"MiningWarQuickBuy", {.layout = "MiningShopShortcut", .popup = true}};

} // namespace
} // namespace sortie
