/*
 * Decides how a gift from the bag is opened and how its contents or newly composed planes are
 * presented. A choose-one gift goes to a screen that sends the request itself, and other gifts are
 * sent from here. Both paths end in a notice on which the bag rereads its rows.
 */
#include "app/view/Bag/BagActions.h"

#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/network/Reports.h"

namespace sortie::BagActions {
namespace {

constexpr Int recommendedPlaneReport = 4;

/// The gift viewer's origin for a kind of choose-one gift.
std::optional<Int> viewerOrigin(Int giftType) {
    // These must stay equal to the constants of the same names in GiftSelectedUI.cpp, where 4
    // leads to the plane hall and 5 and 7 to the item cells.
    constexpr Int OPEN_FROM_4 = 4, OPEN_FROM_5 = 5, OPEN_FROM_7 = 7;
    switch (giftType) {
    case GIFT_TYPE::CHOOSE_PLANE_GOODS: return OPEN_FROM_4;
    case GIFT_TYPE::CHOOSE_EQUIPMENT: return OPEN_FROM_5;
    case GIFT_TYPE::CHOOSE_ITEM: return OPEN_FROM_7;
    default: return {};
    }
}

void showContents(Int giftType, const Value& items) {
    if (giftType == GIFT_TYPE::VOUCHER) return;
    if (giftType != GIFT_TYPE::REVEALED) return SpecialEffects::showItemGot(items);
    Dialogs::showDialog("GetPlane", {.param = {{"giftList", items}},
                                     .callback = [items] { SpecialEffects::showItemGot(items, {}, true); }});
}

} // namespace

void openGift(BagRow gift, Int count) {
    gift.num = count;
    const Int giftType = SQL::getGiftBag(gift.code)["type"].toInt();
    if (const std::optional<Int> origin = viewerOrigin(giftType)) {
        // `_type` 1 makes the viewer's OK button send "Bag_Use" with the `num` set above.
        Dialogs::showDialog("GiftSelectedUI",
                            {.param = {{"_type", 1}, {"_from", *origin}}, .extparam = gift.toValue()});
    } else if (giftType == GIFT_TYPE::CHOOSE_PLANE) {
        Dialogs::showDialog("GiftPlaneChoose", {.extparam = gift.toValue()});
    } else {
        Requests::send("Bag_Use", {{"index", 0}, {"id", gift.id}, {"num", count}}, [giftType](const Value& reply) {
            showContents(giftType, reply["addItems"]);
            Global::UIPushNotice(Notice::GIFT_USE_SUCCESS);
        });
    }
}

void showComposed(const BagRow& fragments, Int planes) {
    GuideManager::count(true);
    if (fragments.code == SQL::getNewPlayerPlanes(PlayerData.camp)["magicShop"].toInt())
        G_PIVOTAL_REPORT(recommendedPlaneReport, "合成推荐橙飞机");

    const bool isUav = fragments.type == TOOL_TYPE::UAVSP;
    const Goods made{fragments.record["planeCode"].toInt(), isUav ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE, 1};
    // The receipt lists one entry per plane, while the dialog takes one entry with a number: three
    // planes are three entries of 1 here and one entry of 3 there. For planes the notice waits
    // until the dialog calls back; UAVs have no dialog and get both at once.
    const auto showReceipt = [made, planes] {
        SpecialEffects::showItemGot(std::vector<Goods>(planes, made));
        Global::UIPushNotice(Notice::COMPOSE_PLANE_SUCCESS);
    };
    if (isUav) return showReceipt();
    const Value giftList = Value::list({Goods{made.code, made.type, planes}.toValue()});
    Dialogs::showDialog("GetPlane", {.param = {{"giftList", giftList}}, .callback = showReceipt});
}

} // namespace sortie::BagActions
