/*
 * A popup that lets the player look at either gift tier and claim it or go on to recharging, with
 * one button serving both. Entering or tapping a tab sets _tier; refreshData then derives the
 * table row, the rewards and the two claim flags from it, and refreshUI and btnRecharge work from
 * those fields. So the data has to be refreshed after each change of _tier and before anything is
 * drawn.
 */
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr Int helpRow = 30;
constexpr Int defaultTier = 2;
constexpr int shownRewards = 3;

/// The gift for the first payment: two tiers by its amount, each claimed once.
class FirstRecharge final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_gift1", Sound::baseButton, [this] { btnGift(1); });
        onTap("btn_gift2", Sound::baseButton, [this] { btnGift(2); });
        onTap("btn_recharge", Sound::none, [this] { btnRecharge(); });
        bindHelp("btn_help", Sound::windowOpen, L(110196), helpRow);
    }

    void noticeRegister() override { refreshOn({Notice::RECHARGE_BUY}); }

    void onEnter() override {
        // Starts from the default on each entry, so it stands when no row's range holds the amount
        // paid.
        _tier = defaultTier;
        // A first payment of 6 lies in both ranges: the larger tier, the later row, wins.
        for (const Row& row : SQL::getRechargeReward().getAllData())
            if (row["bLimit"].toInt() <= RechargeData.firstPayAmount &&
                RechargeData.firstPayAmount <= row["tLimit"].toInt())
                _tier = row.id();
        refresh();
    }

    void refreshData() override {
        _row = SQL::getRechargeReward(_tier);
        _rewards = Goods::parseList(SQL::getGiftBag(_row["giftId"])["fixedDrops"]);
        const Int amount = RechargeData.firstPayAmount;
        _claimed = PlayerData.firstRechargeRewardList[std::to_string(_tier)].toInt() == 1;
        // Only the lower limit counts here, unlike on entry: a payment above a tier's range can
        // still claim that tier from its tab.
        _claims = !_claimed && amount >= _row["bLimit"].toInt();
    }

    void refreshUI() override {
        // Tiers count from 1 and tabs from 0, so tier 2 marks index 1.
        markTab({"btn_gift1", "btn_gift2"}, static_cast<int>(_tier - 1));
        label("lbl_diamond").setText(_row["equalDiamond"].toText());
        label("lbl_name").setText("\"" + _row["name"].toText() + "\"");
        label("lbl_des").setText(_row["des"].toText());
        for (int slot = 0; slot < shownRewards; ++slot) {
            Widget& holder = widget(fmt::format("pnl_item{}", slot + 1));
            holder.setVisible(slot < std::ssize(_rewards));
            if (slot < std::ssize(_rewards)) ItemCell::in(holder).show(_rewards[slot]);
        }
        image("img_icon").setPicture(itemIcon({.code = _row["giftId"].toInt(), .type = TOOL_TYPE::GIFT}));
        Button& action = button("btn_recharge");
        action.setText(L(_claimed ? 1408 : _claims ? 1403 : 110195));
        // Stays enabled while the payment is too small, because the tap then opens the recharge
        // screen.
        action.setEnabled(!_claimed);
    }

    void btnGift(Int tier) {
        _tier = tier;
        refresh();
    }

    void btnRecharge() {
        if (!_claims) {
            Music::playEffect(Sound::windowOpen);
            open("Recharge");
            return;
        }
        Music::playEffect(Sound::baseButton);
        // Copied now, since a tab tapped before the reply arrives makes refreshData replace _row.
        const Int gift = _row["giftId"].toInt();
        send("Recharge_GetReward", {{"index", _tier}}, [this, gift] {
            Global::UIPushNotice(Notice::FIRST_RECHARGE_REWARD_GET);
            btnClose();
            SpecialEffects::showItemGot(std::vector<Goods>{{.code = gift, .type = TOOL_TYPE::GIFT, .num = 1}});
        });
    }

    Int _tier = defaultTier;
    Row _row;
    std::vector<Goods> _rewards;
    bool _claimed = false;
    bool _claims = false;
};

const ScreenEntry<FirstRecharge> entry{"FirstRecharge", {.layout = "FirstRecharge", .popup = true}};

} // namespace
} // namespace sortie
