// The example of docs/screens.md: a full screen with tabs and a list, and the popup that it opens.
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

// A plain value that is copied freely: into the filtered list, each button's handler and the
// popup's data. Those copies are snapshots, so a change counts only when it is made in `_crates`.
// The initializer in `initWidget` gives just id and name, which leaves `claimed` false.
struct Crate {
    Int id = 0;
    std::string name;
    bool claimed = false;
};

/// Lists supply crates, which the player claims one by one.
class SampleDepot final : public Screen {
    void initWidget() override {
        // Ids start at 1 and include the limit: with `crates` at 3 the depot holds 1, 2 and 3, and
        // with 0 it stays empty.
        for (Int id = 1; id <= _param["crates"].toInt(); ++id) _crates.push_back({id, L("Crate {1}", {id})});
    }

    void controlRegister() override {
        onTap("btn_all", Sound::tabSwitch, [this] { showTab(false); });
        onTap("btn_waiting", Sound::tabSwitch, [this] { showTab(true); });
        // The tap asks the same `Unlock::isPVP` that `refreshUI` hands to `addBtnLock`, so the
        // lock shown and the answer to a tap rest on one rule.
        onTap("btn_arena", [this] {
            if (Unlock::isPVP(true)) open("PVP");
        });
        onTap("btn_sweep", [] { Unlock::isTenSweep(); });
        // Counts down before it formats, so the first tick turns 3600 into 3599. The field keeps
        // the count, which lets `refreshUI` write the current time again after a tab change or a
        // claim.
        everySecond([this] { label("lbl_time").setText(Clock::formatTime1(--_secondsLeft)); });
    }

    void noticeRegister() override { refreshOn({Notice::UPDATE_PLAYER_LV}); }

    void refreshUI() override {
        // The index follows the order of the names: 0 marks `btn_all`, 1 marks `btn_waiting`.
        markTab({"btn_all", "btn_waiting"}, _onlyWaiting ? 1 : 0);
        label("lbl_time").setText(Clock::formatTime1(_secondsLeft));
        TaskCodeHelp::addBtnLock(button("btn_arena"), Unlock::isPVP);

        // Filters a copy, since erasing from `_crates` itself would lose the claimed crates for
        // the other tab.
        std::vector<Crate> shown = _crates;
        std::erase_if(shown, [this](const Crate& crate) { return _onlyWaiting && crate.claimed; });
        fillList("list", shown, [this](Widget& cell, const Crate& crate) {
            cell.label("lbl_name").setText(crate.name);
            cell.button("btn_claim").setEnabled(!crate.claimed);
            // Captures the crate by value because `shown` ends with this method, long before a
            // tap. The popup's callback brings back just the id, and `claim` looks up the real
            // entry by it.
            onTap(cell.button("btn_claim"), [this, crate] {
                open("SampleCrate", {.data = crate, .callback = [this, crate] { claim(crate.id); }});
            });
        });
    }

    void checkUIHint() override {
        // Hints while at least one crate is unclaimed. `all_of` is true for an empty list, so a
        // depot without crates gives no hint.
        RedPoint::hint(button("btn_waiting"), !std::ranges::all_of(_crates, &Crate::claimed));
    }

    void showTab(bool onlyWaiting) {
        _onlyWaiting = onlyWaiting;
        refresh();
    }

    // The id must be in `_crates`, as the result of `find` is used unchecked. It comes from a cell
    // built from that vector, from which nothing is removed.
    void claim(Int id) {
        std::ranges::find(_crates, id, &Crate::id)->claimed = true;
        Message::show(L("Crate {1} claimed", {id}));
        refresh();
    }

    std::vector<Crate> _crates;
    bool _onlyWaiting = false;
    Int _secondsLeft = 3600;
};

/// Describes one crate and asks before claiming it.
class SampleCrate final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_take", [this] {
            // Nothing is claimed until the player confirms. The callback then runs
            // `SampleDepot::claim` before the popup closes.
            confirm(L(29032), L("Claim {1}?", {Colors::span(Colors::var_gold, data<Crate>().name)}), [this] {
                _callback();
                close();
            });
        });
    }

    void refreshUI() override {
        label("lbl_title").setText(data<Crate>().name);
        setMarkup("lbl_about",
                  "[/center][color=228,178,25,120]Field supplies[/color][/br]Sealed at the northern "
                  "airfield, it holds [color=51,204,102]spare parts[/color] and enough fuel for one more sortie.");
    }
};

const ScreenEntry<SampleDepot> depot{"SampleDepot", {.layout = "test/SampleDepot", .background = Background::common}};
// The name has to match the one that `SampleDepot` passes to `open`.
const ScreenEntry<SampleCrate> crate{"SampleCrate", {.layout = "test/SampleCrate", .popup = true}};

const drive::JourneyScreens onlyInJourneys{"SampleDepot", "SampleCrate"};

} // namespace
} // namespace sortie
