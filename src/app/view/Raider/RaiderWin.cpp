/*
 * Shows the result of a won fight and leads out of it. reEnter takes over the result and the mode,
 * fills the screen and starts the opening; the mode then decides rewards, score and level display.
 * Both ways to close meet in leave, which sends the taunt if there is one and goes on to
 * showCardRewardPanel: raids and PVP claim a card reward there, the other modes go through
 * returnToMode. The screen is kept alive between fights, so whatever belongs to one fight has to
 * be reset in reEnter.
 */
#include "app/battle/ResultModes.h"
#include "app/controller/ArenaController.h"
#include "app/controller/MaskWordController.h"
#include "app/controller/MunitionController.h"
#include "app/controller/VictoryRules.h"
#include "app/controller/WarController.h"
#include "app/data/ArenaData.h"
#include "app/data/BattlefieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/ResourceWarData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using enum RaiderWinMode;

constexpr std::string_view layoutName = "raider_win";
constexpr std::size_t mostRewardsShown = 4;
constexpr Int guildBossCoins = 50;
constexpr double openingDelay = .1, experienceDelay = 13. / 24, victoryEffectDelay = 12. / 24;
constexpr double secondsPerPercent = .01;

Goods currency(Int code, const Value& amount) {
    return {code, TOOL_TYPE::ATTR, amount.toInt()};
}

bool isBattlefieldEnemyBeaten(const Value& result) {
    const auto enemy = BattlefieldData.enemies.find(result["index"].toInt());
    // An index that is not among the enemies counts as not beaten.
    return enemy != BattlefieldData.enemies.end() && enemy->second.state == BattlefieldEnemy::BEATEN;
}

// Rewards come in display order, because showGains keeps the first four. An empty result hides the
// reward panel.
std::vector<Goods> rewardsOf(RaiderWinMode kind, const Value& result) {
    std::vector<Goods> rewards;
    switch (kind) {
    case RAIDER:
        // A raid's result is a list even for a single fight; the gold comes from entry 1, and the
        // fragment is added when one was taken.
        rewards = {currency(ATTR_CODE::GOLD, result["robResultList"][1]["gotGold"])};
        if (VictoryRules::tookFragment(result)) rewards.push_back({result["itemCode"].toInt(), TOOL_TYPE::ZBSP, 1});
        return rewards;
    case PVP:
        return {currency(ATTR_CODE::GOLD, result["gotGold"]), currency(ATTR_CODE::EXPLOIT, result["gotExploit"]),
                currency(ATTR_CODE::ARENA_COIN, result["gotArenaCoin"])};
    case ROBREVENGE: return {currency(ATTR_CODE::GOLD, result["gotGold"])};
    case OILFIELD: return {currency(ATTR_CODE::SKILL_POINT, result["addNum"])};
    case ACTIVITY: return Goods::parseList(SQL::getResourceWar(result["code"])["dropShow"]);
    case MILITARY: return Goods::parseList(result["vipGainData"]);
    case MUNITIONFIGHT: return {currency(ATTR_CODE::MUNITION_COIN, result["reward"])};
    case SPYACTION: return Goods::parseList(result["extraRewardList"]);
    case BATTLEFIELDFIGHT: return isBattlefieldEnemyBeaten(result) ? Goods::parseList(result["addItems"]) : rewards;
    case UNIONBOSS:
        rewards = Goods::parseList(result["addItems"]);
        rewards.push_back(currency(ATTR_CODE::GUILD_COIN, guildBossCoins));
        return rewards;
    default: return rewards;
    }
}

/// The win screen of every mode that has none of its own: experience, rewards, and a taunt for the beaten player.
class RaiderWin final : public Screen {
    // Separate tags let a rewind stop the opening without cutting off the rise of the experience
    // bar, which refresh has started just before.
    enum ActionTag { opening = 1, experience };

    void initWidget() override {
        // The field checks for banned words only when somebody listens.
        ExWord::editHandler(messageBox(), VictoryRules::TAUNT_WIDTH / 2, {}, [](const std::string&) {});
    }

    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { closeByButton(); });
        onTap("btn_report", Sound::windowOpen, [this] { open("BattleOfflineReport", {.param = _result["process"]}); });
        onTap("btn_amend", Sound::windowOpen, [this] { open("ProvocationPreset"); });
        for (int number = 1; number <= VictoryRules::TAUNT_PRESETS; ++number)
            onTap(option(number), [this, number] { messageBox().setText(VictoryRules::tauntPreset(number)); });
    }

    void noticeRegister() override {
        on(Notice::PROVOCATION_PRESET_REFRESH, [this] { showTauntOptions(); });
    }

    void onEnter() override { reEnter(); }

    void reEnter() override {
        // Without a parameter nothing is reset, and the screen keeps the result it has.
        if (!_param) return;
        _result = _param;
        _curType = static_cast<RaiderWinMode>(_extparam.toInt());
        _isTauntSent = false;
        Music::playEffect("battleWin");
        refresh();
        addGuide();
        playOpening();
    }

    void addGuide() override { addStepUI("Btn_close", "btn_close"); }

    // ---- Filling

    void refreshUI() override {
        const bool tookFragment = _curType == RAIDER && VictoryRules::tookFragment(_result);
        // Taunts are offered after a PVP result that carries `isUp`, after a result of whatever
        // mode that carries `revenge`, and after a raid that took the fragment.
        widget("pnl_taunt")
            .setVisible((_curType == PVP && _result.has("isUp")) || _result.has("revenge") || tookFragment);
        showTauntOptions();
        showLevel();
        showScore();
        showGains();

        // Against these two, a fight that ends is not yet a victory.
        const bool isUndecided =
            _curType == UNIONBOSS || (_curType == BATTLEFIELDFIGHT && !isBattlefieldEnemyBeaten(_result));
        image("img_title").setPicture(Asset::getFontImg(isUndecided ? "win1" : "win"));

        label("lbl_fragment").setText("");
        if (tookFragment) {
            showGradeName(label("lbl_fragment"), SQL::getEquipFragment(_result["itemCode"]));
            // Pushed without a value, which makes RaiderPlayerList close; the raid screen
            // refreshes on the same notice.
            Global::UIPushNotice(Notice::RAIDER_SWEEP_FINISH);
        }
        if (_curType == ACTIVITY) Global::UIPushNotice(Notice::ACTIVITY_FIGHT_WIN_SUCCESS);
    }

    void showTauntOptions() {
        for (int number = 1; number <= VictoryRules::TAUNT_PRESETS; ++number)
            option(number).setText(VictoryRules::tauntPreset(number));
    }

    void showLevel() {
        ProgressBar& expBar = bar("bar_exp");
        // A refresh in mid-rise would otherwise leave two actions moving the same bar.
        stopAction(experience);
        label("lbl_addExp").setVisible(endsWithCards());
        if (!endsWithCards()) {
            label("lbl_lv").setText(PlayerData.lv);
            expBar.setPercent(static_cast<float>(WarData.playerCurExpPercent));
            return;
        }
        const Value& gains = _curType == RAIDER ? _result["robResultList"][1] : _result;
        // If the result has no old level the current one stands in, so the bar rises within one
        // level.
        const Int oldLevel = _result["oldLv"].toInt(PlayerData.lv);
        const int from = VictoryRules::levelPercent(_result["oldExp"].toInt(), oldLevel);
        const int to = VictoryRules::levelPercent(PlayerData.exp, PlayerData.lv);
        label("lbl_lv").setText(oldLevel);
        label("lbl_addExp").setText("+" + gains["gotExp"].toText("0"));
        expBar.setPercent(from);
        // Without a new level the bar moves once. From 80 percent at level 5 to 30 at level 6 it
        // fills to 100 in 0.2 seconds, starts again at 0 and reaches 30 in 0.3; a gain of two or
        // more levels is shown as the same single refill. The new level number appears at the end.
        const Action rise =
            oldLevel == PlayerData.lv ? growBar(from, to) : sequence(growBar(from, 100), growBar(0, to));
        run(sequence(delay(openingDelay + experienceDelay), rise,
                     call([this] { label("lbl_lv").setText(PlayerData.lv); })),
            experience);
    }

    Action growBar(int from, int to) {
        // The duration goes by distance, at 1 second for the full bar; abs keeps it from turning
        // negative if the target lies lower.
        return tween(std::abs(to - from) * secondsPerPercent, [&expBar = bar("bar_exp"), from, to](float share) {
            expBar.setPercent(from + (to - from) * share);
        });
    }

    void showScore() {
        const bool isSupplyWar = _curType == MUNITIONFIGHT;
        const Int streak = _result["munitionInfo"]["streakCurr"].toInt();
        const Int bonus = isSupplyWar ? MunitionController::getStreakBonus(streak) : 0;
        // The supply war's reward already includes the streak bonus, so it is taken out and shown
        // apart: a reward of 120 with a bonus of 20 gives +100.
        const Int score = isSupplyWar ? _result["reward"].toInt() - bonus : _result["scoreGot"].toInt();
        widget("pnl_score").setVisible(hasScore());
        label("lbl_scoreDes").setText(L(isSupplyWar ? 110325 : 731001));
        label("lbl_score").setText("+" + std::to_string(score));
        label("lbl_streak").setText(bonus != 0 ? L(111000, {bonus, streak}) : "");
    }

    void showGains() {
        std::vector<Goods> rewards = rewardsOf(_curType, _result);
        // resize would pad a short list with empty goods, hence the minimum: 2 rewards stay 2, and
        // 6 become 4.
        rewards.resize(std::min(rewards.size(), mostRewardsShown));
        widget("pnl_rewardsCaption").setVisible(!rewards.empty() && !hasScore());
        widget("pnl_rewards").setVisible(!rewards.empty());
        showRewards(widget("pnl_rewards"), rewards);
    }

    void playOpening() {
        rewind();
        // The holder is looked up when the sequence is built, but the effect itself is created
        // when its turn comes.
        const auto effect = [this](std::string_view holder, const char* name, float scale) {
            return call(
                [&node = widget(holder), name, scale] { TaskCodeHelp::createPuEffect(node, name, {.scale = scale}); });
        };
        // The guide is checked on the last frame, when the layout's own animation has run its
        // course.
        const Action frames =
            Timeline::load(layoutName).play({.onLastFrame = [this] { GuideManager::checkShow(name()); }});
        const Action effects = sequence(effect("pnl_chest", "varnel_baoxiang", 30), delay(victoryEffectDelay),
                                        effect("pnl_title", "varnel_winlizi", 1));
        run(sequence(delay(openingDelay), together(frames, effects)), opening);
    }

    void rewind() {
        // The opening must stop first, or its next frame would undo the reset.
        stopAction(opening);
        Timeline::load(layoutName).showFrame(*this, 0);
    }

    void resetFrameAni() override { rewind(); }

    // ---- Closing

    /// A message that cannot be sent keeps the screen open, with a word of why.
    void closeByButton() {
        const std::string message = messageBox().text();
        if (isSendable(message)) leave(message);
    }

    /// The back key goes on to the city whatever the close does, so a message that cannot be sent is left out rather
    /// than the cards of the fight with it.
    void btnClose() override {
        const std::string message = messageBox().text();
        leave(isSendable(message) ? message : "");
    }

    static bool isSendable(const std::string& message) {
        // forbidWords gives true for a message that may go out. A message that fails both tests is
        // reported as too wide.
        const bool isClean = MaskWordController::forbidWords(message);
        const bool isTooWide = ExWord::getCNENLength(message) > VictoryRules::TAUNT_WIDTH;
        if (isTooWide || !isClean) Message::show(L(isTooWide ? 100021 : 111375));
        return !isTooWide && isClean;
    }

    void leave(const std::string& message) {
        Music::playMusic("homeCity");
        messageBox().setText("");
        const Value mail = VictoryRules::tauntMail(_result, message);
        // With no mail to send, or one already sent, the way leads straight to the card step.
        // Otherwise it goes on from the reply, and the flag is set there, so a mail that got no
        // answer isn't counted as sent.
        if (!mail || _isTauntSent) return showCardRewardPanel();
        send("Mail_SendMail", mail, [this] {
            _isTauntSent = true;
            showCardRewardPanel();
        });
    }

    void showCardRewardPanel() {
        if (!endsWithCards()) return returnToMode();
        // The screen closes from the reply, so without one it stays open and the player can close
        // it again; that second close skips a mail already sent.
        send("Arena_GetCardOrbitReward", {{"cardResult", ArenaController::cardResult(ArenaData.arenaRewardRan)}},
             [this] {
                 GuideManager::count();
                 Global::UIPushNotice(Notice::GET_CARD_REWARD_SUCCESS);
                 // A revenge result claims the reward but skips the card screen.
                 if (!_result.has("revenge")) openCards();
                 close();
             });
    }

    void openCards() {
        // The diamond, rank and coin fields are passed on when both diamond fields are present;
        // otherwise CardOrbit gets an empty map.
        Value bestRank = Value::map();
        if (_result.has("totaldDiamond") && _result.has("gotDiamond"))
            for (const char* field : {"totaldDiamond", "gotDiamond", "topPosition", "extraArenaCoin", "totalArenaCoin"})
                bestRank.set(field, _result[field]);
        Value fight{{"type", _curType}, {"fid", _result["fid"]}};
        if (_curType == RAIDER) fight.set("code", _result["code"]);
        open("CardOrbit", {.param = bestRank, .extparam = fight});
    }

    void returnToMode() {
        WarController::updatePlayerCurExpPercent();
        WarController::clearReport();
        if (_curType == OILFIELD) Global::UIPushNotice(Notice::OILFIELD_SUCCESS);
        if (_curType == ACTIVITY && ResourceWarData.isHintFree == 1)
            Alerts::showAlert({.alertTitle = L(100018), .alertContent = L(100017)});
        if (_curType == SPYACTION) returnToSpyTower();
        close();
        Global::UIPushNotice(Notice::RAIDERWIN_CLOSE);
    }

    void returnToSpyTower() {
        if (Dialogs::isOpen("SpyActionFight")) Dialogs::closeDialog("SpyActionFight");
        if (_result["rewardList"].empty())
            Global::UIPushNotice(Notice::SPYACTION_RETURN);
        else
            open("SpyActionTop", {.param = _result["rewardList"]});
    }

    // showLevel and showCardRewardPanel both go by this, so a mode added here gets the rising bar
    // as well as the card request.
    bool endsWithCards() const { return _curType == PVP || _curType == RAIDER; }
    bool hasScore() const { return _curType == MUNITIONFIGHT || _curType == SPYACTION; }
    EditBox& messageBox() { return get<EditBox>("edit_message"); }
    Button& option(int number) { return button("btn_option" + std::to_string(number)); }

    Value _result;
    RaiderWinMode _curType = {};
    /// A close that has to be repeated must not taunt the same player twice.
    bool _isTauntSent = false;
};

const ScreenEntry<RaiderWin> entry{
    "RaiderWin",
    {.layout = layoutName, .keepAlive = true, .footer = false, .chatButton = false, .showNoCheckGuide = true}};

} // namespace
} // namespace sortie
