/*
 * Sells the materials that one piece of equipment still lacks for its next reform in a single
 * purchase. The dialog works from the QuickBuyOrder it was opened with: refreshData trims and
 * reprices the quote in it, refreshUI draws the piece, the offers and the total from that quote,
 * and btnBuy tests the total before buy() sends the request. Drawing and buying both read
 * whichever quote was stored last. The reply closes the dialog, shows the goods and notifies other
 * screens.
 */
#include "app/view/Buy/EquipQuickBuy.h"

#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/controller/StoreController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using Obstacle = MaterialQuote::Obstacle;
using EquipController::getEquipMaterialColor;

// Each obstacle returns its own text from inside the switch. Only `none` breaks out of it, to the
// shared line below that gives the missing amount beside the full need.
std::string statusOf(const MaterialQuote::Offer& offer) {
    switch (offer.obstacle) {
    case Obstacle::soldOut: return L(111355);
    case Obstacle::floorTooLow: return L(111356, {offer.limitOthers});
    case Obstacle::tooFewLeft: return L(111358);
    case Obstacle::notEnoughMoney: return L(111354);
    case Obstacle::none: break;
    }
    return L(111328, {offer.need.missing(), offer.need.num});
}

/// Buys, in one request, the materials that the next reform of a piece lacks.
class EquipQuickBuy final : public Screen {
    void controlRegister() override {
        onTap("btn_buy", Sound::windowOpen, [this] { btnBuy(); });
        onTap("btn_oilfield", Sound::windowOpen, [this] { goOilfield(); });
    }

    /// Prices again what is still missing, with the day's limits and the tech points now held: so it stays right
    /// through a new day, and a check that finds a lost purchase went through. Once nothing is missing, the purchase is
    /// done, and the dialog goes as it does after one.
    void refreshData() override {
        std::vector<MaterialQuote::Need> needs;
        for (const MaterialQuote::Offer& offer : quote().buyItems) {
            MaterialQuote::Need need = offer.need;
            // The quote keeps the count held when it was made, so the bag is asked again before
            // deciding whether the material is still missing.
            need.ownNum = BagController::getToolNumBuyCode(need.code);
            if (need.missing() > 0) needs.push_back(need);
        }
        // Returns before pricing, so MaterialQuote::of is not called here with an empty list.
        if (needs.empty()) {
            close();
            Global::UIPushNotice(Notice::DROPGUIDE_REFRESH);
            return;
        }
        // Assigned only after the loop is over, because quote() refers to the very object replaced
        // here.
        data<QuickBuyOrder>().quote = MaterialQuote::of(needs);
    }

    void refreshUI() override {
        showPiece(data<QuickBuyOrder>().equipData);
        // A new quote may hold fewer offers than the one drawn before, so all slots are hidden
        // first. With two offers, the loop below shows pnl_material1 and pnl_material2 again and
        // the rest stay hidden.
        for (int number = 1; number <= EquipController::materialsOfAReform; ++number)
            widget(fmt::format("pnl_material{}", number)).setVisible(false);
        int number = 0;
        for (const MaterialQuote::Offer& offer : quote().buyItems) {
            Widget& slot = widget(fmt::format("pnl_material{}", ++number));
            slot.setVisible(true);
            const Goods material{offer.need.code, TOOL_TYPE::EQCL, 0};
            ItemCell::in(slot.widget("pnl_item")).show(material);
            slot.label("lbl_material").setText(itemName(material));
            slot.label("lbl_status")
                .setText(statusOf(offer))
                .setTextColor(offer.obstacle == Obstacle::none ? Colors::white : Colors::c_red);
        }
        image("img_coin").setPicture(Asset::getMoneyIconByType(quote().buyWay));
        label("lbl_total").setText(std::to_string(quote().totalCoin));
        // Only the look follows the total here. btnBuy tests for a zero total itself and answers
        // the tap with a message.
        widget("btn_buy").setBright(quote().totalCoin > 0);
    }

    void showPiece(const Equipment& piece) {
        // Where there is no virtual info, the piece's own state decides the colour of its name and
        // level.
        const auto effective = EquipController::getEquipVirtualInfo(piece).value_or(EquipController::stateOf(piece));
        const Color color = getEquipMaterialColor(effective.grade);
        EquipController::createEquipCell(widget("pnl_equip"), piece);
        label("lbl_name").setText(SQL::getEquip(piece.code)["name"].toText()).setTextColor(color);
        label("lbl_lv").setText(fmt::format("+{}", piece.realTransLv)).setTextColor(color);
        const Row next = SQL::getEquipTransformProcess(piece.transformLv + 1);
        // When no row is found for transformLv + 1, the whole panel is hidden, so the texts set
        // below are not seen.
        widget("pnl_next").setVisible(bool(next));
        label("lbl_lv_next")
            .setText("+" + next["realLv"].toText())
            .setTextColor(getEquipMaterialColor(next["grade"].toInt()));
    }

    void btnBuy() {
        const bool isShort = PlayerData.techPoint < quote().totalCoin;
        if (isShort && StoreController::getDescriptionByType(quote().buyWay) == ATTR_CODE::DIAMOND)
            confirm(L(29032), L(10025), [this] { open("Recharge"); });
        else if (isShort)
            Message::show(L(111354));
        else if (quote().totalCoin == 0)
            Message::show(L(111357));
        else
            buy();
    }

    // Builds two parallel lists in which an index means the same material in both. If A lacks 3, B
    // is blocked and C lacks 2, the request carries the goods codes of A and C with the numbers 3
    // and 2. The request names materials by store goods code, while `bought` uses the item code,
    // which the reward display needs.
    void buy() {
        Value codes = Value::list(), counts = Value::list();
        std::vector<Goods> bought;
        for (const MaterialQuote::Offer& offer : quote().buyItems) {
            if (offer.obstacle != Obstacle::none) continue;
            codes.push(offer.goodsCode);
            counts.push(offer.need.missing());
            bought.push_back({offer.need.code, TOOL_TYPE::EQCL, offer.need.missing()});
        }
        // `bought` is captured by copy: buy() has returned by the time the reply comes, and a
        // refresh in between may have replaced the quote it was built from.
        send("Equip_QuickBuyExchange", {{"code", codes}, {"num", counts}}, [this, bought] {
            close();
            SpecialEffects::showItemGot(bought);
            Music::playEffect("storeBuy");
            Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
            Global::UIPushNotice(Notice::DROPGUIDE_REFRESH);
        });
    }

    void goOilfield() {
        open("oilfieldNew");
        close();
    }

    const MaterialQuote& quote() { return data<QuickBuyOrder>().quote; }
};

const ScreenEntry<EquipQuickBuy> entry{"EquipQuickBuy", {.layout = "QuickBuyEquip", .popup = true}};

} // namespace
} // namespace sortie
