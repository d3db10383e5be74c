#pragma once

// All that an ordinary screen needs of the framework.

#include "app/lib/extend/Clock.h"
#include "app/lib/text/Markup.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Component.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/ScreenRegistry.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/core/Unlock.h"
#include "app/manager/util/PrintOut.h"
#include "engine/core/Log.h"

namespace sortie {

/// A component that is opened by name and covers the display. Every step has a default, so a screen holds only what is
/// its own; a widget named "btn_close" is wired to `btnClose` already. See docs/screens.md.
class Screen : public Component {
public:
    /// The close button and the back key. An override may ask first or tidy up, and then calls `close`.
    virtual void btnClose() { close(); }
    /// Takes it off the stack, or out of the popups or alerts.
    void close();

    /// A keep-alive screen is shown again, with new parameters; `onEnter` ran the first time only.
    virtual void reEnter() {}
    /// A keep-alive screen is closed.
    virtual void resetFrameAni() {}
    /// After every showing: registers its tutorial targets with `addStepUI`.
    virtual void addGuide() {}
    /// After every reply, while it is the top screen.
    virtual void refreshUIResource() {}
    /// The draw screen tells the top bar which currency to show.
    virtual void changeCoin() {}

    /// Puts a shared background behind the layout, in place of the one before.
    void setCommonBg(Background type);
    Node* commonBg() const;

    /// For the managers: gives a new screen its name, layout, touch guard and options, and builds it.
    void ui_dialog(const std::string& screenName, ScreenRole role, ScreenOptions options);
    void setOptions(ScreenOptions options);

protected:
    /// The typed record that it was opened with; an empty one when it was given none.
    template <class Record>
    Record& data() {
        if (Record* given = std::any_cast<Record>(&_record)) return *given;
        if (_record.has_value()) diagnostic("{} was opened with a record of another type", name());
        return _record.emplace<Record>();
    }

    /// Makes a button open the help screen, with the tap sound of that button. Its child "img_help" pulses until this
    /// screen's help has been read.
    void bindHelp(WidgetRef helpButton, std::string_view sound, std::string title, std::string content);
    /// The same with the description of a row of the help table as the content.
    void bindHelp(WidgetRef helpButton, std::string_view sound, std::string title, Int helpRow);
    /// The same with that row's own title.
    void bindHelp(WidgetRef helpButton, std::string_view sound, Int helpRow);

    /// What it was opened with. They are set before `initWidget`.
    Value _param, _extparam;
    Callback _callback;

private:
    void maskFirstFrame();

    std::any _record;
    ScreenRole _role = ScreenRole::stacked;
};

/// Registers a screen, at file scope: `const ScreenEntry<PvpFight> entry{"PvpFight", {.layout = "pvp_fight"}};`
template <class Class>
struct ScreenEntry {
    ScreenEntry(std::string name, const ScreenTraits& traits) {
        ScreenRegistry::add(std::move(name), traits, [] { return Owned<Screen>(new Class); });
    }
};

} // namespace sortie
