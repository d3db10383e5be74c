/*
 * Fills a list with the diamond packs and starts a purchase when one is touched. A touch only
 * hands the pack's row to TaskCodeHelp::recharge; the diamonds are announced later by a delivery
 * hook that stands outside the screen. The success notice redraws the list, so that the
 * first-purchase badges follow the log.
 */
#include "app/data/Codes.h"
#include "app/data/RechargeData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/protocol/RechargeProtocol.h"
#include "app/view/Pay/PriceTag.h"
#include "app/view/VIP/VipViews.h"

namespace sortie {
namespace {

/// Sells diamonds for money, under the player's progress towards the next VIP level.
class Recharge final : public Screen {
    void initWidget() override { VipViews::addBadgeGlow(*this); }

    void controlRegister() override {
        onTap("btn_recharge", Sound::windowOpen, [this] { open("VipInfo"); });
    }

    void noticeRegister() override { refreshOn({Notice::RECHARGE_SUCCESS}); }

    void refreshUI() override {
        const Rows packs = SQL::getRechargeBySubtype(static_cast<Int>(DeliveryStep::diamonds));
        // The handler keeps its own copy of the rows, since packs is local to this call and the
        // touch comes later.
        fillList("lsv_recharge", packs, reloadRechargeCell).onCellTouched([packs](Widget&, int index) {
            Music::playEffect(Sound::baseButton);
            TaskCodeHelp::recharge(packs[index]);
        });
        VipViews::refreshVipInfo(*this);
    }

    static void reloadRechargeCell(Widget& cell, const Row& pack) {
        const bool isFirst = !RechargeData.rechargeLog.has(pack["productId"].toText());
        const Int diamonds = pack["diamond"].toInt();
        // A product not yet in the log shows its diamonds again on top of the fixed bonus: 100
        // diamonds with a bonus of 20 show 120 extra the first time and 20 afterwards. Without a
        // bonus the later sum is 0, and the panel is hidden.
        const Int extra = pack["extDiam"].toInt() + (isFirst ? diamonds : 0);
        cell.label("lbl_name").setText(pack["name"].toText());
        cell.image("img_icon").setPicture(Asset::getChargeIcon(pack["picture"]));
        cell.label("lbl_diamond").setText(diamonds);
        cell.label("lbl_price").setText(PriceTag::of(pack));
        cell.widget("pnl_extra").setVisible(extra > 0);
        cell.label("lbl_extra").setText(extra);
        cell.widget("Image_20").setVisible(isFirst);
    }
};

const ScreenEntry<Recharge> entry{
    "Recharge",
    {.layout = "Recharge_1", .banner = true, .noBannerAni = true, .footer = false, .background = Background::common}};

/// The screen, if it is open, follows with its badges on the "RECHARGE_SUCCESS" that ends the delivery.
void refreshDoubleIcon(const Value& delivery) {
    SpecialEffects::showItemGot(std::vector<Goods>{{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, delivery["gotDiam"].toInt()}});
}

const DeliveryHook packDelivered{DeliveryStep::diamonds, refreshDoubleIcon};

} // namespace
} // namespace sortie
