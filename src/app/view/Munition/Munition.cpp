/*
 * Shows the player's standing in the supply war and three opponents, and leads to fights,
 * purchases and the side screens. refreshData() copies the state from MunitionData into members
 * and refreshUI() draws from those copies. Rank and camp stay outside that cycle: onEnter() sets
 * both, and the rank can later be replaced by a notice. Smaller notices patch a single label
 * without a rebuild. Two store rows, found by position, supply the purchase of fights and the paid
 * refresh of opponents.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/MunitionController.h"
#include "app/controller/RobController.h"
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/MunitionData.h"
#include "app/data/StoreData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Buy/Purchase.h"

namespace sortie {
namespace {

constexpr Int helpRow = 3;
constexpr Int storeLocation = 2;
// Slots count from 1, both in the widget names and in the keys of _fighters.
constexpr Int slots = 3;
/// The buy way of the supply coins.
constexpr Int buyWayMunition = 12;

/// The supply war's own purchases: extra fights first, then the opponent refresh.
std::optional<StoreRow> serviceRow(std::size_t position) {
    const auto rows = StoreController::getItemFromTempByLocation(STORE_TYPE::JXSD, storeLocation);
    // A store list that is too short gives no row, and the callers then leave out the price or the
    // action.
    if (position >= rows.size()) return std::nullopt;
    return rows[position];
}

std::string coinIcon() {
    return Asset::getMoneyIconByType(buyWayMunition);
}

/// The supply war's main screen: the camp and standing, three opponents with their coins, and the ways on.
class Munition final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110320), helpRow);
        // The parameters are built at the tap, so they carry _info as of the last refresh, not as
        // of the time of binding.
        onTap("btn_reward", Sound::windowOpen, [this] {
            open("MunitionReward", {.param = {{"winTimes", _info.winTimes}, {"warTimes", _info.warTimes}}});
        });
        onTap("btn_rank", Sound::windowOpen, [this] {
            open("MunitionRank", {.param = {{"myRank", _myRank}, {"myScore", _info.score}}});
        });
        onTap("btn_store", Sound::windowOpen, [this] { open("ShopsLead", {.param = "MunitionStore"}); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
        onTap("btn_record", Sound::windowOpen, [this] { btnRecord(); });
        onTap("btn_buy", Sound::baseButton, [this] { btnBuy(); });
        onTap("btn_refresh", Sound::baseButton, [this] { btnRefresh(); });
        for (Int slot = 1; slot <= slots; ++slot)
            onTap(fighterCell(slot).button("btn_fight"), Sound::baseButton, [this, slot] { btnFight(slot); });
    }

    void noticeRegister() override {
        refreshOn({Notice::MUNITION_FIGHT_SUCCESS});
        // Only the label changes here; _coin keeps its copied value until the next refreshData().
        on(Notice::MUNITION_STORE_SUCCESS, [this] { label("lbl_coin").setText(MunitionData.munitionCoin); });
        on(Notice::MUNITION_RANK_REFRESH, [this](const Value& payload) {
            // The new rank comes with the notice and is stored, so that later redraws show it too.
            // MunitionRank pushes it after loading the list of the player's own camp.
            _myRank = payload["myRank"].toInt();
            showRank();
        });
        on(Notice::UPDATE_HOMECITY_INFO,
           [this] { label("lbl_fights").setText(L(1235, {MunitionData.munitionFightTimes})); });
    }

    void onEnter() override {
        // Rank and camp must be set before refresh(), since the drawing reads both and
        // refreshData() fills neither.
        _myRank = _param["myRank"].toInt();
        _camp = MunitionData.munitionCamp;
        refresh();
    }

    void addGuide() override {
        addStepUI("Btn_fight", fighterCell(1).button("btn_fight"));
        GuideManager::checkShow("Munition");
    }

    void checkUIHint() override { RedPoint::hint(button("btn_reward"), RobController::checkMunitionRewardHint()); }

    void refreshData() override {
        _refreshTimes = MunitionData.munitionRefreshTimes;
        _fightTimes = MunitionData.munitionFightTimes;
        _coin = MunitionData.munitionCoin;
        _fighters = MunitionData.munitionFighters;
        _info = MunitionData.munitionInfo;
    }

    void refreshUI() override {
        label("lbl_fights").setText(L(1235, {_fightTimes}));
        // The two panels exclude each other: with 1 free refresh left the free panel shows, with 0
        // the price takes its place.
        widget("pnl_free").setVisible(_refreshTimes > 0);
        widget("pnl_price").setVisible(_refreshTimes < 1);
        label("lbl_free").setText(L(110324, {_refreshTimes}));
        if (const auto row = serviceRow(1)) label("lbl_price").setText(refreshPrice(*row));

        const MunitionCamp camp = MunitionController::getCamp(_camp);
        image("img_flag").setPicture(Asset::getMunitionCampImage(camp.flag));
        label("lbl_camp").setText(L(110375, {L(camp.nameText)}));
        label("lbl_campDes").setText(L(110376, {L(camp.descriptionText)}));
        showRank();
        label("lbl_score").setText(_info.score);
        image("img_coin").setPicture(coinIcon());
        label("lbl_coin").setText(_coin);
        label("lbl_streak").setText(_info.streakCurr);
        for (Int slot = 1; slot <= slots; ++slot) drawFighter(slot);
    }

    // The counts of past purchases go into the cost, so the price has to be worked out again on
    // each redraw.
    static Int refreshPrice(const StoreRow& row) {
        return StoreController::getCost(StoreData.storeBuyTimes, row.buyNum, row);
    }

    void showRank() {
        const std::string campName = L(MunitionController::getCamp(_camp).nameText);
        // Rank 0 stands for having no rank and shows a text instead. Both branches are wrapped in
        // Value because a conditional expression needs one common type.
        label("lbl_rank").setText(L(110215, {_myRank == 0 ? Value(L(10008)) : Value(_myRank), campName}));
    }

    void drawFighter(Int slot) {
        Widget& cell = fighterCell(slot);
        const auto found = _fighters.find(slot);
        // The visibility is set before the early return, so a slot that has lost its opponent is
        // hidden instead of keeping the old one on view.
        cell.setVisible(found != _fighters.end());
        if (found == _fighters.end()) return;
        const MunitionFighter& fighter = found->second;
        cell.image("img_head").setPicture(Asset::getRoleHead(fighter.image));
        cell.label("lbl_name").setText(PlayerText::name(fighter.name));
        cell.label("lbl_force").setText(fighter.force);
        cell.image("img_coin").setPicture(coinIcon());
        // The figure is derived from the opponent's force alone.
        cell.label("lbl_coins").setText(MunitionController::estimateCoins(fighter.force));
        cell.widget("img_win").setVisible(fighter.isFighted == MunitionFighter::WON);
        cell.widget("img_lose").setVisible(fighter.isFighted == MunitionFighter::LOST);
        // Turning touches on again undoes the lock that btnFight() sets; without it a slot not yet
        // fought would stay dead after a redraw.
        cell.button("btn_fight").setVisible(fighter.isFighted == MunitionFighter::NOT_FOUGHT).setTouchEnabled(true);
    }

    // Slot 2 gives "pnl_fighter2".
    Widget& fighterCell(Int slot) { return widget(fmt::format("pnl_fighter{}", slot)); }

    // ---- Buttons

    void btnFight(Int slot) {
        const auto found = _fighters.find(slot);
        if (found == _fighters.end()) return;
        if (found->second.isFighted != MunitionFighter::NOT_FOUGHT) return void(Message::show(L(110318)));
        // The fights left are read live: a purchase since the last rebuild counts.
        if (MunitionData.munitionFightTimes <= 0) return btnBuy();
        // One fight a press: the button takes touches again only when the screen is drawn anew, also after a refusal.
        fighterCell(slot).button("btn_fight").setTouchEnabled(false);
        // The battle is told only the slot number, so the opponents on view must match those held
        // for the slots.
        BattleManager.enterMunitionFight(slot);
    }

    // Reached from its own button and from btnFight() when no fights are left. Without a store row
    // nothing opens.
    void btnBuy() {
        if (const auto row = serviceRow(0)) open("BuyTimes", {.data = Purchase{*row}});
    }

    void btnRefresh() {
        const auto row = serviceRow(1);
        if (!row) return;
        // Lost on the way back, the draw may have been made: the opponents on offer are read anew, so that no fight
        // goes to one who is not shown.
        send(
            "Munition_Refresh", {{"code", row->code}}, [this] { refresh(); },
            [this](const Value& refusal) {
                // A refusal that is present is an answer, so the opponents on view still stand. An
                // absent one means that no answer came, and only then is the state fetched again.
                if (!refusal.isPresent()) send("Munition_GetInfo", Value::map(), [this] { refresh(); });
            });
    }

    void btnRecord() {
        // The report is fetched on each tap, and the screen opens only once the reply is there to
        // be passed on.
        send("Munition_GetReport", Value::map(), [this](const Value& reply) {
            open("MunitionReport", {.param = {{"munitionReport", reply["munitionReport"]}}});
        });
    }

    Int _myRank = 0;
    Int _camp = 0;
    Int _refreshTimes = 0, _fightTimes = 0, _coin = 0;
    // Keyed by slot; a slot may be absent, so look it up with find(), as operator[] would insert
    // an empty opponent.
    std::map<Int, MunitionFighter> _fighters;
    MunitionInfo _info;
};

const ScreenEntry<Munition> entry{
    "Munition", {.layout = "Materiel", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
