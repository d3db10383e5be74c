/*
 * Shows the result of a fight for two modes, told apart by `_extparam`, with most figures taken
 * from `_param`. On entry the texts are filled at once and the effects follow after a short delay.
 * The modes part again on closing: the world boss first fetches fresh boss data and then sends its
 * notice, while besiege closes straight away and sends its notice from `onExit`.
 */
#include "app/controller/WarController.h"
#include "app/data/BesiegeData.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

// Counted from entry, the opening starts at 0.1 s, the strikes at 0.6 s, and their slide ends at
// 0.8 s.
constexpr double openingDelay = 0.1, strikeDelay = 0.5, strikeSlideSeconds = 0.2;
constexpr float strikeSlide = 200;
constexpr int openingTag = 1;

/// What a world boss or besiege fight earned: boss coins, three figures of the day, and for the world boss the fighter
/// to overtake next. Closing brings the mode's screen up to date.
class WorldBossWin final : public Screen {
    void controlRegister() override {
        onTap("btn_report", Sound::windowOpen, [this] { open("BattleOfflineReport", {.param = _param["process"]}); });
    }

    // Any other value, an empty one included, is treated as the world boss.
    bool isBesiege() const { return _extparam.toText() == "BESIEGE"; }

    void onEnter() override {
        Music::playEffect("battleWin");
        // The reward panels stay hidden in both modes, as the coins have a label of their own.
        for (int slot = 1; slot <= 4; ++slot) widget("pnl_reward" + std::to_string(slot)).setVisible(false);
        if (isBesiege())
            showBesiege();
        else
            showWorldBoss();
        run(sequence(delay(openingDelay), call([this] { playOpening(); })), openingTag);
    }

    void playOpening() {
        playTimeline({});
        TaskCodeHelp::createPuEffect(widget("pnl_chest"), "varnel_baoxiang", {.scale = 60});
        run(sequence(delay(strikeDelay), call([this] {
                         // The two halves move 100 each in opposite directions, so they end 200
                         // further apart than they began.
                         for (const auto& [name, side] : {std::pair{"pnl_strike1", -1.f}, {"pnl_strike2", 1.f}}) {
                             Widget& holder = widget(name);
                             TaskCodeHelp::createPuEffect(holder, "varnel_jisha", {.scale = 1});
                             holder.run(moveBy(strikeSlideSeconds, {side * strikeSlide / 2, 0}));
                         }
                         TaskCodeHelp::createPuEffect(widget("pnl_title"), "varnel_winlizi", {.scale = 3});
                         TaskCodeHelp::createPuEffect(widget("pnl_title"), "varnel_chuxian", {.scale = 3});
                     })));
    }

    // Fills the numbered labels in the order of the list, the first pair going to `lbl_caption1`
    // and `lbl_value1`. A caption of 0 leaves the label's present text alone, which is how the
    // world boss uses it.
    void showValues(Int coins, std::initializer_list<std::pair<Int, Int>> lines) {
        label("lbl_coin").setText(coins);
        int index = 1;
        for (const auto& [caption, value] : lines) {
            const std::string suffix = std::to_string(index++);
            if (caption != 0) label("lbl_caption" + suffix).setText(L(caption));
            label("lbl_value" + suffix).setText(value);
        }
    }

    void showWorldBoss() {
        showValues(_param["gotBossCoin"].toInt(), {{0, _param["myRank"].toInt()},
                                                   {0, _param["lastBossHarm"].toInt()},
                                                   {0, _param["todayTotalBossHarm"].toInt()}});
        const Int rank = _param["lastRewardRank"].toInt();
        const Value& holder = _param["lastRewardPlayer"];
        // Rank 0 means that there is nobody to overtake. The panel then shows the player in first
        // place, with the rank and damage labels hidden and other captions.
        const bool isSelf = rank == 0;
        const Value shown = isSelf
                                ? Value{{"image", PlayerData.image}, {"lv", PlayerData.lv}, {"frame", PlayerData.frame}}
                                : Value{{"image", holder["image"]}, {"lv", holder["lv"]}, {"frame", holder["frame"]}};
        TaskCodeHelp::createRankPlayerCell(widget("pnl_head"), shown, isSelf ? 1 : rank, isSelf);
        label("lbl_name")
            .setText(PlayerText::name(isSelf ? PlayerData.name : Codec::urlDecode(holder["name"].toText())));
        label("lbl_rank").setText(rank).setVisible(!isSelf);
        label("lbl_harm").setText(holder["todayTotalBossHarm"].toInt()).setVisible(!isSelf);
        label("lbl_rankCaption").setText(L(isSelf ? 15025 : 15027));
        label("lbl_harmCaption").setText(L(isSelf ? 15026 : 15006));
    }

    // Unlike the world boss figures, the remaining health comes from `BesiegeData` and not from
    // `_param`.
    void showBesiege() {
        for (const char* screen : {"ChapterWin", "ChapterWar", "SweepAll"})
            if (Screen* open = Dialogs::find<Screen>(screen)) open->close();
        const Int restHp = BesiegeData.curSelectedData.restHp;
        // Only a target brought down to 0 health gets the "win" title; otherwise the picture
        // already set stays.
        if (restHp == 0) image("img_title").setPicture(Asset::getFontImg("win"));
        widget("pnl_holder").setVisible(false);
        showValues(_param["bossCoinGot"].toInt(), {{12078, restHp},
                                                   {12076, _param["todayBesiegeEnemyHarm"].toInt()},
                                                   {110213, _param["todayBesiegeEnemyScore"].toInt()}});
    }

    // For the world boss the notice goes out inside the reply, because the boss screen redraws on
    // it from `WorldBossData`, which `WorldBoss_GetInfo` fills. Sent earlier, it would draw the
    // state from before the fight. This screen stays open until that reply arrives.
    void btnClose() override {
        Music::playMusic("homeCity");
        WarController::clearReport();
        if (isBesiege()) return close();
        send("WorldBoss_GetInfo", Value::map(), [this] {
            Global::UIPushNotice(Notice::WORLDBOSS_FIGHTEND_SUCCESS2);
            close();
        });
    }

    void onExit() override {
        // Placed here and not in `btnClose`, so the notice also goes out when a besiege result is
        // closed in another way.
        if (isBesiege()) Global::UIPushNotice(Notice::BESIEGE_BATTLE_END_EVENT);
    }
};

const ScreenEntry<WorldBossWin> entry{"WorldBossWin", {.layout = "WorldBossWin", .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
