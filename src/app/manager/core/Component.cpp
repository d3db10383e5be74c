/*
 * Loads a layout into a node, runs its build steps once, and ties clock functions, requests and
 * callbacks to the node's life. The constructor takes over the layout's placement and hooks the
 * scene events; entering the scene leads to the build steps and then to the first refresh. An
 * embedded panel is built at once by its holder, and the later entry finds that work done. Clock
 * functions are filed under a key made from name and address, which keeps cells of the same layout
 * apart.
 */
#include "app/manager/core/Component.h"

#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/Screen.h"
#include "engine/ui/LayoutElement.h"

#include <memory>

namespace sortie {
namespace {

constexpr int timelineTag = 7100;

// An id that is not a number falls back to text 0.
std::string resolveLayoutText(const std::string& id, const std::vector<std::string>& arguments) {
    return L(Strings::toInt(id).value_or(0), std::vector<Value>(arguments.begin(), arguments.end()));
}

// The variable exists for its initialiser: the comma expression registers the resolver during
// static initialisation and yields true.
[[maybe_unused]] const bool layoutsReadUITexts = (setLayoutTextResolver(resolveLayoutText), true);

} // namespace

Component::Component(std::string_view layoutName) {
    Placement whole;
    whole.size = {Length::fill(), Length::fill()};
    whole.anchor = Vec2{};
    whole.portable = true;
    setPlacement(whole);
    if (!layoutName.empty()) {
        setName(std::string(layoutName));
        loadLayout(layoutName);
        takeOverPlacement();
    }
    whenEntered([this] { create(); });
    // By now its widgets and panels are in the scene too.
    whenEnterFinished([this] { onEnter(); });
    whenExited([this] { onExit(); });
}

void Component::loadLayout(std::string_view layoutName) {
    _layoutName = layoutName;
    _layout = addChild(Layout::load(layoutName));
}

// A panel stands in its holder as its layout would by itself.
void Component::takeOverPlacement() {
    // The placement is split between two nodes. On an axis with a share of the parent, the
    // component takes the share and the layout fills the component. On an axis without one, the
    // layout keeps its own size and the component gets the default length. Margin, shift and point
    // stay on the outer node alone, or they would apply twice.
    Placement outer = _layout->placement();
    Placement inner = outer;
    inner.margin = {};
    inner.shift = {};
    inner.point.reset();
    for (size_t axis = 0; axis < outer.size.size(); ++axis) {
        if (outer.size[axis].share != 0)
            inner.size[axis] = Length::fill();
        else
            outer.size[axis] = {};
    }
    _layout->setPlacement(inner);
    setPlacement(outer);
}

void Component::create() {
    // The flag is set before the steps run, so a step that leads back here returns at once.
    if (std::exchange(_created, true)) return;
    initWidget();
    initText();
    controlRegister();
    noticeRegister();
}

void Component::refresh() {
    refreshData();
    // Recomputing the data may have closed this component, and then there is nothing left to
    // redraw.
    if (!removed()) refreshUI();
}

void Component::onTap(WidgetRef target, std::function<void()> handler) {
    onTap(target, Sound::baseButton, std::move(handler));
}

void Component::onTap(WidgetRef target, std::string_view sound, std::function<void()> handler) {
    Global::addClick(resolve(target), std::move(handler), sound);
}

void Component::ui_binding(std::string_view method, std::function<void(Widget&, const std::string&)> handler) {
    forEachInTree([&](Node& node) {
        auto* sender = dynamic_cast<Widget*>(&node);
        if (!sender || sender->callbackType().empty()) return;
        std::vector<std::string> parts = Strings::split(sender->callbackName(), "_");
        if (parts[0] != method) return;
        // The name may leave out its later parts: "btnGet" alone gives an empty sound and an empty
        // argument, and the reads of parts 1 and 2 stay in range.
        parts.resize(3); // method, sound, argument
        const auto tapped = [handler, sender, argument = parts[2]] { handler(*sender, argument); };
        if (sender->callbackType() == "Touch")
            Global::addTouch(*sender, {.onTap = tapped, .sound = parts[1]});
        else
            Global::addClick(*sender, tapped, parts[1]);
    });
}

Subscription Component::on(std::string_view notice, Callback listener) {
    return Global::addNotice(notice, std::move(listener), *this);
}

void Component::refreshOn(std::initializer_list<std::string_view> notices) {
    for (const std::string_view notice : notices) on(notice, [this] { refresh(); });
}

void Component::refreshOnChange(std::function<std::string()> reading) {
    onChange(std::move(reading), [this] { refresh(); });
}

void Component::onChange(std::function<std::string()> reading, std::function<void()> action) {
    // The clock calls a copy of the function, so what was last read is kept beside it.
    auto shown = std::make_shared<std::string>(reading());
    // The key is the same on every call, so `onChange` and `refreshOnChange` share one slot in a
    // component. The first reading was taken above, so the action waits for a real change.
    everySecond(clockKey() + "/phase", [reading = std::move(reading), action = std::move(action), shown] {
        if (std::string now = reading(); now != *shown) {
            *shown = std::move(now);
            action();
        }
    });
}

std::string Component::clockKey() const {
    // The name is read at the time of the call. Renaming the component between hanging a function
    // and taking it off would give a different key.
    return fmt::format("{}@{}", name(), static_cast<const void*>(this));
}

void Component::everySecond(std::function<void()> function) {
    everySecond(clockKey(), std::move(function));
}

void Component::everySecond(std::string_view key, std::function<void()> function) {
    if (!removed()) Clock::addTimeFun(key, std::move(function), life());
}

void Component::stopEverySecond() {
    stopEverySecond(clockKey());
}

void Component::stopEverySecond(std::string_view key) {
    Clock::removeTimeFun(key);
}

void Component::send(std::string_view message, const Value& content, Callback onReply, Callback onFailure) {
    Requests::send(message, content, life(), std::move(onReply), std::move(onFailure));
}

Screen* Component::open(std::string_view screen, ScreenOptions options) {
    options.callback = options.callback.tiedTo(life());
    return Dialogs::showDialog(screen, std::move(options));
}

Screen* Component::openPopup(std::string_view popup, ScreenOptions options) {
    options.callback = options.callback.tiedTo(life());
    return Dialogs::showMultiDialog(popup, std::move(options));
}

std::string Component::alert(AlertOptions options) {
    for (Callback* callback : {&options.yesCallback, &options.cancelCallback, &options.closeCallback})
        *callback = callback->tiedTo(life());
    return Alerts::showAlert(std::move(options));
}

std::string Component::confirm(std::string title, std::string markup, Callback onYes) {
    return alert({.alertType = AlertType::TWO,
                  .alertTitle = std::move(title),
                  .alertContent = std::move(markup),
                  .markup = true,
                  .yesCallback = std::move(onYes)});
}

PrintOut& Component::setMarkup(std::string_view labelName, std::string_view text) {
    return PrintOut::exchange(label(labelName), text);
}

void Component::markTab(std::initializer_list<std::string_view> tabs, int chosen) {
    int index = 0;
    // An index that matches no tab, such as -1, leaves all of them enabled.
    for (const std::string_view tab : tabs) widget(tab).setEnabled(index++ != chosen);
}

void Component::markLitTab(std::initializer_list<std::string_view> tabs, int chosen) {
    markTab(tabs, chosen);
    int index = 0;
    for (const std::string_view tab : tabs) titleTab(widget(tab), index++ == chosen);
}

void Component::titleTab(Widget& tab, bool chosen) {
    const Color color = chosen ? Colors::btn_highlight : Colors::btn_normal;
    // A button with a text of its own is coloured directly; otherwise the colour goes to the
    // labels inside the tab.
    if (auto* button = dynamic_cast<Button*>(&tab); button && !button->text().empty())
        button->setTextColor(color);
    else
        tab.forEachInTree([&](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node)) label->setColor(color);
        });
}

void Component::playTimeline(Playback playback) {
    layout().stopAction(timelineTag);
    layout().run(Timeline::load(_layoutName).play(std::move(playback)), timelineTag);
}

Screen* Component::embedPage(WidgetRef holder, std::string_view page, ScreenOptions options) {
    Widget& place = resolve(holder);
    // The old page goes before the new one is made, so an unknown page name leaves the holder
    // without a page.
    if (Component* previous = embeddedIn(place)) previous->dispose();
    Owned<Screen> made = ScreenRegistry::make(page, ScreenRole::page, std::move(options));
    return made ? &static_cast<Screen&>(replaceEmbedded(place, std::move(made))) : nullptr;
}

Component* Component::embeddedIn(Widget& holder) {
    return holder.attachment<Handle<Component>>().get();
}

Component& Component::replaceEmbedded(Widget& holder, Owned<Component> panel) {
    if (Component* previous = embeddedIn(holder)) previous->dispose();
    // The reference is taken before ownership moves into the scene tree. Inside a scroll view the
    // panel goes to the content node, but the handle stays on the holder itself, where
    // `embeddedIn` looks for it.
    Component& embedded = *panel;
    holder.attachment<Handle<Component>>() = embedded;
    auto* scroller = dynamic_cast<ScrollView*>(&holder);
    (scroller ? scroller->content() : holder).addChild(std::move(panel));
    // Builds the panel even when its holder is not in the scene yet, so the caller can use its
    // widgets straight away.
    embedded.create();
    return embedded;
}

void Component::addStepUI(std::string_view key, WidgetRef target) {
    const Node* outermost = nullptr;
    // The walk goes on to the root and keeps the last screen it met. A target in a page inside a
    // screen is therefore filed under the host's name, not the page's.
    for (const Node* node = this; node; node = node->parent())
        if (dynamic_cast<const Screen*>(node)) outermost = node;
    if (!outermost) return diagnostic("tutorial target {} lies in no screen yet", key);
    GuideTargets::addStepUI(outermost->name(), key, &resolve(target));
}

} // namespace sortie
