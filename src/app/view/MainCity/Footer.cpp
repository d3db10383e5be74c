/*
 * Handles the tab bar: a tap switches the screen, marks the tab and, where it fits, advances the
 * guide. The public functions choose the parameter and the number of guide steps, and switchTo
 * does the rest in a fixed order. The tables of tabs and guide targets tie buttons, screens and
 * lesson rows together and are read by both the taps and the guide registration. The button that
 * is disabled is the current tab, and resetState relies on that.
 */
#include "app/view/MainCity/Footer.h"

#include "app/controller/DailyTaskController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlaneLotteryController.h"
#include "app/controller/RobController.h"
#include "app/controller/WarController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/view/MainCity/IconController.h"

#include <algorithm>

namespace sortie {
namespace {

struct Tab {
    std::string_view button, screen;
};
constexpr Tab cityTab{"btn_maincity", "MainCity"}, planeTab{"btn_plane", "PlaneMain"},
    chapterTab{"btn_chapter", "Chapter"}, athleticsTab{"btn_athletics", "Athletics"},
    missionTab{"btn_mission", "DailyTask"}, lotteryTab{"btn_manufacturer", "PlaneLottery"};
constexpr Tab tabs[] = {cityTab, planeTab, chapterTab, athleticsTab, missionTab, lotteryTab};

// Each row names the screen a lesson stands on, its key for the button, and the tab meant by it.
// addGuide registers these rows and isLessonTab compares against them, so a pair left out here is
// neither pointed at nor counted.
constexpr struct {
    std::string_view screen, key;
    Tab tab;
} guideTargets[] = {
    {"MainCity", "Btn_challenge", chapterTab},   {"MainCity", "Btn_plane", planeTab},
    {"MainCity", "Btn_store", lotteryTab},       {"MainCity", "Btn_task", missionTab},
    {"MainCity", "Btn_athletics", athleticsTab}, {"PlaneMain", "Btn_athletics", athleticsTab},
    {"PlaneMain", "Btn_challenge", chapterTab},  {"PlaneTrain", "Btn_challenge", chapterTab},
    {"PlaneLottery", "Btn_plane", planeTab},     {"Chapter", "Btn_plane", planeTab},
    {"Athletics", "Btn_plane", planeTab},        {"Chapter", "Btn_home", cityTab},
    {"Chapter", "Btn_store", lotteryTab},        {"SoldierRank", "Btn_home", cityTab},
};

constexpr RedPoint::Placement dotPlace{.dx = -12, .dy = -6};

/// The tab bar. It is made at the first login and serves every later one.
class FooterBar final : public Screen {
    void controlRegister() override {
        onTap(cityTab.button, Sound::windowOpen, Footer::btnMainCity);
        // Handlers with a parameter are wrapped in a lambda, because a function pointer carries no
        // default arguments.
        onTap(planeTab.button, Sound::windowOpen, [] { Footer::btnPlaneMain(); });
        onTap(chapterTab.button, Sound::windowOpen, [] { Footer::btnChapter(); });
        onTap(athleticsTab.button, Sound::windowOpen, [] { Footer::btnAthletics(); });
        onTap(missionTab.button, Sound::windowOpen, Footer::btnMission);
        onTap(lotteryTab.button, Sound::windowOpen, Footer::btnLottery);
    }

    void onEnter() override {
        Footer::goCallback(cityTab.button);
        addGuide();
    }

    void addGuide() override {
        // Every row is registered, so one button may stand under several screens and keys.
        for (const auto& [screen, key, tab] : guideTargets) GuideTargets::addStepUI(screen, key, &widget(tab.button));
    }

    void checkUIHint() override {
        RedPoint::reward(widget(cityTab.button), IconController::checkMainCity(), dotPlace);
        RedPoint::hint(widget(planeTab.button), HangerController::checkCityHangarHint(), dotPlace);
        RedPoint::hint(widget(chapterTab.button), WarController::checkChapterBoxHint(), dotPlace);
        RedPoint::hint(widget(athleticsTab.button), RobController::checkFooterRobHint(), dotPlace);
        RedPoint::hint(widget(missionTab.button), DailyTaskController::checkCityTaskHint(), dotPlace);
        RedPoint::hint(widget(lotteryTab.button), PlaneLotteryController::checkCityProductHint(), dotPlace);
    }
};

const ScreenEntry<FooterBar> entry{"Footer", {.layout = "AMainBanner"}};
const SeamEntry resetting{Seams::resetFooterState, Footer::resetState};
// Before the first login there is no city to go back to.
const SeamEntry goingHome{Seams::btnMainCity, [] {
                              if (Dialogs::isOpen("Footer")) Footer::btnMainCity();
                          }};

void markCurrent(std::string_view tabName) {
    // Disabling the current tab keeps it from being tapped again. An empty name matches no tab and
    // so enables them all.
    for (const Tab& tab : tabs)
        if (Widget* button = Footer::tab(tab.button)) button->setEnabled(tab.button != tabName);
}

// A lesson reaches these tabs by way of the main city, so going there directly covers two of its steps.
Int stepsFromHere() {
    return Dialogs::getCurDialogName() == cityTab.screen ? 1 : 2;
}

/// Whether the lesson's row points at the tab. A tab tapped off the lesson's way, as after a refused battle, must not
/// pass for the row's own tap.
bool isLessonTab(const Tab& tab) {
    // Screen, key and tab must all agree, as the same key occurs under several screens. With the
    // lesson at "Chapter" and "Btn_home", a tap on the city tab counts and one on the plane tab
    // does not.
    return std::ranges::any_of(guideTargets, [&tab](const auto& target) {
        return target.screen == GuideManager::getDialogName() && target.key == GuideManager::getUIName() &&
               target.tab.button == tab.button;
    });
}

void switchTo(const Tab& tab, Int steps, Value param = {}) {
    // The lesson is compared and counted before the screen changes, while it still stands on the
    // row that was tapped. The tab is marked only if the screen was shown, so a refusal leaves the
    // old mark in place.
    if (isLessonTab(tab)) GuideManager::count(false, steps);
    if (Dialogs::showDialog(tab.screen, {.param = std::move(param)})) Footer::goCallback(tab.button);
}

} // namespace

void Footer::btnMainCity() {
    // Going home is itself a single step, wherever it starts, so stepsFromHere is not asked.
    switchTo(cityTab, 1);
}

void Footer::btnPlaneMain(const Value& param) {
    switchTo(planeTab, stepsFromHere(), param);
}

void Footer::btnChapter(const Value& place) {
    // The normal map is the default only when no place is given at all. A caller that passes a
    // place must include its mapType, as the elite star button does; map and section may be left
    // out.
    const Value mapType = place.isAbsent() ? Value(WarState::WAR_MAP_TYPE_NORMAL) : place["mapType"];
    switchTo(chapterTab, stepsFromHere(), {{"map", place["map"]}, {"section", place["section"]}, {"mapType", mapType}});
}

void Footer::btnAthletics(const Value& param) {
    if (Unlock::isAthletics(true)) switchTo(athleticsTab, stepsFromHere(), param);
}

void Footer::btnMission() {
    // Lessons point at this tab from the main city only, which makes it one step.
    switchTo(missionTab, 1);
}

void Footer::btnLottery() {
    switchTo(lotteryTab, stepsFromHere());
}

void Footer::goCallback(std::string_view tabName) {
    // Whatever screens were still queued are dropped when the player changes tabs.
    Dialogs::clearQueue();
    markCurrent(tabName);
}

void Footer::resetState(std::string_view screen) {
    const Tab* current = std::ranges::find(tabs, screen, &Tab::screen);
    // A screen without a tab of its own leaves every tab enabled, and the weak guide is not
    // touched.
    if (current == std::end(tabs)) return markCurrent({});
    markCurrent(current->button);
    Widget* campaign = tab(chapterTab.button);
    if (!campaign) return;
    // Depends on markCurrent having run: the chapter tab is enabled when another tab is current.
    // Only then can a weak guide point at it; on the chapter screen itself the guide is removed.
    if (campaign->enabled())
        GuideManager::checkWeakGuide(campaign);
    else
        GuideManager::removeWeakGuide(*campaign);
}

Widget* Footer::tab(std::string_view tabName) {
    // Null until the bar exists, so callers have to test the result.
    Screen* bar = Dialogs::find("Footer");
    return bar ? &bar->widget(tabName) : nullptr;
}

} // namespace sortie
