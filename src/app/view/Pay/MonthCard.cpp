#include "app/controller/ActivityController.h"
#include "app/controller/DailyActController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/protocol/RechargeProtocol.h"
#include "app/view/Pay/PriceTag.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 6, cardDays = 30;

/// A card's panel and its state, in the order of the recharge table.
struct Card {
    std::string_view panel;
    Int RechargeState::*buyTime;
    Int RechargeState::*todayGot;
};
constexpr Card cards[] = {
    {"pnl_monthCard", &RechargeState::monthCardBuyTime, &RechargeState::monthCardTodayGot},
    {"pnl_superCard", &RechargeState::superMonthCardBuyTime, &RechargeState::superMonthCardTodayGot},
};

/// The days left, today included.
Int getMonthDay(Int buyTime) {
    return cardDays + 1 - DailyActController::getOpenSerDays(buyTime, PlayerData.KAV_SERVER_TIME);
}

bool hasRunOut(const Card& card) {
    return RechargeData.*card.buyTime != 0 && getMonthDay(RechargeData.*card.buyTime) <= 0;
}

void showTips(Int diamonds) {
    SpecialEffects::showItemGot(std::vector<Goods>{{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, diamonds}});
}

/// Sells the two cards that pay diamonds every day, and hands those out.
class MonthCard final : public Screen {
    void controlRegister() override { bindHelp("btn_help", Sound::windowClose, L(110150), helpRow); }

    // The day's refresh brings the new day's claims and ends a card that has run out. It is heard here too, so that a
    // page left beneath its rules or another screen is not kept on yesterday's days.
    void noticeRegister() override {
        for (const std::string_view notice : {Notice::RECHARGE_BUY, Notice::NEW_DAY})
            on(notice, [this] { refreshUI(); });
    }

    void onEnter() override {
        _isDoubled = ActivityController::isDoubled(TYPE_DOUBLE_GAIN::MONTHCARD);
        if (std::ranges::any_of(cards, hasRunOut))
            send("Recharge_GetMonthCardInfo", Value::map(), [this] { refreshUI(); });
        else
            refreshUI();
    }

    void refreshUI() override {
        const Rows products = SQL::getRechargeBySubtype(static_cast<Int>(DeliveryStep::monthCard));
        for (std::size_t index = 0; index < std::min(std::size(cards), products.size()); ++index)
            drawCard(cards[index], products[index]);
    }

    void drawCard(const Card& card, const Row& product) {
        Widget& panel = widget(card.panel);
        const Int buyTime = RechargeData.*card.buyTime;
        const bool isRunning = buyTime != 0;
        panel.widget("img_double").setVisible(_isDoubled);
        panel.label("lbl_tip").setText(L(110191, {product["extDiam"]}));
        panel.label("lbl_now").setText(L(111502, {product["diamond"]}));
        panel.widget("img_groom").setVisible(!isRunning);
        panel.widget("img_got").setVisible(isRunning);
        panel.label("lbl_leftDay").setText(L(100102, {getMonthDay(buyTime)})).setVisible(isRunning);
        panel.button("btn_buy").setText(PriceTag::of(product)).setVisible(!isRunning);
        panel.button("btn_get").setVisible(isRunning && RechargeData.*card.todayGot == 0);
        onTap(panel.button("btn_buy"), [product] { TaskCodeHelp::recharge(product); });
        onTap(panel.button("btn_get"), [this, product] { claim(product); });
    }

    void claim(const Row& product) {
        send("Recharge_Get", {{"code", product.id()}}, [this, product] {
            showTips(product["extDiam"].toInt() * (_isDoubled ? 2 : 1));
            refreshUI();
        });
    }

    bool _isDoubled = false;
};

const ScreenEntry<MonthCard> entry{
    "MonthCard",
    {.layout = "monthcard", .banner = true, .noBannerAni = true, .footer = false, .background = Background::common}};
const DeliveryHook cardDelivered{DeliveryStep::monthCard,
                                 [](const Value& delivery) { showTips(delivery["gotDiam"].toInt()); }};

} // namespace
} // namespace sortie
