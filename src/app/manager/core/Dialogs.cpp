/*
 * Keeps a stack of named screens, the popups opened over them and two shared bars, and brings
 * order, visibility and bars into line after a change. Showing or closing a screen first updates
 * the stack, then the draw order, then visibility through `updateUIVisible`, and after that the
 * tutorial and the chat button hear of it. Popups are tied to their parent by name and follow its
 * visibility and closing. Requests to redraw red dots or resources are noted while a batch is open
 * and carried out when the last batch ends.
 */
#include "app/manager/core/Dialogs.h"

#include "app/data/ChatData.h"
#include "app/data/PlayerData.h"
#include "app/lib/util/EnterAnimation.h"
#include "app/lib/util/SpriteAction.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/network/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <ranges>

// Any call into a screen, and any notice, may open or close screens. So the lists are walked as copies, and a screen
// is looked at again after every such call.
namespace sortie::Dialogs {
namespace {

using DialogsData::traits;

constexpr Color maskColor{0, 0, 0, 150};
// Negative, so the mask lies behind the children of order 0.
constexpr int maskOrder = -2;
constexpr double pushOutSeconds = 0.4;

/// A popup, and the screen it was opened over.
struct Popup {
    // Empty when the popup was opened with no screen on the stack.
    std::string parentName;
    Handle<Screen> screen;
};

/// The screens on show, and the two bars.
struct State {
    std::vector<Handle<Screen>> stack; ///< bottom first
    std::vector<Popup> popups;         ///< oldest first
    Handle<Screen> banner, footer;
    /// The popups of a screen that closes are closing with it: the screen below tells the tutorial what is in view.
    bool isClosingPopups = false;
} state;
const StateEntry entry{"Dialogs", state, StateScope::run};

// The screens on the stack. One that was removed from the scene behind its back leaves it here.
std::vector<Screen*> stacked() {
    // Dead handles go first, so a position in the result is the same position in `state.stack`.
    std::erase_if(state.stack, [](const Handle<Screen>& screen) { return !screen; });
    std::vector<Screen*> screens;
    for (const Handle<Screen>& screen : state.stack) screens.push_back(screen.get());
    return screens;
}

Screen* findStacked(std::string_view name) {
    for (Screen* screen : stacked())
        if (screen->name() == name) return screen;
    return nullptr;
}

Screen* top() {
    const std::vector<Screen*> screens = stacked();
    return screens.empty() ? nullptr : screens.back();
}

// Newest first.
std::vector<Screen*> popupsOf(std::string_view parentName) {
    std::vector<Screen*> screens;
    // A disposed popup lives on until the frame ends, so a live handle is not enough and `removed`
    // is asked too.
    for (const Popup& popup : state.popups | std::views::reverse)
        if (popup.screen && !popup.screen->removed() && popup.parentName == parentName)
            screens.push_back(popup.screen.get());
    return screens;
}

int orderAt(size_t position) {
    return ZOrder::screens + ZOrder::screenStep * static_cast<int>(position);
}

void renumber() {
    size_t position = 0;
    for (Screen* screen : stacked()) {
        // Positions count from 1, which agrees with `open`, where the new screen is already part
        // of the stack's size.
        screen->setLocalOrder(orderAt(++position));
        for (Screen* popup : popupsOf(screen->name()))
            popup->setLocalOrder(orderAt(position) + ZOrder::aboveScreenPopup);
    }
}

void takeOffStack(Screen& screen) {
    // Leaves the screen in the scene: the caller disposes it or puts it back on the stack.
    std::erase(state.stack, Handle<Screen>(screen));
}

void createBar(Handle<Screen>& bar, std::string_view name) {
    if (bar) return;
    if (Owned<Screen> made = ScreenRegistry::make(name, ScreenRole::bar)) {
        bar = made.get();
        stage().scene().addChild(std::move(made));
    }
}

void applyBannerResources(std::string_view name) {
    if (state.banner && traits(name).banner) Seams::setResourceInvisible(traits(name).noBannerResource);
}

// ---- Showing

void closeAbove(const Screen& screen) {
    // Names are gathered before closing starts, since one close can change the stack or take other
    // screens along. They are closed from the top down.
    std::vector<std::string> above;
    const std::vector<Screen*> screens = stacked();
    for (const Screen* other : screens | std::views::reverse) {
        if (other == &screen) break;
        above.push_back(other->name());
    }
    for (const std::string& name : above) closeDialog(name);
}

void applyOpeningEffects(Screen& screen, const ScreenOptions& options) {
    // A reopened screen may still have its mask, and a second one would darken it further.
    if (options.mask && !screen.child("mask"))
        screen.addChild(makeNode<ColorLayer>(maskColor), maskOrder).setName("mask");
    if (options.action)
        SpriteAction::setPushOutAction(SpriteAction::PushOut::fromCenter, screen.layout(), pushOutSeconds);
}

Screen* open(std::string_view name, const ScreenOptions& options) {
    Owned<Screen> screen = ScreenRegistry::make(name, ScreenRole::stacked, options);
    if (!screen) return nullptr;
    // Joins the stack before it enters the scene, because entering runs the screen's own steps and
    // these may ask for the top screen. The order below counts it as well: over two open screens
    // it gets position 3.
    state.stack.emplace_back(screen.get());
    applyOpeningEffects(*screen, options);
    Node& scene = options.scene ? *options.scene : stage().scene();
    return &scene.addChild(std::move(screen), orderAt(stacked().size()));
}

void reopen(Screen& screen, const ScreenOptions& options) {
    takeOffStack(screen);
    state.stack.emplace_back(screen);
    renumber();
    // The options are set before the screen enters again, so its enter steps see the new ones.
    screen.setOptions(options);
    applyOpeningEffects(screen, options);
    if (options.scene)
        screen.reparent(*options.scene);
    else
        screen.reEnter();
}

// Brings in the top bar and the background of a screen that has just come to the top.
void dress(Screen& screen) {
    const ScreenTraits& own = traits(screen.name());
    if (own.banner) {
        createBar(state.banner, "Banner");
        if (state.banner && !own.noBannerAni) EnterAnimation::bannerDown(*state.banner);
        applyBannerResources(screen.name());
    }
    if (own.background != Background::none && !screen.commonBg()) screen.setCommonBg(own.background);
    // Reads the banner handle that the block above may have just filled, so the banner has to come
    // first.
    if (Node* background = screen.commonBg())
        state.banner ? EnterAnimation::bgBigToSmall(*background) : EnterAnimation::bgFadeIN(*background);
    if (!own.noBannerAni) EnterAnimation::doAllAnimation(screen);
}

// ---- Closing

void openWhatWaits(std::string_view closedName) {
    // What was just obtained is announced first: the level-up waits for that popup's own close.
    if (PlayerData.IS_UPGRADE && closedName != "BattleUI" && closedName != "Dialogue" && !findStacked("ItemGot"))
        showDialog("LevelUp");
    // If the level-up screen has just opened, the city is no longer on top. The test then stops
    // before the exchange, and the message flag stays set for a later close.
    if (getCurDialogName() == "MainCity" && !Seams::isGuideStart() &&
        std::exchange(ChatData.CHAT_HAS_GM_MESSAGE, false))
        showDialog("ChatMain", {.param = ChatState::TYPE_SECRET});
}

// ---- The visibility walk

void setVisibleWithPopups(Screen& screen, bool visible) {
    screen.setVisible(visible);
    for (Screen* popup : popupsOf(screen.name())) {
        // Popups that were hidden enter again when their screen returns; those that were visible
        // all along are left undisturbed.
        const bool comesBack = visible && !popup->visible();
        popup->setVisible(visible);
        if (comesBack) popup->reEnter();
    }
}

void updateBanner(const Screen& base) {
    if (!state.banner) return;
    state.banner->setVisible(traits(base.name()).banner);
    state.banner->setLocalOrder(base.localOrder() + ZOrder::aboveScreenBar);
    for (Screen* screen : stacked()) {
        // These two choose the currency by the page that they show.
        if (screen->name() == "ShopsLead") return;
        // The lower of the two on the stack is met first and decides. Either way the function ends
        // before the base screen's trait can set the coin.
        if (screen->name() == "PlaneLotteryNew") return screen->changeCoin();
    }
    Seams::setCoinVisible(traits(base.name()).bannerCoin);
}

void updateScreens() {
    const std::vector<Screen*> screens = stacked();
    Screen* base = nullptr;
    const Screen* above = nullptr;
    bool hangarHidden = false;
    for (Screen* screen : screens | std::views::reverse) {
        const bool isHangar = screen->name() == "PlaneMain";
        // Runs before `base` is assigned, so the base itself is still shown. With MainCity, a full
        // screen and a popup-style screen from bottom to top, the upper two are visible and
        // MainCity is hidden.
        setVisibleWithPopups(*screen, !base);
        if (base && isHangar) {
            // The growth screen is drawn over the hangar's 3D view.
            hangarHidden = base->name() != "PlaneTrain";
            // Overrides the hiding above when the base is the growth screen. The hangar's popups
            // stay hidden in both cases.
            screen->setVisible(!hangarHidden);
        } else if (!base && !traits(screen->name()).popup) {
            base = screen;
            if (Node* view = screen->find("_glcallsLayer"))
                view->setVisible(!above || !traits(above->name()).hideGLcallsLayer);
        }
        above = screen;
    }
    // With nothing but popup-style screens on the stack there is no base, and the banner stays as
    // it was.
    if (!base) return;
    updateBanner(*base);
    if (base->name() == "PlaneMain" || base->name() == "PlaneTrain")
        Global::UIPushNotice(Notice::AIRPORT_LIGHT_ENABLED, true);
    if (hangarHidden) Global::UIPushNotice(Notice::AIRPORT_LIGHT_ENABLED, false);
}

void updateMainCity() {
    const Screen* city = findStacked("MainCity");
    if (!city) return;
    if (city == top() && city->visible()) {
        Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, true);
        Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, true);
    }
    // Beneath a popup-style screen the city is still visible and goes on running, though the
    // notices above were not sent. Hidden under another screen, it is paused.
    if (city->visible()) {
        Seams::resumeMainCity();
    } else if (city != top()) {
        Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, false);
        Seams::pauseMainCity();
    }
}

void updateFooter() {
    if (findStacked("Announce")) createFooter();
    if (!state.footer || !top()) return;
    Seams::resetFooterState(getCurDialogName());
    const std::vector<Screen*> screens = stacked();
    for (const Screen* screen : screens | std::views::reverse) {
        // A screen whose trait is empty has no say and the walk goes on downwards. The first that
        // has one sets both visibility and order; if none does, the footer stays as it is.
        if (const std::optional<bool> shown = traits(screen->name()).footer) {
            state.footer->setVisible(*shown).setLocalOrder(screen->localOrder() + ZOrder::aboveScreenBar);
            return;
        }
    }
}

} // namespace

Screen* showDialog(std::string_view requestedName, ScreenOptions options) {
    // Copied because the view may point into the name of a screen that closes during this call.
    const std::string name(requestedName);
    if (name.empty() || traits(name).blackListed || !Stage::current()) return nullptr;
    Handle<Screen> screen = findStacked(name);
    // A screen that is already open comes back to view by closing what lies above it. The options
    // of this call are not applied to it; a keep-alive screen takes them in `reopen`.
    if (screen && !traits(name).keepAlive) {
        closeAbove(*screen);
        return screen.get();
    }
    if (screen)
        reopen(*screen, options);
    else if (Screen* opened = open(name, options))
        screen = opened;
    else
        return nullptr;

    if (screen) dress(*screen);
    updateUIVisible();
    if (screen && !traits(name).showNoCheckGuide) {
        screen->addGuide();
        Seams::checkGuide(name);
    }
    Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
    return screen.get();
}

void closeDialog(std::string_view requestedName) {
    const std::string name(requestedName);
    if (!findStacked(name)) return;
    // The former value is put back afterwards instead of false. Closing a popup may close another
    // screen, and that inner call must not end the outer one's closing state.
    const bool wasClosing = std::exchange(state.isClosingPopups, true);
    closeRelatedMultiDialog(name);
    state.isClosingPopups = wasClosing;
    // A popup's close may have closed this screen as well, in which case the inner call has done
    // the rest.
    Screen* screen = findStacked(name);
    if (!screen) return;

    const bool keepAlive = traits(name).keepAlive;
    if (keepAlive) screen->resetFrameAni();
    const bool wasTop = screen == top();
    takeOffStack(*screen);
    // A keep-alive screen is not disposed but sinks to the bottom: closing C in A, B, C leaves C,
    // A, B.
    if (keepAlive) state.stack.emplace(state.stack.begin(), screen);
    renumber();
    if (!keepAlive) screen->dispose();
    // Skipped when a keep-alive screen was closed from beneath the top, as the top screen is still
    // the same.
    if (wasTop || !keepAlive) updateUIVisible();

    if (const std::string topName = getCurDialogName(); !topName.empty()) {
        applyBannerResources(topName);
        if (!traits(topName).closeNoCheckGuide) Seams::checkGuide(topName);
    }
    // Comes after the new top has been settled, since it may open another screen over it.
    openWhatWaits(name);
    Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
}

void clearQueue() {
    const std::vector<std::string> names = stackedNames();
    // Reversed, the list starts with the top screen, and that is the one dropped from it. With A,
    // B, C on the stack, B closes first, then A, and C stays.
    for (const std::string& name : names | std::views::reverse | std::views::drop(1)) closeDialog(name);
}

void goHomeKeepingNew(const std::vector<std::string>& before) {
    std::vector<Handle<Screen>> brought;
    for (Screen* screen : stacked())
        if (std::ranges::find(before, screen->name()) == before.end()) brought.emplace_back(*screen);
    // Off the stack but still in the scene, the new screens can't be found by a close that goes by
    // name. They return on top in their old order, except those that ended in the meantime.
    for (const Handle<Screen>& screen : brought) takeOffStack(*screen);
    Seams::btnMainCity();
    if (brought.empty()) return;
    for (const Handle<Screen>& screen : brought)
        if (screen && !screen->removed()) state.stack.push_back(screen);
    renumber();
    updateUIVisible();
}

void disposeAllDialogs() {
    // The list is emptied before the first popup ends, so code that runs on their exit finds no
    // popups here. Nothing in this function checks the tutorial or opens waiting screens.
    for (const Popup& popup : std::exchange(state.popups, {}))
        if (popup.screen) popup.screen->dispose();
    // The top is read afresh each time, so a screen opened while another one ends is disposed too.
    while (Screen* screen = top()) {
        takeOffStack(*screen);
        screen->dispose();
    }
}

Screen* showMultiDialog(std::string_view name, ScreenOptions options) {
    Owned<Screen> made = Stage::current() ? ScreenRegistry::make(name, ScreenRole::popup, std::move(options)) : nullptr;
    if (!made) return nullptr;
    const Handle<Screen> popup = made.get();
    // Recorded before it enters the scene, so its own steps can already find it. The parent is
    // whichever screen is on top now, and it stays the parent if another opens later.
    state.popups.push_back({getCurDialogName(), popup});
    if (traits(name).background != Background::none) popup->setCommonBg(traits(name).background);
    stage().scene().addChild(std::move(made), orderAt(stacked().size()) + ZOrder::aboveScreenPopup);
    // The lesson steps aside while a popup covers its screen, rather than veil the popup.
    if (popup && Seams::isGuideStart()) Seams::checkGuide(name);
    Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
    return popup.get();
}

void closeMultiDialog() {
    // Closes nothing itself: it clears out popups that have already gone. The tutorial is then
    // checked for the top screen, unless the popups are going because their screen closes.
    std::erase_if(state.popups, [](const Popup& popup) { return !popup.screen || popup.screen->removed(); });
    if (!state.isClosingPopups && top() && Seams::isGuideStart()) Seams::checkGuide(getCurDialogName());
    Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
}

bool closeRelatedMultiDialog(std::string_view name) {
    const std::vector<Screen*> popups = popupsOf(name);
    for (Screen* popup : popups)
        if (!popup->removed()) popup->btnClose();
    return !popups.empty();
}

std::string getCurDialogName() {
    return top() ? top()->name() : std::string();
}

std::vector<std::string> stackedNames() {
    std::vector<std::string> names;
    for (const Screen* screen : stacked()) names.push_back(screen->name());
    return names;
}

std::vector<std::string> popupNames() {
    std::vector<std::string> names;
    // `popupsOf` gives the newest first, so inserting at the front turns the list to oldest first.
    for (const Screen* popup : popupsOf(getCurDialogName())) names.insert(names.begin(), popup->name());
    return names;
}

Screen* find(std::string_view name) {
    if (name == "Banner") return state.banner.get();
    if (name == "Footer") return state.footer.get();
    // Popups are searched before the stack, newest first, so a popup wins over a stacked screen of
    // the same name.
    for (const Popup& popup : state.popups | std::views::reverse)
        if (popup.screen && popup.screen->name() == name) return popup.screen.get();
    return findStacked(name);
}

bool isOpen(std::string_view name) {
    return find(name) != nullptr;
}

void createFooter() {
    createBar(state.footer, "Footer");
}

void updateUIVisible() {
    if (!top()) return;
    // The order matters: the city step reads the visibility that the screen step has just set.
    updateScreens();
    updateMainCity();
    updateFooter();
    checkUIRedPoint();
}

namespace {

/// Batches that are open, and what they were asked for.
struct Batching {
    int open = 0;
    bool redPoints = false;
    bool resources = false;
} batching;

} // namespace

void checkUIRedPoint() {
    // While a batch is open the request is just noted, so many requests end in a single check.
    if (batching.open > 0) return void(batching.redPoints = true);
    if (!top()) return;
    top()->checkUIHint();
    if (state.footer) state.footer->checkUIHint();
}

void refreshShown() {
    // The screens beneath the top count too: a store shows through the purchase window over it, and any of them comes
    // back as it was drawn once what covers it closes.
    std::vector<Screen*> screens;
    for (Screen* open : stacked()) {
        std::ranges::copy(popupsOf(open->name()), std::back_inserter(screens));
        screens.push_back(open);
    }
    // Pages are screens embedded in their host; a page may close while another refreshes, so each is held weakly.
    std::vector<Handle<Screen>> redrawn;
    // All screens are collected before the first one redraws, because a refresh may change the
    // tree being walked.
    for (Screen* screen : screens)
        screen->forEachInTree([&redrawn](Node& node) {
            if (auto* page = dynamic_cast<Screen*>(&node)) redrawn.emplace_back(*page);
        });
    for (const Handle<Screen>& screen : redrawn)
        if (screen && !screen->removed()) guard([&screen] { screen->refresh(); });
}

void refreshUIResource() {
    if (batching.open > 0) return void(batching.resources = true);
    if (!top()) return;
    top()->refreshUIResource();
    if (state.banner) state.banner->refreshUIResource();
}

namespace {

void holdRedraws() {
    ++batching.open;
}

void releaseRedraws() {
    // Batches nest: with two open, the first release brings the count to 1 and returns, and the
    // second does the noted work. The flags are cleared as they are read, and with the count at 0
    // a request made during that work runs directly.
    if (--batching.open > 0) return;
    if (std::exchange(batching.redPoints, false)) guard(checkUIRedPoint);
    if (std::exchange(batching.resources, false)) guard(refreshUIResource);
}

// The two seams use the same counter as `RefreshBatch`, so batches opened either way nest in one
// another. A hold through the seam needs its own matching release.
const SeamEntry holding{Seams::holdRedraws, holdRedraws};
const SeamEntry releasing{Seams::releaseRedraws, releaseRedraws};

} // namespace

RefreshBatch::RefreshBatch() {
    holdRedraws();
}

RefreshBatch::~RefreshBatch() {
    releaseRedraws();
}

} // namespace sortie::Dialogs
