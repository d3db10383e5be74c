/*
 * Runs the campaign hub, which switches one embedded map between normal waves and elite stages.
 * Changes of mode go through showMode, which stores the mode and refreshes; refreshUI reads it
 * back from WarData to mark the tab and move the map. Entering and re-entering choose the mode
 * from the parameters, while several notices update just the hint or the medal entry they concern.
 * Chapter::btnElite gives code outside this file the same path as a tap on the elite tab.
 */
#include "app/view/Chapter/Chapter.h"

#include "app/controller/RobController.h"
#include "app/controller/SoldierRankController.h"
#include "app/controller/WarController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/Chapter/ChapterMap.h"

#include <utility>

namespace sortie {
namespace {

constexpr double ELITE_LESSON_DELAY = 0.3;

/// The home of the campaign: chooses between waves and elite stages, and holds the map of their sections.
class ChapterHub final : public Screen {
public:
    void btnElite() {
        // While elite stages are locked, nothing is counted and the mode stays as it is.
        if (!Unlock::isElite(true)) return;
        GuideManager::countOn(name());
        // This only schedules the lesson, so showMode below runs before the lesson is checked.
        GuideManager::checkShowWithDelay(*this, ELITE_LESSON_DELAY);
        showMode(WarState::WAR_MAP_TYPE_ELITE);
    }

private:
    void controlRegister() override {
        onTap("btn_normal", Sound::tabSwitch, [this] { showMode(WarState::WAR_MAP_TYPE_NORMAL); });
        onTap("btn_elite", Sound::tabSwitch, [this] { btnElite(); });
        onTap("btn_reward", Sound::windowOpen, [this] { open("ChapterReward"); });
        ChapterController::bindBesiegeEntry(*this, "btn_besiege");
        ChapterController::bindSoldierRankEntry(*this, "btn_soldierRank");
    }

    void noticeRegister() override {
        for (const std::string_view notice : {Notice::BESIEGE_BATTLE_END_EVENT, Notice::BESIEGE_TRIGGER,
                                              Notice::BESIEGE_REWARD_REFRESH, Notice::BESIEGE_CLOSE_DIALOG})
            on(notice, [this] { checkBesiegeHint(); });
        for (const std::string_view notice :
             {Notice::INSTANCE_GIFT_SUCCESS, Notice::RECHARGE_SUCCESS, Notice::CHAPTER_POSITION_REFRESH})
            on(notice, [this] { checkRewardHint(); });
        refreshOn({Notice::CHAPTER_INSTANCE_WIN, Notice::CHAPTER_BTNREWARD_REFRESH});
        // An elite win brings gold stars, which the next medal may want.
        for (const std::string_view notice : {Notice::REFRESH_SOLDIERRANKENTRY, Notice::CHAPTER_ELITE_WIN})
            on(notice, [this] { refreshSoldierRankEntry(); });
    }

    // `mapType` in the parameters wins, then a number given as `_extparam`, then the normal mode.
    // With neither given, the hub opens on the waves.
    void onEnter() override { showMode(_param["mapType"].toInt(_extparam.toInt(WarState::WAR_MAP_TYPE_NORMAL))); }

    void reEnter() override {
        if (GuideManager::isGuideStart()) GuideManager::checkShow(name());
        // A link to a section or a map takes the map there, as on the first entry.
        _isPlaceNamed = _param["map"].optInt().has_value();
        // The flag has to be set before this call, which leads through showMode and refresh to
        // refreshUI, where it is used up.
        onEnter();
    }

    void addGuide() override { addStepUI("Btn_elite", "btn_elite"); }

    void showMode(Int mapType) {
        // Stored before the refresh, because refreshUI takes the mode from WarData and not from an
        // argument.
        WarController::setMapType(mapType);
        refresh();
    }

    void refreshUI() override {
        const bool isElite = WarData.curMapType == WarState::WAR_MAP_TYPE_ELITE;
        refreshSoldierRankEntry();
        markTab({"btn_normal", "btn_elite"}, isElite ? 1 : 0);
        button("btn_normal").setTextColor(isElite ? Colors::btn_normal : Colors::btn_highlight);
        button("btn_elite").setTextColor(isElite ? Colors::btn_highlight : Colors::btn_normal);
        // The first draw builds the map, which reads the named place from `_param` itself. Later
        // draws move the existing map. std::exchange clears the flag as it is read, so a link is
        // followed once: a link naming a map leads to showPlace, and the next tab switch goes to
        // showNewest again.
        if (!_map)
            _map = embed<ChapterMap>("pnl_map", _param);
        else if (std::exchange(_isPlaceNamed, false))
            _map->showPlace(_param);
        else
            _map->showNewest();
        checkRewardHint();
        TaskCodeHelp::addBtnLock(button("btn_besiege"), Unlock::isBesiege);
    }

    void refreshSoldierRankEntry() {
        ChapterController::refreshSoldierRankEntry(image("img_costStar_gold"), label("lbl_costStar_num"));
    }

    void checkUIHint() override {
        checkBesiegeHint();
        RedPoint::hint(button("btn_soldierRank"), SoldierRankController::checkSoldierRankEntryHint());
        checkRewardHint();
    }

    void checkBesiegeHint() { RedPoint::hint(button("btn_besiege"), RobController::checkBesiegeHint()); }

    // The button exists for the player only while a reward waits, and the red point goes with it.
    // Calling this repeatedly does no harm, as both are set from the same fresh answer.
    void checkRewardHint() {
        const bool isWaiting = WarController::checkChapterRewardAllHint();
        button("btn_reward").setVisible(isWaiting);
        RedPoint::hint(button("btn_reward"), isWaiting);
    }

    Handle<ChapterMap> _map;
    bool _isPlaceNamed = false;
};

// With keepAlive the screen and its `_map` outlast a visit, which is why reEnter has to deal with
// new parameters.
const ScreenEntry<ChapterHub> entry{"Chapter",
                                    {.layout = "Chapter", .keepAlive = true, .banner = true, .footer = true}};

} // namespace

void Chapter::btnElite() {
    // Does nothing if the hub is not open. ChapterHub is local to this file, so other code cannot
    // name the class and needs this function to reach it.
    if (auto* hub = Dialogs::find<ChapterHub>("Chapter")) hub->btnElite();
}

} // namespace sortie
