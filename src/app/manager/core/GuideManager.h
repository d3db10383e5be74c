#pragma once

#include "app/db/Row.h"
#include "app/lib/Seam.h"
#include "engine/scene/Node.h"

namespace sortie {

class Layout;

namespace Seams {
/// Whether a row's skip condition holds, given its `conditionType` and `conditionData`.
inline Seam<bool(Int kind, std::string_view data)> isGuideConditionMet;
inline Seam<void(bool visible)> setChatBtnVisible;
/// Lets the open section map take touches again.
inline Seam<void()> reenterChapterNormal;
} // namespace Seams

/// The tutorial. It walks the rows of the guide table; each points at a widget, veils the screen until a tap, or opens
/// a dialogue. Everything here is harmless while it is stopped. See docs/tutorial.md.
namespace GuideManager {

// ---- Starting and stopping

/// Resumes at the player's saved step, or stops when the rows from there wait for a later level. It draws nothing:
/// follow it with `checkShow`, or open a screen.
void start();
void stop();
bool isGuideStart();
/// Whether the stopped tutorial has a lesson due at that level.
bool isContinueGuide(Int level);
/// The steps below it must be played; those from it on wait for a level.
Int getMandatoryGuideStep();

// ---- What screens tell it. They name their widgets with `Component::addStepUI`.

/// The player has done what the row asked. Input stays blocked until the next row shows: pass `redraw` when that row is
/// on the same screen, and `advance` when the action covers further rows.
void count(bool redraw = false, Int advance = 1);
/// The same, only while the current row belongs to that screen: for a tap that is open to the player off the lesson's
/// way too, as after a refused battle, which must not pass for the row's own.
void countOn(std::string_view screen, bool redraw = false, Int advance = 1);
/// The server refused a message, or its reply was lost. If that was what the row counted last asked for, and so its
/// screen stays on top without the next row, that row shows again, so that the player can try once more. If the
/// current row's screen has gone meanwhile, the player is off the lesson's way until it shows again: `count` ignores
/// what he does there.
void refused(std::string_view message);
/// What the current row waits for will not come, or has come another way: a fight that was refused or lost, a lost
/// reply that went through. The lesson takes up again at the first row of its step, whose skips look at the state anew,
/// once the player is back on that row's screen; until then nothing counts it and nothing blocks his touches.
void cameToNothing();
/// Shows the current row if it belongs to that screen. The screen stack calls this whenever its top changes.
void checkShow(std::string_view screen);
/// The same for a screen whose widgets settle late. Input is blocked meanwhile.
void checkShowWithDelay(Node& screen, double seconds);
void show();
void hide();
/// Of the veil.
void setOpacity(int opacity);

// ---- What screens ask. The names are empty while it is stopped.

/// The `widgetUI` of the current row, and that of the next if it belongs to the player's saved step.
std::string getUIName();
std::string getNextUIName();
/// The `widgetClass` of the current row and of the next.
std::string getDialogName();
std::string getNextDialogName();
Int currentId();
/// Whether the current row is on show, drawn or in a screen of its own.
bool isRowShown();
/// The player's guide table, and a row of it.
const Table& getGuideDb();
Row getGuideDb(Int id);

// ---- Skipping what the player knows

/// Whether the tutorial runs and the player's level allows the row. A missing row ends the player's step.
bool lvLimit(Int id);
/// The row's `goTo` if its condition holds, whose step is then saved; otherwise the same id.
Int judgeCondition(Int id);
/// Follows such jumps as far as they go.
Int jumpStep(Int id);

// ---- Hands and hints

/// A hand that keeps tapping the node's own position.
[[nodiscard]] Owned<Layout> createGuideHand();
/// The weak hint: a ring that pulses on a widget and blocks nothing.
Node& addWeakGuide(Node& widget);
void removeWeakGuide(Node& widget);
/// Gives a beginner the hint while no lesson runs, and takes it from everybody else.
void checkWeakGuide(Node* widget);
/// Has a hand drag between two points of the screen, in place of the pointing one, and dims all but the polygon.
void MoveHostPlane(Vec2 from, Vec2 to, const std::vector<Vec2>& polygon);
void stopMoveHostPlane();

} // namespace GuideManager
} // namespace sortie
