/*
 * Sets up the battle screen and keeps it in step with the engine that runs the fight. initWidget
 * prepares the layers before any engine is known; init then stores the engine and fills in names,
 * lights and clock from its report. The battle start notice leads to enterBattle, which shows the
 * controls, the tower condition, the tutorial's lesson and the UAV grids. Pausing goes through the
 * engine, while the paused and resumed messages bring the clock and the ground into line. Notices
 * can arrive while the engine pointer is still null, so their handlers check it.
 */
#include "app/battle/BattleUI.h"

#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BaseTactic.h"
#include "app/battle/BattleManager.h"
#include "app/battle/Engine.h"
#include "app/battle/OilfieldCondition.h"
#include "app/battleX/FightCodeHelper.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/lib/extend/Scheduler.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/UavBuffGrid.h"
#include "app/view/common/WarControllerViews.h"
#include "engine/core/Codec.h"
#include "engine/model/Light.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Shapes.h"

namespace sortie {
namespace {

using namespace Battle;

// Both panels are loaded at run time and given these names, by which later calls find them again.
constexpr std::string_view uavGridName = "pnl_uav_buff", tipName = "skillTipPnl";

const ScreenEntry<BattleUI> entry{
    std::string(BattleUI::screenName),
    {.layout = BattleUI::layoutName, .noBannerAni = true, .footer = false, .chatButton = false}};

/// What each side of a replay is told about why it won or lost.
std::pair<std::string, std::string> resultReasons(const battle::Report& report) {
    using Measure = battle::FightCodeHelper::ResultReason::Measure;
    const auto reason = battle::FightCodeHelper::getFightResultReason(report);
    // Without a known reason both sides get the same text.
    if (!reason) return {L(111419), L(111419)};
    // The two texts swap places with the survivor: the side whose main plane lives gets 111412,
    // the other 111413.
    if (reason->measure == Measure::mainPlane)
        return reason->mainPlaneAlive ? std::pair{L(111412), L(111413)} : std::pair{L(111413), L(111412)};
    // A percentage is first put into the text 110068, and the outcome then fills 111411; other
    // measures go in as they are.
    const auto worded = [&](const std::string& left) {
        return L(111411, {reason->measure == Measure::percent ? L(110068, {left}) : left});
    };
    return {worded(reason->player), worded(reason->enemy)};
}

} // namespace

bool BattleUI::isInBattle() {
    return Dialogs::isOpen(screenName);
}

// The hand runs the whole sequence itself, so the tap comes after the delay and just before the
// hand removes itself.
void BattleUI::demonstrateTap(Widget& button, double seconds, std::function<void()> tap) {
    Widget& hand = button.addChild(GuideManager::createGuideHand());
    hand.setPosition(button.size().center()).setGlobalOrder(GZ_UI);
    hand.run(sequence(delay(seconds), call(std::move(tap)), removeSelf()));
}

Widget& BattleUI::tacticLayer(Int camp) {
    return widget(camp == CAMP_PLAYER ? "pnl_node1" : "pnl_node2");
}

// The panels have their own coordinates, so both edges pass through world coordinates into those
// of the actor layer.
BoardRoom BattleUI::boardRoom() {
    Widget& layer = actorLayer();
    const Widget &skills = widget("pnl_skill"), &banner = widget("pnl_banner");
    return {layer.toLocal(skills.toWorld({0, skills.height()})).y, layer.toLocal(banner.toWorld({})).y};
}

Widget* BattleUI::tacticButton(Int slot) {
    return find<Widget>(fmt::format("btn_skill{}", slot));
}

void BattleUI::initWidget() {
    add<Camera>(CAMERA_FLAG, 1);
    layout().setCameraMask(CAMERA_FLAG);
    for (const char* name : {"pnl_node1", "pnl_node2", "pnl_skill"}) widget(name).setGlobalOrder(GZ_PLAYER);
    for (const char* name : {"pnl_touch", "pnl_banner", "pnl_condition", "pnl_record"})
        widget(name).setGlobalOrder(GZ_UI);

    Widget& ground = widget("pnl_mapbg");
    ground.setGlobalOrder(groundOrder);
    for (const char* name : {"img_map1", "img_map2", "img_map3"})
        ground.image(name).setPicture(Asset::getBattleMap(BattleManager.skyType));
    TaskCodeHelp::playLayoutAni(ground, layoutName, {.loop = true});

    widget("pnl_record").setVisible(IS_PLAY_BATTLE_BACK);
    if (WarData.autoFight) {
        WarController::addAutoFightUI(layout());
        // The widget is looked up by name, so this has to follow the call that adds it.
        widget("uiAutoFight").setGlobalOrder(GZ_PLAYER + 2);
    }
}

void BattleUI::noticeRegister() {
    MsgDispatcher::registerListener(
        BattleMessage::paused, [this] { setPaused(true); }, this, this);
    MsgDispatcher::registerListener(
        BattleMessage::resumed, [this] { setPaused(false); }, this, this);
    on(Notice::BATTLE_START, [this] { enterBattle(); });
    on(Notice::BATTLE_CONTINUE, [this] { continueTutorial(); });
    on(Notice::UAV_DEAD, [this](const Value& camp) {
        // A camp without a UAV never got a grid, so the lookup may find nothing.
        if (Node* grid = widget("pnl_buff" + camp.toText()).child(uavGridName)) grid->setVisible(false);
    });
}

void BattleUI::onEnter() {
    Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, false);
    Global::UIPushNotice(Notice::ENTER_BATTLEUI);
}

void BattleUI::onExit() {
    // The speed button changes the time scale through the scheduler, not on this screen alone.
    // Without this reset, what follows the battle would keep running at its speed.
    Scheduler::setTimeScale(1);
}

void BattleUI::addGuide() {
    addStepUI("Btn_speed", "btn_speed");
    // The result is dereferenced unchecked, so the layout must hold a button for every slot from 1
    // to TACTIC_NUM.
    for (Int slot = 1; slot <= TACTIC_NUM; ++slot) addStepUI(fmt::format("Btn_skill{}", slot), *tacticButton(slot));
}

void BattleUI::init(Engine& engine) {
    // The pointer is stored first because startTimer and showReplayBanner read the report through
    // it. The screen does not own the engine.
    _engine = &engine;
    const battle::Report& report = *engine.getContext().report;
    addLights();
    label("lbl_name1").setText(PlayerText::name(Codec::urlDecode(report.myInfo.name)));
    label("lbl_name2").setText(BattleManager.enemyName(report.enemyInfo.name));
    startTimer();
    if (IS_PLAY_BATTLE_BACK) showReplayBanner();
    Music::stopMusic();
    Music::playMusic("battle");
}

void BattleUI::addLights() {
    constexpr Color ambient{100, 100, 100}, sunlight{255, 253, 227};
    // The two directional lights differ only in the sign of z and share the strength equally, so
    // models are lit from both sides.
    layout().add<AmbientLight>(ambient);
    layout().add<DirectionalLight>(Vec3{-1, -1, 1}, sunlight, 0.5f);
    layout().add<DirectionalLight>(Vec3{-1, -1, -1}, sunlight, 0.5f);
}

// It only shows the time; the fight's own round cap ends it.
void BattleUI::startTimer() {
    Label& timer = label("fnt_time");
    // The cast keeps the fraction: 10 rounds at 4 a second would give 2.5, not 2. The shared
    // pointer carries the remaining time from one tick to the next, and the postfix decrement
    // makes the first tick show the full time.
    const auto left = std::make_shared<double>(double(_engine->getContext().report->maxRound) / ROUNDS_PER_SECOND);
    Clock::setTimer(timer, [&timer, left] { timer.setText(Clock::formatTime2((*left)--)); });
}

void BattleUI::showReplayBanner() {
    const battle::Report& report = *_engine->getContext().report;
    widget("img_playback").run(forever(sequence(fadeOut(1), fadeIn(1))));
    // A result of 1 is the player's win and 0 the enemy's; with any other value both sides show
    // the losing flag.
    image("img_win1").setPicture(Asset::getFontImg(report.result == 1 ? "flagwin" : "flaglose"));
    image("img_win2").setPicture(Asset::getFontImg(report.result == 0 ? "flagwin" : "flaglose"));
    const auto [player, enemy] = resultReasons(report);
    label("lbl_win1").setText(player);
    label("lbl_win2").setText(enemy);
}

void BattleUI::enterBattle() {
    constexpr Int mainPlaneLessonStage = 100003;
    if (!_engine) return;
    showControls();
    if (BattleManager.mode == consts::BATTLE_TYPE::OILFIELD) {
        widget("pnl_condition").run(scaleTo(0.4, 1, 1));
        // The callback keeps _canOilfieldSkip up to date, which maySkip reads when the player
        // wants to leave a tower floor.
        OilfieldCondition::show(widget("pnl_condition"), SQL::getOilField(BattleManager.sendParam["code"]),
                                [this](bool isMet) { _canOilfieldSkip = !isMet; });
    }
    if (GuideManager::isGuideStart() && _engine->getContext().report->mapCode == mainPlaneLessonStage)
        introduceMainPlane();
    initUavBuffShow(CAMP_PLAYER);
    initUavBuffShow(CAMP_ENEMY);
}

void BattleUI::introduceMainPlane() {
    after(0.5, [this] {
        GuideManager::count();
        GuideManager::checkShow(screenName);
        // A lesson that is off the player's way shows nothing here, and the battle plays on.
        if (GuideManager::getDialogName() == screenName && GuideManager::isRowShown()) _engine->pauseBattle();
    });
    // The blinking starts at once, without waiting for the delayed lesson above.
    for (const auto& [unicode, actor] : _engine->getContext().listUnit[CAMP_PLAYER])
        if (actor->isMainPlane()) actor->setMainIconBlink();
}

void BattleUI::initUavBuffShow(Int camp) {
    const auto& uavs = _engine->getContext().listUAV;
    const auto uav = uavs.find(camp);
    if (uav == uavs.end()) return;
    Widget& holder = widget(fmt::format("pnl_buff{}", camp));
    Widget& grid = holder.addChild(Layout::load("plane_UAVbg"));
    // The name lets the UAV_DEAD handler find the grid. The enemy's is mirrored top to bottom, as
    // the camps face each other.
    grid.setName(std::string(uavGridName)).setScaleY(camp == CAMP_PLAYER ? 1 : -1);
    grid.run(forever(sequence(fadeTo(3, 50), fadeTo(3, 255))));
    FormationController::addUavBuffBg(grid.widget("pnl_UAVcell"), uav->second->place(), uav->second->config().row);

    // The grid's middle cell lies under the camp's middle place, and its rows are as far apart as the camp's.
    const Vec2 middle = Algorithm::convert2Pos(PLACE_BOSS, camp);
    // Going back PLACE_COL places means one row in the same column. If the two places lie at y 300
    // and 180, a row is 120 high and the grid 120 times PLACE_ROW. The absolute value makes the
    // direction of a camp's rows irrelevant.
    const float rowHeight = std::abs(middle.y - Algorithm::convert2Pos(PLACE_BOSS - PLACE_COL, camp).y);
    grid.setHeight(rowHeight * PLACE_ROW).setAnchor({0.5, 0.5});
    grid.setPosition(holder.toLocal(actorLayer().toWorld(middle)));
}

void BattleUI::setPaused(bool isPaused) {
    // Only the clock and the ground are halted here; the engine has its own pause.
    for (const char* name : {"fnt_time", "pnl_mapbg"}) isPaused ? widget(name).pause() : widget(name).resume();
    // The hint ring on the speed button depends on whether the engine is paused, so it is decided
    // anew.
    checkWeakGuide();
}

void BattleUI::continueTutorial() {
    // The next row's own step tells too: a save of the lesson's step that the server refused must not keep the battle
    // paused for good.
    const Row next = GuideManager::getGuideDb(GuideManager::currentId() + 1);
    // The next row belongs to the same lesson if it has the same step and names a widget to point
    // at.
    const bool isLaterInLesson = next["step"] == GuideManager::getGuideDb(GuideManager::currentId())["step"] &&
                                 !next["widgetUI"].toText().empty();
    if (_engine && GuideManager::isGuideStart() && (isLaterInLesson || !GuideManager::getNextUIName().empty()))
        _engine->resumeBattle();
    else
        GuideManager::count(true);
}

void BattleUI::showTacticInfo(const Widget& button, const TacticInfo& info) {
    // During the tutorial a tip neither pauses nor, in hideTacticInfo, resumes the battle, so it
    // can't end a pause that the lesson made. The two conditions must stay matched.
    if (!GuideManager::isGuideStart()) _engine->pauseBattle();
    Widget& skills = widget("pnl_skill");
    Widget* tip = skills.find<Widget>(tipName);
    // The tip is loaded on first use and afterwards only refilled, moved and shown again.
    if (!tip) {
        tip = &skills.addChild(Layout::load("VS_SkillInfo"));
        tip->setName(std::string(tipName)).setAnchor({0.5, 0}).setGlobalOrder(GZ_UI);
    }
    tip->label("lbl_name").setText(info.name).setTextColor(Colors::ofGrade(info.grade));
    tip->label("lbl_skillinfo").setText(info.des);
    tip->label("lbl_time").setText(info.times);
    tip->label("lbl_cd").setText(Strings::number(info.cd) + "s");
    tip->image("img_skill").setPicture(info.imgSquart);
    // With its anchor at the bottom middle, the tip stands on the centre of the button's top edge.
    tip->setPosition(skills.toLocal(button.toWorld({button.width() / 2, button.height()}))).setVisible(true);
}

void BattleUI::hideTacticInfo() {
    // The tip does not exist until one has been shown.
    if (Node* tip = find(tipName)) tip->setVisible(false);
    // An open choice of a target keeps the battle waiting.
    if (!GuideManager::isGuideStart() && _engine->getContext().selectedSlot == 0) _engine->resumeBattle();
}

void BattleUI::drawCircle(Int camp, Vec2 position) {
    constexpr int steps = 30;
    constexpr float firstRadius = 550, firstShrink = 2.2f, acceleration = 1.1f, captionOffset = 100;
    ClipNode& clip = layout().add<ClipNode>(true);
    clip.setName("pnl_circle").setGlobalOrder(GZ_PIAOZI + 1);
    clip.add<ColorLayer>(Colors::black.withAlpha(225)).setOpacity(150);

    const Vec2 centre = actorLayer().toWorld(position);
    std::vector<Action> closing;
    float radius = firstRadius, shrink = firstShrink;
    // Each step shrinks the circle by 1.1 times as much as the one before: 550, 547.8, 545.38 and
    // so on, down to about 223 at the thirtieth. The delays add up to 0.18 seconds.
    for (int step = 0; step < steps; ++step, radius -= shrink, shrink *= acceleration) {
        // The radius is captured by value, so each step keeps its own. Without clear() the
        // earlier, larger circles would remain and the opening would never get smaller.
        closing.push_back(call([&clip, centre, radius] { clip.shape().clear().fillCircle(centre, radius, {}, 100); }));
        closing.push_back(delay(0.006));
    }
    // The caption comes last, once the circle has closed: 100 above the middle of the screen for
    // the enemy's plane, 100 below for the player's.
    closing.push_back(call([this, camp] {
        Sprite& caption = layout().add<Sprite>(Asset::getFontImg("lose1"));
        caption.setName("img_mainDown").setGlobalOrder(GZ_UI);
        caption.setPosition(size().center() + Vec2{0, camp == CAMP_ENEMY ? captionOffset : -captionOffset});
    }));
    // The full circle is drawn before the sequence runs, so the opening is there from the start.
    clip.shape().fillCircle(centre, firstRadius, {}, 100);
    clip.run(sequence(closing));
}

} // namespace sortie
