#include "app/manager/core/GuideManager.h"

#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/DialogsData.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideOverlay.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/network/Reports.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <optional>
#include <set>

namespace sortie::GuideManager {
namespace {

/// Stands for "all of them" in a table without lessons that wait for a level.
constexpr Int LAST_MANDATORY_STEP = 99;
/// The `KPICode` of the row at which the raid lesson notes how far the campaign has come.
constexpr Int NOTE_RAID_STAGE = 10012;

/// The player must be free to act on the way to a row of these screens,
constexpr std::string_view SCREENS_REACHED_FREELY[] = {"Dialogue", "BattleUI"};
/// and to get rid of these, which open uninvited.
constexpr std::string_view INTERRUPTING_SCREENS[] = {"LevelUp", "MunitionChooseCamp", "FormationFettersShow",
                                                     "FormationUnionAttack"};

/// A fight's row is counted by the fight that it started, when the server's answer comes: by then the screen that
/// started it has made way for the one that is on top.
struct FightStart {
    std::string_view rowScreen, top;
};
constexpr FightStart FIGHT_STARTS[] = {{"ChapterWar", "BattleUI"}, {"PvpFight", "PVP"}};

struct State {
    /// Exists exactly while the tutorial runs.
    Handle<GuideOverlay> core;
    Int id = 1;
    Int drawId = 0;
    /// The row that the player can see, drawn here or in a screen of its own. 0 while the row waits for its screen.
    Int shownId = 0;
    /// The row whose action came to nothing after its screen had gone. The player is on his own until a row shows
    /// again, and nothing that he does meanwhile counts one.
    Int strandedId = 0;
    /// The row counted last, while the next one has not shown.
    Int countedId = 0;
    /// The row that showed again after its action was refused. Refused once more, the lesson lets the player go.
    Int refusedId = 0;
    /// The row has been let through and is not drawn yet.
    bool isForceHandle = false;
    /// The next drawing introduces its widget with the animations.
    bool isCheck = true;
};
State state;
const StateEntry entry{"GuideManager", state, StateScope::run};

/// The highest step whose save failed (refused, or lost on the way). It goes again at the next screen change, a few
/// times at most, so that a server which refuses it for good is not asked at every screen.
struct UnsavedStep {
    Int step = 0;
    int tries = 0;
};
constexpr int MAX_SAVE_TRIES = 3;
UnsavedStep unsaved;
const StateEntry unsavedEntry{"GuideUnsavedStep", unsaved};

const SeamEntry running{Seams::isGuideStart, isGuideStart};
const SeamEntry checking{Seams::checkGuide, checkShow};
const SeamEntry stopping{Seams::stopGuide, stop};

bool isRunning() {
    return static_cast<bool>(state.core);
}

Row currentRow() {
    return getGuideDb(state.id);
}

Row lastRow() {
    return getGuideDb(getGuideDb().maxId());
}

void blockInput() {
    MaskLayer::addon(stage().scene());
}

void freeInput() {
    MaskLayer::remove(stage().scene());
}

void saveStep(Int step) {
    if (step <= PlayerData.guideId) return Log::debug("tutorial step {} is saved already", step);
    G_GAME_REPORT("GuideStep", "sendRoleRequest");
    Requests::send(
        "Role_Guide", {{"guideId", step}}, [] { G_GAME_REPORT("GuideStep", PlayerData.guideId); },
        [step] {
            if (step > unsaved.step) unsaved = {.step = step};
        });
}

/// Sends a step that the server did not take once more. The next save would carry it too, but a logout before that
/// would take the player back a lesson, and a last step has no next save.
void saveUnsavedStep() {
    if (unsaved.step <= PlayerData.guideId) return void(unsaved = {});
    if (unsaved.tries == MAX_SAVE_TRIES) return;
    ++unsaved.tries;
    saveStep(unsaved.step);
}

/// A lesson that waits for a level is taken up at exactly that level, or never.
Row resumeRow() {
    for (const Row row : getGuideDb()) {
        const Int level = row["lvLimit"].toInt();
        if (row["step"].toInt() >= PlayerData.guideId && (level == 0 || level == PlayerData.lv)) return row;
    }
    return lastRow();
}

/// The screen that a `dialog` or `guideSkill` row opens for itself.
std::string_view ownScreenOf(Row row) {
    const std::string type = row["type"].toText();
    if (type == "dialog") return "Dialogue";
    if (type == "guideSkill1" || type == "guideSkill2") return "GuideSkill";
    return {};
}

/// Whether a count can be the current row's own: the tap came from its screen, or from the screen that shows such a row
/// by itself, while that is in view. A handler of another screen that counts is not on the lesson's way.
bool isRowInView() {
    const Row row = currentRow();
    const std::string screen = row["widgetClass"].toText();
    const std::string top = Dialogs::getCurDialogName();
    if (top == screen || top == ownScreenOf(row)) return true;
    if (std::ranges::count_if(FIGHT_STARTS,
                              [&](FightStart start) { return start.rowScreen == screen && start.top == top; }))
        return true;
    const Screen* open = Dialogs::find(screen);
    return open && open->shown();
}

/// After a count, the player must be free to act when a screen that is neither the counted row's nor the awaited one
/// has come in the way (a defeat in place of the victory, say), and when the awaited row begins another step, which
/// waits for him in the city that nothing else opens.
bool isInTheWay(std::string_view present) {
    if (state.countedId == 0) return false;
    const Row counted = getGuideDb(state.countedId);
    return (counted["widgetClass"] != present && ownScreenOf(counted) != present) ||
           counted["step"] != currentRow()["step"];
}

/// A popup stands over the current row's screen without being on the lesson's way, as an offer that opens by itself
/// does: the lesson has stepped aside for it, and what the popup sends is none of the lesson's.
bool isSteppedAsideFor(const std::string& top) {
    const Row row = currentRow();
    const std::string screen = row["widgetClass"].toText();
    if (top == screen || top == ownScreenOf(row) || !DialogsData::traits(top).popup) return false;
    return Dialogs::find(screen) != nullptr;
}

/// What covers the screen: the newest popup over it when it is the top one, or the screen stacked above it, as a
/// level-up that opened while the screen was still playing its opening. The lesson steps aside for it, rather than
/// veil it.
std::optional<std::string> covering(std::string_view screen) {
    const std::string top = Dialogs::getCurDialogName();
    if (screen != top) {
        if (std::ranges::count(Dialogs::stackedNames(), screen)) return top;
        return std::nullopt;
    }
    std::vector<std::string> popups = Dialogs::popupNames();
    if (popups.empty()) return std::nullopt;
    return std::move(popups.back());
}

void waitForScreen(std::string_view wanted, std::string_view present) {
    if (ownScreenOf(currentRow()) != present) state.shownId = 0;
    setOpacity(0);
    hide();
    state.isCheck = true;
    if (std::ranges::count(SCREENS_REACHED_FREELY, wanted) || std::ranges::count(INTERRUPTING_SCREENS, present) ||
        isInTheWay(present) || std::ranges::count(Dialogs::popupNames(), present))
        freeInput();
}

/// Opens the screen that shows a row of that type by itself. False for the rows that the overlay draws.
bool openOwnScreen(Row row) {
    const std::string_view screen = ownScreenOf(row);
    if (screen.empty()) return false;
    // A veil that is left from the row before would keep the touches from that screen.
    hide();
    freeInput();
    state.shownId = row.id();
    state.strandedId = 0;
    if (screen == "Dialogue")
        Dialogs::showDialog(screen, {.param = {{"code", row["dialog"]}}});
    else
        Dialogs::showDialog(screen, {.param = {{"type", row["type"] == "guideSkill1" ? 1 : 2}}});
    return true;
}

/// Decides what the current row means for the screen. True when the overlay is to draw it.
bool admitRow(std::string_view screen) {
    if (!isRunning()) {
        freeInput();
        return false;
    }
    state.id = jumpStep(state.id);
    if (!lvLimit(state.id)) {
        stop();
        return false;
    }
    const std::string rowScreen = getDialogName();
    if (rowScreen.empty()) {
        diagnostic("tutorial row {} names no screen", state.id);
        return false;
    }
    const std::string present = covering(screen).value_or(std::string(screen));
    if (rowScreen != present) {
        waitForScreen(rowScreen, present);
        return false;
    }
    if (openOwnScreen(currentRow())) return false;
    blockInput();
    state.isForceHandle = true;
    show();
    return true;
}

void drawRow() {
    state.core->showRow(currentRow(), GuideTargets::find(getDialogName(), getUIName()), state.isCheck);
    state.drawId = state.id;
    state.shownId = state.id;
    if (state.id != state.refusedId) state.refusedId = 0;
    state.strandedId = 0;
    state.countedId = 0;
    state.isCheck = false;
    state.isForceHandle = false;
    freeInput();
}

/// The rows that an action passes over still skip what the player knows: one whose condition holds takes the lesson
/// on to its target when that lies beyond, as it would have if the player had come to it.
Int landingRow(Int from, Int advance) {
    const Int landing = from + advance;
    for (Int passed = from + 1; passed < landing; ++passed) {
        const Row row = getGuideDb(passed);
        if (row["goTo"].toInt() > landing &&
            Seams::isGuideConditionMet(row["conditionType"].toInt(), row["conditionData"].toText()))
            return jumpStep(judgeCondition(passed));
    }
    return landing;
}

bool isBlankRowShown() {
    return state.drawId == state.id && currentRow()["type"] == "blank";
}

Claim touchBegan(const Touch& touch) {
    if (state.isForceHandle) return Claim::Ignore;
    if (isBlankRowShown()) return Claim::Swallow;
    if (state.core->letsThrough(touch.position)) return Claim::Ignore;
    if (state.drawId == state.id) state.core->maskScale();
    return Claim::Swallow;
}

void touchEnded(const Touch&) {
    if (!isBlankRowShown()) return;
    if (getDialogName() != "BattleUI") return count(true);
    // The battle decides whether to play on first or to count the row at once.
    hide();
    freeInput();
    Global::UIPushNotice(Notice::BATTLE_CONTINUE);
}

} // namespace

void start() {
    if (!isRunning()) {
        state = {.core = stage().scene().add<GuideOverlay>()};
        state.core->listenToTouches({.began = touchBegan, .ended = touchEnded});
        Seams::setChatBtnVisible(false);
    }
    const Row last = lastRow();
    if (PlayerData.guideId > last["step"].toInt() || PlayerData.lv > last["lvLimit"].toInt()) return stop();
    state.id = jumpStep(resumeRow().id());
    // A row that waits for a later level stops the tutorial at the next screen check, after this report.
    G_GAME_REPORT("GuideStep", "start");
}

void stop() {
    if (state.core) state.core->removeFromParent();
    state.isForceHandle = false;
    state.isCheck = true;

    const std::string top = Dialogs::getCurDialogName();
    // The chat button's own rule decides, so that it stays aside while a popup such as an item tip is open.
    Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
    Global::UIPushNotice(Notice::UPDATE_MISSION_INFO);
    if (top == "ChapterNormal" || top == "ChapterWar") Seams::reenterChapterNormal();
    freeInput();
    Seams::resetFooterState(top);
}

bool isGuideStart() {
    return PlayerData.isGuide && isRunning();
}

bool isContinueGuide(Int level) {
    if (!PlayerData.isGuide || isRunning()) return false;
    const Row next = resumeRow();
    const Row last = lastRow();
    return next != last && next["lvLimit"].toInt() <= level && level <= last["lvLimit"].toInt();
}

Int getMandatoryGuideStep() {
    Int step = LAST_MANDATORY_STEP;
    for (const Row row : getGuideDb()) {
        if (row["lvLimit"].toInt() != 0) step = std::min(step, row["step"].toInt());
    }
    return step;
}

void count(bool redraw, Int advance) {
    if (!isRunning()) return;
    if (state.strandedId != 0 || !isRowInView()) return Log::debug("tutorial row {} is off the player's way", state.id);
    state.core->removeGuideHand();
    state.core->removeGuideFairy();
    blockInput();

    const Row finished = currentRow();
    if (finished["isSend"] == 1) saveStep(finished["step"].toInt() + 1);
    if (std::ranges::count(Strings::splitInts(finished["KPICode"].toText()), NOTE_RAID_STAGE))
        Record::setRaiderHighestInstanceCode(WarData.highestInstanceCode);

    state.countedId = state.id;
    state.id = landingRow(state.id, advance);
    if (state.id > getGuideDb().maxId()) return stop();
    state.isCheck = true;
    if (redraw) checkShow(finished["widgetClass"].toText());
    G_GAME_REPORT("GuideId", state.id);
}

void refused(std::string_view message) {
    if (!isRunning() || state.isForceHandle || message == "Role_Guide") return;
    const std::string top = Dialogs::getCurDialogName();
    if (isSteppedAsideFor(top)) return;
    if (state.countedId == 0) {
        // The row's action has taken its screen away, and what it asked for will not come.
        const bool isAway =
            state.shownId != state.id && getDialogName() != top && !std::ranges::count(SCREENS_REACHED_FREELY, top);
        if (isAway) state.strandedId = state.id;
        // A row that counts only on success, refused twice while it shows, would keep the player under its veil.
        const bool isShown = state.shownId == state.id && getDialogName() == top;
        if (isShown && std::exchange(state.refusedId, state.id) == state.id) cameToNothing();
        return;
    }
    // While the screen of the row that was counted is still on top, the action's screen never came: that row shows
    // again. Otherwise the action has taken its screen away, and what it asked for will not come.
    if (getGuideDb(state.countedId)["widgetClass"] != top) return cameToNothing();
    // A second refusal in a row, as of a claim that went through with its reply lost, would keep him there for good.
    if (state.countedId == state.refusedId) return cameToNothing();
    state.refusedId = state.countedId;
    state.id = std::exchange(state.countedId, 0);
    state.isCheck = true;
    freeInput();
    checkShow(top);
}

void cameToNothing() {
    if (!isRunning() || state.isForceHandle) return;
    const Value step = currentRow()["step"];
    const auto first = std::ranges::find_if(getGuideDb(), [&step](const Row row) { return row["step"] == step; });
    if (first != getGuideDb().end()) state.id = first->id();
    state.strandedId = state.id;
    state.countedId = 0;
    state.shownId = 0;
    state.isCheck = true;
    if (state.core) state.core->removeGuideHand();
    hide();
    freeInput();
    checkShow(Dialogs::getCurDialogName());
}

void countOn(std::string_view screen, bool redraw, Int advance) {
    if (getDialogName() == screen) count(redraw, advance);
}

void checkShow(std::string_view screen) {
    saveUnsavedStep();
    if (!state.isForceHandle && admitRow(screen)) drawRow();
}

void checkShowWithDelay(Node& screen, double seconds) {
    if (state.isForceHandle) return;
    hide();
    if (!admitRow(screen.name())) return;
    // The wait is the overlay's, so that input is not blocked for good should the screen close meanwhile.
    state.core->after(seconds, [waitedFor = Handle<Node>(screen)] {
        if (waitedFor && !covering(waitedFor->name())) return drawRow();
        state.isForceHandle = false;
        checkShow(Dialogs::getCurDialogName());
    });
}

void show() {
    if (state.core) state.core->setVisible(true);
}

void hide() {
    if (state.core) state.core->setVisible(false);
}

void setOpacity(int opacity) {
    if (state.core) state.core->setVeilOpacity(opacity);
}

std::string getUIName() {
    return isRunning() ? currentRow()["widgetUI"].toText() : "";
}

std::string getNextUIName() {
    const Row next = getGuideDb(state.id + 1);
    return isRunning() && next["step"] == PlayerData.guideId ? next["widgetUI"].toText() : "";
}

std::string getDialogName() {
    return isRunning() ? currentRow()["widgetClass"].toText() : "";
}

std::string getNextDialogName() {
    return isRunning() ? getGuideDb(state.id + 1)["widgetClass"].toText() : "";
}

Int currentId() {
    return state.id;
}

bool isRowShown() {
    return isRunning() && state.shownId == state.id;
}

const Table& getGuideDb() {
    const Table& ofType = SQL::getGuideTable(PlayerData.guideType);
    return ofType.count() > 0 ? ofType : SQL::getGuideTable();
}

Row getGuideDb(Int id) {
    return getGuideDb().getDataById(id);
}

bool lvLimit(Int id) {
    if (!isRunning()) return false;
    const Row row = getGuideDb(id);
    if (!row) saveStep(PlayerData.guideId + 1);
    return row && PlayerData.lv >= row["lvLimit"].toInt();
}

Int judgeCondition(Int id) {
    const Row row = getGuideDb(id);
    if (!Seams::isGuideConditionMet(row["conditionType"].toInt(), row["conditionData"].toText())) return id;
    const Int goTo = row["goTo"].toInt();
    if (const Row target = getGuideDb(goTo)) saveStep(target["step"].toInt());
    return goTo;
}

Int jumpStep(Int id) {
    std::set<Int> met;
    while (met.insert(id).second && lvLimit(id)) id = judgeCondition(id);
    return id;
}

void MoveHostPlane(Vec2 from, Vec2 to, const std::vector<Vec2>& polygon) {
    if (state.core) state.core->showDrag(from, to, polygon);
}

void stopMoveHostPlane() {
    if (state.core) state.core->removeDrag();
}

} // namespace sortie::GuideManager
