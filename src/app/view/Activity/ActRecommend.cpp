/*
 * Sells one pack chosen by the player's level and previews the next one. refreshData picks _offer
 * and follows its nextId to _next; refreshUI fills the popup from these two rows, and isBought
 * decides between the buy button and the bought mark. After a purchase the rows are picked anew
 * before the popup decides whether to close.
 */
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/network/Reports.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// The pack offered at the player's level for diamonds, bought once, with a look at the offer of the next level.
class ActRecommend final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_buy", "propGet", [this] { buy(); });
    }

    void onEnter() override {
        refresh();
        // The level is appended to the 6 as text, so level 12 reports as 612.
        G_PIVOTAL_REPORT(fmt::format("6{}", PlayerData.lv), fmt::format("等级推荐购买{}", PlayerData.lv));
    }

    void refreshData() override {
        _offer = SQL::getActRecommendByLevel(PlayerData.lv);
        // A level without a row of its own falls back to the last row of the table; with an empty
        // table _offer stays empty.
        if (!_offer) {
            const Rows all = SQL::getActRecommend().getAllData();
            if (!all.empty()) _offer = all.back();
        }
        _next = SQL::getActRecommend(_offer["nextId"]);
    }

    void refreshUI() override {
        widget("pnl_next").setVisible(bool(_next));
        if (_next) {
            ItemCell::in(widget("pnl_nextItem")).show(Goods::from(_next["goods"]), {.tappable = false});
            label("lbl_nextLv").setText(L(26018) + _next["lv"].toText());
        }
        ItemCell::in(widget("pnl_item")).show(Goods::from(_offer["goods"]));
        label("lbl_original").setText(_offer["original_price"].toText());
        label("lbl_cost").setText(_offer["buyCost"].toText());
        const bool bought = isBought();
        button("btn_buy").setVisible(!bought);
        widget("img_bought").setVisible(bought);
    }

    bool isBought() const { return ActivityData.actRecommend.has(_offer.id()); }

    void buy() {
        // Taken before the request, as _offer may have moved to another level's row by the time
        // the reply arrives.
        const Goods goods = Goods::from(_offer["goods"]);
        send("Activity_ActRecommend", {{"code", _offer.id()}}, [this, goods] {
            SpecialEffects::showItemGot(std::vector{goods});
            refresh();
            // Asked after the refresh, so it concerns the offer of the level the player has now:
            // if that is a different pack, not yet bought, the popup stays open.
            if (isBought()) close();
            Global::UIPushNotice(Notice::ACTRECOMMEND_REWARDS_GET);
        });
    }

    Row _offer, _next;
};

const ScreenEntry<ActRecommend> entry{"ActRecommend", {.layout = "Act_recommend", .popup = true}};

} // namespace
} // namespace sortie
