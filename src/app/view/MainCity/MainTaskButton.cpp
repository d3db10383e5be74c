/*
 * Draws the city's button for the first main mission and carries out its tap. Drawing binds the
 * tap to the mission shown; the tap then either claims the reward or follows the mission's skip
 * target. A successful claim sends out a notice, shows the rewards and finally plays the button's
 * entrance again.
 */
#include "app/view/MainCity/MainTaskButton.h"

#include "app/controller/TaskMainController.h"
#include "app/manager/core/Component.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int timelineTag = 123, nextMissionFrame = 6;
constexpr char glowName[] = "qiandao1";
constexpr int glowFrames = 14, glowFramesPerSecond = 12;
constexpr float glowScale = .8f;

} // namespace

void MainTaskButton::setMainTaskBtn() {
    const Row mission = TaskMainController::getFirstMission();
    _button.setVisible(bool(mission));
    if (!mission) return;

    const bool isGuided = GuideManager::isGuideStart();
    _button.label("lbl_task").setText(TaskMainController::getMissionDes(mission.id()));
    if (const std::vector<Goods> rewards = Goods::fromSlots(mission.toValue()); !rewards.empty())
        BagController::createItemCellByCode(_button.widget("img_item"), rewards.front(), {.tappable = !isGuided});

    // While the guide runs, a finished mission keeps the go image and has no glow. Its tap still
    // claims, because btnMainTask looks at isClaimable alone.
    const bool showsFinish = TaskMainController::isClaimable(mission.id()) && !isGuided;
    _button.widget("img_finish").setVisible(showsFinish);
    _button.widget("img_go").setVisible(!showsFinish);
    Widget& glowHolder = _button.widget("pnl_glow");
    if (showsFinish)
        TaskCodeHelp::runPlistAni(glowHolder, glowName, glowFrames, glowFramesPerSecond,
                                  {.scale = {glowScale, glowScale}});
    else
        glowHolder.removeChild(glowName);
    // The handler holds the row just drawn, so a change of mission needs another call of
    // setMainTaskBtn before the tap follows it.
    _city.onTap(_button, [this, mission] { btnMainTask(mission); });
}

void MainTaskButton::mainTaskBtnMoveIn(int fromFrame) {
    TaskCodeHelp::playLayoutAni(_button, "AMainUI_0", {.from = fromFrame}, timelineTag);
}

void MainTaskButton::btnMainTask(Row mission) {
    if (TaskMainController::isClaimable(mission.id())) return claim(mission);
    const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(mission["skipId"]);
    // A mission that leads nowhere ends here, before the guide counts the tap.
    if (!target || !target->skipFunc) return;
    GuideManager::count();
    target->skipFunc();
}

void MainTaskButton::claim(Row mission) {
    _city.send("TaskMain_GetGift", {{"missionCode", mission.id()}}, [this, mission](const Value& reply) {
        Global::UIPushNotice(Notice::TASKMAIN_GETGIFT_SUCCESS, reply);
        showRewardsOf(mission);
    });
}

void MainTaskButton::showRewardsOf(Row mission) {
    const std::vector<Goods> rewards = Goods::fromSlots(mission.toValue());
    const Value giftList = Goods::toList(rewards);
    const auto showItems = [this, rewards] {
        // The effect may end after the city has gone, hence whileAlive around the entrance, which
        // starts at frame 6 here instead of 0.
        SpecialEffects::showItemGot(rewards, _city.whileAlive([this] { mainTaskBtnMoveIn(nextMissionFrame); }));
    };
    // With a plane among the rewards, GetPlane comes first and the item display waits for its
    // callback; showItems therefore owns a copy of the rewards.
    if (std::ranges::count(rewards, TOOL_TYPE::PLANE, &Goods::type) > 0)
        _city.open("GetPlane", {.param = {{"giftList", giftList}}, .callback = showItems});
    else
        showItems();
}

} // namespace sortie
