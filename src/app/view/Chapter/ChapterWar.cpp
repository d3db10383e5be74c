/*
 * Shows a single wave or elite stage and starts fights, sweeps and resets on it. The stage is
 * looked up by its code each time it is needed, while its costs and limits are kept as a snapshot
 * in _terms that each refresh renews. Fights and sweeps first pass getBtnSkip, which refreshes
 * that snapshot and offers fights or oil if either is short. A sweep or reset goes to the server
 * and the panel refreshes on the reply, while a fight closes the panel.
 */
#include "app/controller/BagController.h"
#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace sortie {
namespace {

constexpr std::size_t DROPS_SHOWN = 4;

/// The panel of one wave or elite stage: what it costs and gives, and the ways to fight it. `_param` is
/// {`chapterType`, `code`}; `_extparam` is the drop goal, if the player is after one.
class ChapterWar final : public Screen {
    void initWidget() override {
        // What is filled in here stays the same while the panel is open. Whatever a fight, a sweep
        // or a new day can change belongs in refreshUI.
        const Row row = stage().row;
        label("lbl_title").setText(F(row[stage().isElite() ? "sectionName" : "waveName"]));
        label("lbl_description").setText(F(row["waveDescription"]));
        label("lbl_enemy").setText(F(row["teamName"]));
        image("img_section").setPicture(WarController::getChapterSectionImg(row["sectionImageOpen"].toText()));
        const std::vector<Int>& drops = stage().dropsShow;
        for (std::size_t slot = 0; slot < DROPS_SHOWN; ++slot) {
            Widget& holder = widget(fmt::format("pnl_drop{}", slot + 1));
            // Spare holders are hidden and surplus drops left out: with 2 drops, pnl_drop3 and
            // pnl_drop4 disappear, and a fifth drop would not be shown.
            holder.setVisible(slot < drops.size());
            if (holder.visible()) ItemCell::in(holder).show({.code = drops[slot]});
        }
    }

    void controlRegister() override {
        onTap("btn_conquer", [this] { btnConquer(); });
        onTap("btn_sweepOne", [this] { btnSweep(false); });
        onTap("btn_sweepTen", [this] { btnSweep(true); });
        onTap("btn_autoFight", [this] { btnAutoFight(); });
        onTap("btn_formation", Sound::windowOpen, [this] { btnFormation(); });
        onTap("btn_tactics", Sound::windowOpen, PlaneMain::btnTactic);
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void noticeRegister() override { refreshOn({Notice::UPDATE_CHAPTER_INFO}); }
    void addGuide() override { addStepUI("BtnConquer", "btn_conquer"); }

    const StageRecord& stage() const {
        return WarController::getStage(_param["chapterType"].toText(), _param["code"].toInt());
    }

    // ---- Drawing

    void refreshData() override { _terms = ChapterController::termsOf(stage()); }

    void refreshUI() override {
        // With no fights left only the texts change. The button stays in place, and tapping it
        // leads to the offer of a reset.
        const bool hasFights = _terms.fightsLeft > 0;
        label("lbl_oil").setText(_terms.oilCost);
        label("lbl_exp").setText(_terms.exp);
        label("lbl_gold").setText(_terms.gold);
        setMarkup("lbl_times", L(hasFights ? 17020 : 17018, {_terms.fightsLeft, _terms.timesPerDay}));
        label("lbl_noPass").setText(L(111341, {WarData.curPercent.value_or(0)})).setVisible(!_terms.isPassed);
        for (Int star = 1; star <= WarState::WAVE_STAR_MAX; ++star) {
            // A star counts as won up to curStar: at 2, images 1 and 2 show as won and any later
            // one does not.
            image(fmt::format("img_star{}", star))
                .setPicture(WarController::getStarImg(stage().chapterType, star <= stage().curStar));
        }
        refreshFirstPassReward();
        button("btn_sweepOne").setVisible(canSweep());
        button("btn_sweepTen").setText(L(17005, {_terms.sweepCount})).setVisible(canSweep());
        button("btn_conquer").setText(L(hasFights ? 17013 : 17014));
    }

    void refreshFirstPassReward() {
        const std::vector<Goods> goods = Goods::parseList(stage().row["firstPassDrops"]);
        // The reward shows only until the stage has its first star. The check for an empty list
        // also guards goods.front below, and only the first item of the list is shown.
        const bool isWaiting = !goods.empty() && stage().curStar == 0;
        widget("pnl_firstPass").setVisible(isWaiting);
        if (isWaiting) ItemCell::in(widget("pnl_firstPassItem")).show(goods.front());
    }

    bool canSweep() const { return stage().curStar == WarState::WAVE_STAR_MAX; }

    // ---- Fighting

    /// Whether the player has to buy fights or oil first, in which case that is offered.
    bool getBtnSkip() {
        // Oil recovers, and the day may turn, while the panel is open.
        refresh();
        // Fights are checked before oil, so a player short of both is offered the reset first. Oil
        // equal to the cost is enough: 12 held for a cost of 12 passes.
        if (_terms.fightsLeft <= 0)
            btnReset();
        else if (PlayerData.oil < _terms.oilCost)
            WarController::showSpecialErrorTips(WarState::WAR_LACK_OIL);
        else
            return false;
        return true;
    }

    void btnConquer() {
        // The flag may have just been set by btnAutoFight, so it is taken back when no fight can
        // follow.
        if (getBtnSkip()) return WarController::setAutoFight(false);
        if (stage().isElite()) return fight();
        // Only normal waves go through the dialogue check. The fight waits in its callback, and
        // whileAlive drops it if the panel has gone by then.
        WarController::checkDialogue(whileAlive([this] { fight(); }), 0, stage().code, WarState::TALK_OPEN_METHOD_1);
    }

    void fight() {
        // The stage is found through _param, so it is entered before the panel closes.
        ChapterController::enterStage(stage());
        close();
        if (!GuideManager::lvLimit(GuideManager::currentId() + 1)) GuideManager::count();
    }

    void btnAutoFight() {
        if (!Unlock::isAutoFightNormal(true)) return;
        // The flag has to be set before btnConquer, which clears it again if fights or oil are
        // lacking.
        WarController::setAutoFight(true);
        btnConquer();
    }

    void btnFormation() {
        // The enemy comes from the integers in the monster text. The callback goes through
        // btnConquer, so fights and oil are checked again when the player attacks from there.
        open("Formation", {.param = Value::listOf(Strings::splitInts(stage().row["monster"].toText())),
                           .callback = [this] { btnConquer(); }});
    }

    // ---- Sweeping and resetting

    void btnSweep(bool isMany) {
        if (!canSweep()) {
            Message::show(L(17019));
            return;
        }
        // getBtnSkip comes first because it also refreshes _terms, from which the order below
        // takes its sweep count. The unlock of the larger sweep is asked about only once a fight
        // is affordable.
        if (getBtnSkip() || (isMany && !Unlock::isTenSweep())) return;
        // A sweep plays no battle, so the order states the result itself: a win with the stars
        // already held.
        const Value order{{"code", stage().code},
                          {"times", isMany ? _terms.sweepCount : 1},
                          {"isWin", WarState::FIGHT_RESULT_WIN},
                          {"star", stage().curStar}};
        const bool isElite = stage().isElite();
        // The goal is worked out as the callback is made, before the request goes out, so its
        // curNum is the number held before this sweep's rewards.
        send(isElite ? "War_DungeonStart" : "War_InstanceStart", order,
             [this, isElite, goal = dropGoal()](const Value& reply) {
                 (isElite ? WarController::updateDungeonFightTimes
                          : WarController::updateInstanceFightTimes)(stage().code, reply["curCodeFightTimes"].optInt());
                 // The new fight count is stored just before this, so the refresh already shows
                 // what is left when the rewards open on top.
                 refresh();
                 open("SweepAll", {.param = {{"rewardList", reply["rewardList"]}}, .extparam = goal});
             });
    }

    /// The goal, if it is this stage's. Its count is read afresh, so that one sweep goes on where the last left off.
    Value dropGoal() const {
        // Without a goal the optional is empty and differs from every code, so this also covers a
        // panel opened with no goal.
        if (_extparam["chapterCode"].optInt() != stage().code) return {};
        // The count is set on a copy, and _extparam keeps the goal as the opener passed it.
        Value goal = _extparam;
        const Int code = goal["dropId"].toInt();
        const Row item = BagController::getItemRecordFromAllTblByCodeType(code).row;
        return goal.set("curNum", BagController::getItemNumInBagData(code, item["type"].toInt()));
    }

    void btnReset() {
        // An absent price means that no reset can be bought now. The player is pointed to the
        // Recharge screen instead, and the code below may rely on the price being there.
        if (!_terms.resetPrice) {
            alert({.alertType = AlertType::TWO,
                   .alertTitle = L(17010),
                   .alertContent = L(111147),
                   .markup = true,
                   .yesBtnTitle = L(3015),
                   .yesCallback = [this] { open("Recharge"); }});
            return;
        }
        const std::string offer =
            L(17012, {*_terms.resetPrice, _terms.timesPerDay, _terms.resetsUsed, _terms.resetsAllowed});
        confirm(L(17010), offer, [this] {
            // A new day may have brought the fights back while the offer stood: then there is nothing to buy.
            refresh();
            if (_terms.fightsLeft > 0) return;
            // The reply only refreshes the panel. No fight starts by itself, so the player has to
            // tap again.
            send(stage().isElite() ? "War_DungeonReset" : "War_InstanceReset", {{"code", stage().code}},
                 [this] { refresh(); });
        });
    }

    // These are the terms as of the last refresh. Code that spends something should go through
    // getBtnSkip or refresh first, since time alone can change them.
    ChapterController::StageTerms _terms;
};

// Normal waves use this layout too, so a change made to it for elite stages shows on both.
const ScreenEntry<ChapterWar> entry{"ChapterWar", {.layout = "ChapterEliteInfo", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
