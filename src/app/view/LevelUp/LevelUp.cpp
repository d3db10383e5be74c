/*
 * Announces a new level in a popup, then sends the player on to whatever follows. refreshData
 * fixes the level and the list of features, which refreshUI and later resumeTutorial read. The
 * opening plays after the first frame is posed, and a tap leads to btnClose. That runs the
 * callback, takes up the tutorial, opens a gift if one was activated and only then closes the
 * screen.
 */
#include "app/controller/OneTimeGiftController.h"
#include "app/controller/PlayerController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/platform/SDK.h"
#include "app/view/MainCity/Footer.h"

namespace sortie {
namespace {

constexpr std::string_view layoutName = "LevelUp";
constexpr int featurePanels = 3;
/// Features are announced this many levels before they open.
constexpr Int levelsAhead = 4;
constexpr Int secondDayRewardUnlock = 45;

/// The features with an icon that open at the level or soon after, the earliest first.
Rows featuresFrom(Int level) {
    Rows features;
    // Both ends count: level 10 searches 10, 11, 12, 13 and 14. Walking upwards puts the earliest
    // feature first, and so into panel 1.
    for (Int opening = level; opening <= level + levelsAhead; ++opening)
        for (const Row feature : SQL::getUnlockByLevel(opening))
            if (!feature["iconLock"].toText().empty()) features.push_back(feature);
    return features;
}

void goToMainCity() {
    Music::playMusic("homeCity");
    Footer::goCallback("btn_maincity");
    Dialogs::showDialog("MainCity");
}

/// Congratulates the player on a new level, with the raised caps and the features that open next.
class LevelUp final : public Screen {
    void onEnter() override {
        PlayerController::takeLevelUp();
        refresh();
        Music::playEffect("levelUp");
    }

    void refreshData() override {
        _level = PlayerData.lv;
        _newFunc = featuresFrom(_level);
        Global::UIPushNotice(Notice::SET_WILL_COME_TXT);
        if (_level == SQL::getUnlock(secondDayRewardUnlock)["lv"].toInt())
            Global::UIPushNotice(Notice::SECOND_DAY_REWARD);
        SDK::achievement(SDK::RoleReport::levelUp);
    }

    void refreshUI() override {
        label("lbl_old_lv").setText(_level - 1);
        label("lbl_new_lv").setText(_level);
        showCap("oil", "maxOil", .4);
        showCap("spy", "maxSpy", .6);
        // Panels count from 1 and the list from 0. With two features, panel 3 gets an empty Row,
        // which showFeature takes as the sign to hide it; features past the third have no panel.
        for (int panel = 1; panel <= featurePanels; ++panel)
            showFeature(panel, panel <= std::ssize(_newFunc) ? _newFunc[panel - 1] : Row());
        Timeline::load(layoutName).showFrame(*this, 0);
        after(0, [this] { playOpening(); });
    }

    void showCap(const std::string& resource, std::string_view column, double revealDelay) {
        const Value before = SQL::getLevel(_level - 1)[column];
        // The cap is at its top when the previous level already had the value of PLAYER_MAX_LV. At
        // level 80, if row 79 and the top row both hold 200, the arrow is hidden and a text for
        // the reached limit replaces the new value.
        const bool atTop = before == SQL::getLevel(PlayerData.PLAYER_MAX_LV)[column];
        label("lbl_" + resource + "_old").setText(before.toText());
        label("lbl_" + resource + "_new").setText(atTop ? "已达上限" : SQL::getLevel(_level)[column].toText());
        widget("pnl_" + resource + "/img_arrow").setVisible(!atTop);

        Widget& effect = widget("pnl_" + resource + "Effect");
        const auto sweep = [](Node& node) {
            TaskCodeHelp::runPlistAni(node, "unlock3", 12, 16, {.loops = 1, .scale = {1.5, 1}});
        };
        // Starts invisible; the oil effect waits .4 seconds and the spy effect .6, so the two
        // appear one after the other.
        effect.setOpacity(0).run(sequence(delay(revealDelay), call(sweep), fadeIn(.5)));
    }

    void showFeature(int panel, Row feature) {
        const std::string number = std::to_string(panel);
        widget("pnl_unlock" + number).setVisible(bool(feature));
        if (!feature) return;

        // At level 10, a feature of level 12 gets the red tip naming its level, and one of level
        // 10 gets the green tip.
        const bool opensNow = feature["lv"].toInt() == _level;
        image("img_unlockIcon" + number).setPicture(Asset::getUnlockIcon(feature["iconLock"]));
        label("lbl_unlock" + number).setText(feature["note"].toText());
        label("lbl_info" + number).setText(feature["des"].toText());
        label("lbl_tip" + number).setText(opensNow ? L(111317) : L(1629, {feature["lv"]}));
        label("lbl_tip" + number).setColor(opensNow ? Colors::var_green : Colors::var_red);
        widget("Image_6_" + number).setVisible(opensNow);
    }

    void playOpening() {
        playTimeline({.to = 23, .onLastFrame = [this] {
                          Label& prompt = label("lbl_cont").setColor(Colors::g_yellow);
                          prompt.setVisible(true).setOpacity(0).run(forever(sequence(fadeIn(1), fadeOut(1))));
                      }});
        for (const char* decoration : {"img_circle", "img_title"})
            TaskCodeHelp::playLayoutAni(widget(decoration), layoutName, {.from = 3, .to = 30, .loop = true});
        // Registered here rather than in controlRegister, so this tap handler does not exist until
        // the opening has begun.
        onTap("pnl_main", Sound::windowClose, [this] { btnClose(); });
    }

    void btnClose() override {
        _callback();
        Global::UIPushNotice(Notice::LEVEL_UP);
        resumeTutorial();
        if (const std::optional<Int> gift = OneTimeGiftController::takeActivatedGift())
            Dialogs::showDialog("OneTimeGift", {.param = *gift});
        // Comes last, since the steps above still use _callback and _newFunc.
        close();
    }

    void resumeTutorial() {
        // The two checks are independent: the first is for a tutorial already under way, the
        // second may start one at this level. The return below leaves only this method, so
        // btnClose still goes on to the gift and the close.
        if (GuideManager::isGuideStart() && !_newFunc.empty() && GuideManager::getNextDialogName() == "MainCity") {
            GuideManager::count();
            goToMainCity();
        }
        if (GuideManager::isContinueGuide(PlayerData.lv)) {
            GuideManager::start();
            // A lesson that this player has no use for leaves them where they were, and the tutorial stops at the
            // next screen it checks.
            if (!GuideManager::isGuideStart() || !GuideManager::lvLimit(GuideManager::currentId())) return;
            Global::UIPushNotice(Notice::UPDATE_MISSION_INFO);
            goToMainCity();
        }
    }

    void onExit() override { Global::UIPushNotice(Notice::REFRESH_BUILDING_LOCK); }

    Int _level = 0;
    Rows _newFunc;
};

const ScreenEntry<LevelUp> entry{"LevelUp", {.layout = "LevelUp", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
