// A button for each of the framework's overlays and effects.
#include "app/data/Codes.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

/// A tab page with a layout and a button of its own.
class SamplePanel final : public Component {
public:
    explicit SamplePanel(int number) : Component("test/SamplePanel"), _number(number) {}

private:
    void controlRegister() override {
        // The panel removes itself, so the screen that embedded it keeps no pointer to it.
        onTap("btn_dismiss", [this] { dispose(); });
    }
    void refreshUI() override { label("lbl_page").setText(L("Page {1}", {_number})); }

    int _number;
};

// Wires each button to one effect. Handlers that have an outcome to report pass it to `say`, so
// `lbl_status` shows the latest one.
class SampleEffects final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, "Effects", "Tap a button.");
        onTap("btn_toast", [] { Message::show("Not enough gold"); });
        // Can be passed by name because `showResults` is static and needs no screen.
        onTap("btn_results", showResults);
        onTap("btn_force", [] { SpecialEffects::showUpdateForce(1250); });
        onTap("btn_stamp", [this] { TaskCodeHelp::playAniAfterReaserach(*this, TaskCodeHelp::Stamp::Science); });
        onTap("btn_wait", [this] { waitForSlowReply(); });
        // Counts up before the panel is made, so the first tap gives "Page 1". Dismissing a panel
        // doesn't lower the count: after two taps and a dismissal the next page is still 3.
        onTap("btn_page", [this] { embed<SamplePanel>("pnl_holder", ++_pages); });
        // Either answer comes back through the one callback, as a flag that is turned into the
        // status text.
        onTap("btn_privacy", [this] {
            TaskCodeHelp::checkPrivacy("unreachable:privacy",
                                       [this](bool agreed) { say(agreed ? "agreed" : "declined"); });
        });
        onTap("btn_talk", [this] {
            setMarkup("lbl_talk", "Commander, [color=230,25,25]enemy bombers[/color] are closing in on the airfield. "
                                  "Scramble every fighter that we have!")
                .typeOut(true, [this] { say("spoken"); });
        });
        // The handler ignores the widget and reports the argument, so a single binding can tell
        // several picks apart.
        ui_binding("btnPick", [this](Widget&, const std::string& argument) { say("picked " + argument); });
        ExWord::editHandler(get<EditBox>("edit_name"), 4, "Call sign", [this](const std::string& text) { say(text); });
    }

    // Puts on the effects that need no tap. They sit on widgets of the layout, two of them on
    // buttons that `controlRegister` also wires, so the names must agree in both places.
    void refreshUI() override {
        TaskCodeHelp::playArrorwAnimation(widget("pnl_arrow"), true, "arrow");
        TaskCodeHelp::addRedBgAni(widget("img_red"), ITEM_QUALITY::RED);
        TaskCodeHelp::createPuEffect(button("btn_force"), "ShineRound");
        RedPoint::reward(button("btn_stamp"), true);
    }

    // Shows one message for each kind from 0 to 3, with the texts +0, +12, +24 and +36. Kind 3
    // alone is marked red.
    static void showResults() {
        for (const int kind : {0, 1, 2, 3})
            Message::show(L("Attack +{1}", {12 * kind}),
                          {.area = Message::resultArea(), .withImage = true, .kind = kind, .red = kind == 3});
    }

    // Stands in for a request that takes its time: the loading alert goes up at once and a timer
    // set to 3 takes it down. Both calls must name the same alert, or the one shown would stay.
    void waitForSlowReply() {
        Alerts::showAlert(Alerts::loading);
        after(3, [] { Alerts::closeAlert(Alerts::loading); });
    }

    // Replaces the text, so an earlier report is gone once the next one arrives.
    void say(const std::string& text) { label("lbl_status").setText(text); }

    // How many pages were ever opened, not how many are open now.
    int _pages = 0;
};

const ScreenEntry<SampleEffects> entry{"SampleEffects",
                                       {.layout = "test/SampleEffects", .background = Background::boss}};

const drive::JourneyScreens onlyInJourneys{"SampleEffects"};

} // namespace
} // namespace sortie
