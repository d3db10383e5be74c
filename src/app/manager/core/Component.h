#pragma once

#include "app/lib/Colors.h"
#include "app/lib/Music.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"

namespace sortie {

class PrintOut;

/// A layout together with the code that drives it: the base of screens, tab pages, panels and cells. It is the node
/// that holds its layout, so `label("lbl_name")` finds its widgets, and whatever it listens to, times or asks the
/// server for ends with it. See docs/screens.md.
class Component : public Layout {
public:
    /// A widget, or its name in the layout.
    struct WidgetRef {
        WidgetRef(Widget& given) : widget(&given) {}
        WidgetRef(const std::convertible_to<std::string_view> auto& named) : name(named) {}
        Widget* widget = nullptr;
        std::string_view name;
    };

    /// The layout is there at once; the steps below run when it is embedded or first enters the scene.
    explicit Component(std::string_view layoutName = {});

    /// The root of its layout file.
    Widget& layout() { return _layout ? *_layout : *this; }

    /// Recompute what it shows, and redraw the widgets from that.
    virtual void refreshData() {}
    virtual void refreshUI() {}
    void refresh();
    /// Sets its red dots. The stack calls the top screen's after every reply; a host passes the call on to its pages.
    virtual void checkUIHint() {}

    /// Runs the steps that build it, unless they have run.
    void create();
    /// Leaves the scene and ends. It is freed after the frame, so its own handlers may call this.
    void dispose() { removeFromParent(); }

    // ---- Input and notices

    /// The sound plays after the handler. A second call for a widget replaces the first.
    void onTap(WidgetRef target, std::function<void()> handler);
    void onTap(WidgetRef target, std::string_view sound, std::function<void()> handler);
    /// Wires the widgets whose `tap` or `click` attribute names the method ("btnGet_baseButton_2").
    void ui_binding(std::string_view method, std::function<void(Widget& sender, const std::string& argument)> handler);
    /// Hears a notice while it is in the scene, hidden or not. The listener may take the payload.
    Subscription on(std::string_view notice, Callback listener);
    /// Calls `refresh` on each of the notices.
    void refreshOn(std::initializer_list<std::string_view> notices);
    /// Calls `refresh` when what the reading says changes: a phase of the day that the clock brings on, such as a mode
    /// that opens at an hour or a window that opens at 20:16. It is read on each tick of the clock.
    void refreshOnChange(std::function<std::string()> reading);
    /// The same, with `action` in place of `refresh`: for a screen that must fetch again what the new phase shows.
    void onChange(std::function<std::string()> reading, std::function<void()> action);

    // ---- Time and the server. `after`, `every` and `run` come with being a node.

    /// Hangs a function on the clock's tick, in place of the one before. With a key there may be several.
    void everySecond(std::function<void()> function);
    void everySecond(std::string_view clockKey, std::function<void()> function);
    /// Takes off the function hung without a key, or the one under that key.
    void stopEverySecond();
    void stopEverySecond(std::string_view clockKey);
    /// `onReply` runs on success, `onFailure` on a refusal or a lost request; neither once this is gone.
    void send(std::string_view message, const Value& content = {}, Callback onReply = {}, Callback onFailure = {});

    // ---- Other screens. The callbacks in the options are dropped once this is gone.

    Screen* open(std::string_view screen, ScreenOptions options = {});
    Screen* openPopup(std::string_view popup, ScreenOptions options = {});
    std::string alert(AlertOptions options);
    /// Asks OK or Cancel.
    std::string confirm(std::string title, std::string markup, Callback onYes);
    /// Wraps a callback that is handed to something which may outlive this.
    template <class Function>
    auto whileAlive(Function function) const {
        return
            [ owner = life(), function ](auto&&... args) requires std::invocable<const Function&, decltype(args)&...> {
            if (owner.alive()) function(args...);
        };
    }

    // ---- Drawing

    /// Shows a markup text in place of a label.
    PrintOut& setMarkup(std::string_view labelName, std::string_view text);
    /// Disables the chosen one of some tab buttons, which draws it as the current tab, and enables the others.
    void markTab(std::initializer_list<std::string_view> tabs, int chosen);
    /// Marks the tab as `markTab` does, and titles it in the highlight colour and the others in the normal one.
    void markLitTab(std::initializer_list<std::string_view> tabs, int chosen);
    /// Titles a tab in the highlight colour when it is the chosen one, else in the normal colour.
    static void titleTab(Widget& tab, bool chosen);
    /// Plays frames of its layout's timeline, in place of those that it was playing.
    void playTimeline(Playback playback = {});

    /// Fills a `table` or `tiles` with a cell for each item: `fill(cell, item)` or `fill(cell, item, index)`. The list
    /// keeps its own copy of the items, and its scroll position.
    template <class Items, class Fill>
    RecyclingView& fillList(std::string_view listName, const Items& items, Fill fill) {
        using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
        const auto kept = std::make_shared<const std::vector<Item>>(std::begin(items), std::end(items));
        RecyclingView& list = get<RecyclingView>(listName);
        list.setItems(kept->size(), [kept, fill](Widget& cell, int index) {
            if constexpr (std::invocable<const Fill&, Widget&, const Item&, int>)
                fill(cell, (*kept)[index], index);
            else
                fill(cell, (*kept)[index]);
        });
        return list;
    }

    /// Makes a panel inside a widget, in place of the one that was embedded there. Keep it in a `Handle`.
    template <class Panel, class... Args>
    Panel& embed(WidgetRef holder, Args&&... args) {
        return static_cast<Panel&>(replaceEmbedded(resolve(holder), makeNode<Panel>(std::forward<Args>(args)...)));
    }
    /// The same for a page that is registered by name, as a screen is. Null when there is none.
    Screen* embedPage(WidgetRef holder, std::string_view page, ScreenOptions options = {});
    /// The cell of that class inside a widget, made on first use: `cellIn<ItemCell>(row.widget("pnl_icon")).show(...)`.
    template <class Cell>
    static Cell& cellIn(Widget& holder) {
        if (Cell* existing = dynamic_cast<Cell*>(embeddedIn(holder))) return *existing;
        return static_cast<Cell&>(replaceEmbedded(holder, makeNode<Cell>()));
    }

    /// Lets the tutorial point at a widget, under the name of the screen that this is or lies in.
    void addStepUI(std::string_view key, WidgetRef target);

protected:
    // ---- The steps, in the order in which they run

    /// Keeps widgets that are used often, and builds what the layout can't.
    virtual void initWidget() {}
    /// Sets the fixed texts that the layout can't name.
    virtual void initText() {}
    virtual void controlRegister() {}
    virtual void noticeRegister() {}
    /// It has entered the scene. An override calls `refresh` itself.
    virtual void onEnter() { refresh(); }
    virtual void onExit() {}

    void loadLayout(std::string_view layoutName);
    Widget& resolve(WidgetRef target) { return target.widget ? *target.widget : widget(target.name); }

private:
    static Component* embeddedIn(Widget& holder);
    static Component& replaceEmbedded(Widget& holder, Owned<Component> panel);
    void takeOverPlacement();
    std::string clockKey() const;

    Handle<Widget> _layout;
    std::string _layoutName;
    bool _created = false;
};

} // namespace sortie
