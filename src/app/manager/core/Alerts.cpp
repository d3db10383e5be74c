/*
 * Keeps the list of alerts on show, puts each new one above the last, and counts the callers that
 * share a named one. Opening adds an entry or a reference; closing takes a reference away and
 * disposes of the screen with the last. Screens can also vanish by themselves, so entries hold
 * handles, and lookups by id first drop those whose screen is gone. The seams at the end offer
 * questions and the loading alert to other code.
 */
#include "app/manager/core/Alerts.h"

#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/network/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <ranges>

namespace sortie::Alerts {
namespace {

constexpr std::string_view genericName = "alert";

/// An alert on show, and how many callers asked for it.
struct OpenAlert {
    std::string id;
    Handle<Screen> screen;
    int references = 1;
};

std::vector<OpenAlert> alerts; // oldest first
const StateEntry entry{"Alerts", alerts, StateScope::run};

// Erases dead entries on the way, so a pointer from an earlier call may no longer be valid after
// this one. Use it before the list changes again.
OpenAlert* entryOf(std::string_view id) {
    std::erase_if(alerts, [](const OpenAlert& alert) { return !alert.screen; });
    const auto found = std::ranges::find(alerts, id, &OpenAlert::id);
    return found == alerts.end() ? nullptr : &*found;
}

// Starts at the number of open alerts: with two open it tries "alert2", and goes on to "alert3" if
// that is taken.
std::string freeGenericId() {
    for (size_t number = getAlertsTbl().size();; ++number)
        if (std::string id = fmt::format("{}{}", genericName, number); !entryOf(id)) return id;
}

// Returns an empty id when there is no current stage or no screen could be made; nothing is listed
// then.
std::string open(std::string_view name, const std::string& id, ScreenOptions options, bool onTop) {
    Owned<Screen> made = Stage::current() ? ScreenRegistry::make(name, ScreenRole::alert, std::move(options)) : nullptr;
    if (!made) return {};
    Screen& screen = *made;
    screen.setField("id", id);
    if (name != loading) screen.setCommonBg(Background::black);
    screen.on(Notice::ENTER_BATTLEUI, [id] { setTopZOrder(id); });

    // The newest lies above the others, also when those have been raised or have closed out of order.
    const Screen* previous = alerts.empty() ? nullptr : alerts.back().screen.get();
    const int order = (previous ? previous->localOrder() : ZOrder::alerts) + 1;
    // A new alert would be hidden behind a newest one that has been raised to the top, so it is
    // raised as well.
    onTop = onTop || (previous && previous->globalOrder() >= ZOrder::globalTop);
    // Listed before it is raised, because setTopZOrder finds the screen through this list.
    alerts.push_back({id, screen});
    stage().scene().addChild(std::move(made), order).setGlobalOrder(ZOrder::globalAlert, true);
    if (onTop || Dialogs::getCurDialogName() == "BattleUI") setTopZOrder(id);
    Seams::setChatButtonEnabled(false);
    return id;
}

} // namespace

std::string showAlert(AlertOptions options) {
    // Read before the options are moved away in the next step.
    const bool onTop = options.msgType == AlertLevel::TOP_ZORDER;
    return open(genericName, freeGenericId(), {.data = std::move(options)}, onTop);
}

// The name serves as the id, so a second call shares the open alert instead of stacking another.
// Each call needs its own closeAlert.
std::string showAlert(std::string_view name) {
    if (name.empty()) return {};
    OpenAlert* existing = entryOf(name);
    if (!existing) return open(name, std::string(name), {}, false);
    ++existing->references;
    return existing->id;
}

// False only while other callers still hold the alert; an unknown id counts as closed. After two
// showAlert calls for one name, the first close returns false and the second disposes of the
// screen.
bool closeAlert(std::string_view id) {
    OpenAlert* alert = entryOf(id);
    if (!alert) return true;
    if (--alert->references > 0) return false;
    alert->screen->dispose();
    if (getAlertsTbl().empty()) Global::UIPushNotice(Notice::CHAT_BTN_SETVISIBLE);
    return true;
}

void clear() {
    // With one reference left, a single close is enough for each alert, however many callers share
    // it.
    for (OpenAlert& alert : alerts) alert.references = 1;
    // Walks a copy of the ids, since closing changes the list itself.
    for (const std::string& id : getAlertsTbl()) closeAlert(id);
}

void setTopZOrder(std::string_view id) {
    if (Screen* screen = find(id))
        screen->setGlobalOrder(ZOrder::globalTop, true).setCameraMask(CameraFlag::Default | CameraFlag::User4);
}

std::vector<std::string> getAlertsTbl() {
    std::vector<std::string> ids;
    // Leaves dead entries out without erasing them, so the count is right even before the next
    // lookup cleans up.
    for (const OpenAlert& alert : alerts)
        if (alert.screen) ids.push_back(alert.id);
    return ids;
}

Screen* find(std::string_view id) {
    const OpenAlert* alert = entryOf(id);
    return alert ? alert->screen.get() : nullptr;
}

Screen* newestGeneric() {
    // Compares the screen's name, because the ids of generic alerts carry numbers.
    for (const OpenAlert& alert : alerts | std::views::reverse)
        if (alert.screen && alert.screen->name() == genericName) return alert.screen.get();
    return nullptr;
}

namespace {

// Closing the alert counts as a no: both ways out run the same callback.
void ask(const Question& question) {
    showAlert({.alertType = AlertType::TWO,
               .alertTitle = question.title,
               .alertContent = question.text,
               .yesBtnTitle = question.yes,
               .cancelBtnTitle = question.no,
               .msgType = AlertLevel::TOP_ZORDER,
               .yesCallback = question.onYes,
               .cancelCallback = question.onNo,
               .closeCallback = question.onNo});
}

const SeamEntry asking{Seams::ask, ask};
// Goes by name and is therefore counted: overlapping loads share one alert, which stays until as
// many closes have come.
const SeamEntry showingLoading{Seams::showLoading, [] { showAlert(loading); }};
const SeamEntry closingLoading{Seams::closeLoading, [] { closeAlert(loading); }};

} // namespace

} // namespace sortie::Alerts

// A centred text is shown without markup, any other with it.
void sortie::UIHelper::isGuideToRecharge(std::string text, bool centred) {
    Alerts::showAlert({.alertType = AlertType::TWO,
                       .alertTitle = L(29032),
                       .alertContent = std::move(text),
                       .markup = !centred,
                       .yesBtnTitle = L(3015),
                       // The alert's own "Cancel", where "OK" beside "Recharge" would read as a yes.
                       .yesCallback = [] { Dialogs::showDialog("Recharge"); }});
}
