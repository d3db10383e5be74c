#pragma once

#include "app/lib/Callback.h"
#include "engine/core/Value.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

class Node;
class Screen;

/// What a screen is opened with.
struct ScreenOptions {
    Value param = {};
    Value extparam = {};
    /// A typed record, declared in the screen's header and read with `Screen::data<T>()`.
    std::any data = {};
    /// What the screen calls when it has done its job; it finds it in `_callback`.
    Callback callback = {};
    /// Dims what lies behind it.
    bool mask = false;
    /// Pops out from its centre.
    bool action = false;
    /// Where to add it, if not to the running scene.
    Node* scene = nullptr;
};

/// The drawing order of the running scene's children.
namespace ZOrder {
inline constexpr int screens = 10000, screenStep = 3, aboveScreenBar = 1, aboveScreenPopup = 2;
inline constexpr int alerts = 20000, toast = 21000, guide = 99999, effects = 99999;
inline constexpr int inputMask = 999998, sceneGuard = 999999, webPage = 9999999;
/// Global orders, which rank above all of these. An alert lies above the tutorial's veil, which would take its touches.
inline constexpr float globalGuide = 99, globalAlert = 99.5f, globalTop = 100;
} // namespace ZOrder

/// The screen stack: opens, orders, hides and closes every screen, and makes the top and tab bars follow.
/// A `Screen*` is null when there is none; keep it beyond the frame only in a `Handle`.
namespace Dialogs {

/// A screen that is open already is brought to the top: a keep-alive one by moving it there, any other by closing
/// those above it (it then keeps its old parameters).
Screen* showDialog(std::string_view name, ScreenOptions options = {});
void closeDialog(std::string_view name);
/// Closes every screen but the top one.
void clearQueue();
/// Goes to the main city the way the tab bar does. The screens not named in `before` are kept over it, not swept away
/// with the rest: what a screen's own close brought up (a level-up, a plane won) waits for its own close.
void goHomeKeepingNew(const std::vector<std::string>& before);
/// Drops every screen and popup, keep-alive ones too, without the steps that follow a close.
void disposeAllDialogs();

/// Lays a popup (`ItemTip`, `DropGuide`, `PlaneTip`) over the top screen. It is not on the stack, may stand several
/// times, and hides and closes with that screen.
Screen* showMultiDialog(std::string_view name, ScreenOptions options = {});
/// Forgets the popups that have been disposed.
void closeMultiDialog();
/// Closes the popups of a screen. False when it has none.
bool closeRelatedMultiDialog(std::string_view name);

/// Empty when no screen is open.
std::string getCurDialogName();
/// The names on the stack, bottom first.
std::vector<std::string> stackedNames();
/// The names of the popups over the top screen, oldest first.
std::vector<std::string> popupNames();
/// The stacked screen, bar ("Banner", "Footer") or newest popup of that name.
Screen* find(std::string_view name);
template <class T>
T* find(std::string_view name) {
    return dynamic_cast<T*>(find(name));
}
bool isOpen(std::string_view name);

/// Makes the tab bar, unless it exists.
void createFooter();
/// Shows and hides the screens and bars as the stack now asks.
void updateUIVisible();
/// Has the top screen and the tab bar recompute their red dots.
void checkUIRedPoint();
/// Has every open screen, the popups over each and the pages inside them redraw all they show from the state, as after
/// a command whose reply was lost but which the server turned out to have done.
void refreshShown();
/// Has the top screen and the top bar redraw their currencies.
void refreshUIResource();

/// While one lives, the two above are only noted, and each runs once when the last ends: a burst of pushes read in one
/// frame costs one check.
class RefreshBatch {
public:
    RefreshBatch();
    RefreshBatch(const RefreshBatch&) = delete;
    ~RefreshBatch();
};

/// What the back key does: closes the top alert or screen, or asks whether to quit.
void goBack();

/// Why the player is sent back to the login screen. `ACTION_CHOOSE_USER` is the player's own wish to sign in as
/// someone else, which asks for the account on every platform.
enum class LoginAction { ACTION_DEFAULT, ACTION_LOGOUT, ACTION_SWITCH, ACTION_CHOOSE_USER };
/// Logs out: drops the battle, the player's state and every screen, and opens the login screen.
void showLogin(LoginAction action = LoginAction::ACTION_DEFAULT);

} // namespace Dialogs

/// Prepares a scene for the screens by making it listen to the back key. False when it already does.
bool ui_scene(Node& scene);

} // namespace sortie
