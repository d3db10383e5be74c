/*
 * Shows the details of one fitted rune at a time and sends the player on to train, research,
 * remove or replace it. On entry the tapped slot is resolved to a rune id, which tells the pager
 * where to start; from then on the pager's current rune decides what refreshUI() draws and what
 * the buttons act on. Taking a rune off ends in RUNE_PLACE_SUCCESS, and that notice closes the
 * screen.
 */
#include "app/controller/EquipController.h"
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/Plane/RunePager.h"
#include "app/view/Plane/RuneTexts.h"

namespace sortie {
namespace {

/// The runes fitted on a plane, one a page, with the ways to take one off, replace or strengthen it. Opened with
/// {planeId, index}, the slot that was tapped.
class RuneInfo final : public Screen {
    void controlRegister() override {
        ui_binding("btnUpgrade", [this](Widget&, const std::string&) { btnUpgrade(); });
        ui_binding("btnGetRune", [this](Widget&, const std::string&) { btnGetRune(); });
        ui_binding("btnTakeOff", [this](Widget&, const std::string&) { btnTakeOff(); });
        ui_binding("btnReplace", [this](Widget&, const std::string&) { btnReplace(); });
    }

    void noticeRegister() override {
        on(Notice::RUNE_PLACE_SUCCESS, [this] { close(); });
    }

    void onEnter() override {
        const Int slotRune = PlaneData.find(planeId()).runeAt(_param["index"].toInt());
        _pager.attach(*this, planeId(), slotRune, [this] { refreshUI(); });
        // The pager can tell whether there is anything to show only after attach() has gathered
        // the runes. Its callback runs on page turns alone, so the first page is drawn by the call
        // below.
        if (_pager.empty()) return close();
        refreshUI();
    }

    void refreshUI() override {
        const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(_pager.runeId());
        if (!rune) return;
        const Rune& record = rune->onlinedata;
        label("lbl_rune")
            .setText(rune->localdata["name"].toText())
            .setTextColor(EquipController::getEquipMaterialColor(rune->grade()));
        // A rune may give several attributes, of which the first is shown here. One without any
        // gets the text 14023 and an empty value.
        const auto lines = RuneController::getRuneAttriValue(record.code, record.lv);
        label("txt_pro").setText(lines.empty() ? L(14023) : lines.front().attriName + "：");
        label("lbl_pro").setText(lines.empty() ? "" : "+" + lines.front().attriValue);
        label("txt_level").setText(L(110695));
        label("lbl_level").setText(record.lv);
        label("lbl_levelLimit").setText("/" + std::to_string(RuneState::maxLv));
        label("lbl_offer").setText(RuneTexts::worth(*rune));
        // No row for the next level means that the rune can rise no further: the fixed maxExp text
        // replaces the experience and the limit is hidden. Otherwise 30 of 200 reads "30" and
        // "/200".
        const Row next = SQL::getBookUpgrade(rune->grade(), record.lv + 1);
        label("lbl_exp").setText(next ? std::to_string(record.exp) : std::string(RuneState::maxExp));
        label("lbl_expLimit").setVisible(bool(next));
        if (next) label("lbl_expLimit").setText("/" + next["exp"].toText());
    }

    void btnUpgrade() {
        // The ids are read from this screen and its pager, so the new screen is opened before this
        // one closes.
        open("RuneTrain", {.param = {{"planeId", planeId()}, {"runeId", _pager.runeId()}}});
        close();
    }

    void btnGetRune() {
        open("RuneResearch");
        close();
    }

    void btnTakeOff() {
        send("Rune_TakeOff", {{"bookId", _pager.runeId()}, {"planeId", planeId()}}, [](const Value& reply) {
            // Local data is brought up to date before the notice goes out, because its listeners
            // read that data again: the rune tab redraws its slots from it. The handler captures
            // nothing of this screen.
            RuneController::updateTakeOffPlaceLocalDataById(reply["offBook"]["id"].toInt());
            Global::UIPushNotice(Notice::RUNE_PLACE_SUCCESS);
        });
    }

    /// This screen stays until the choice closes it.
    void btnReplace() {
        const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(_pager.runeId());
        // The slot comes from the rune in view, since paging may have moved on from the index in
        // _param.
        if (rune) open("PlaneCross", {.param = {{"planeId", planeId()}, {"bookPosition", rune->onlinedata.place}}});
    }

    Int planeId() const { return _param["planeId"].toInt(); }

    RunePager _pager;
};

// The rune tab opens the screen by this name.
const ScreenEntry<RuneInfo> entry{"RuneInfo",
                                  {.layout = "planeMainscience",
                                   .banner = true,
                                   .footer = false,
                                   .background = Background::common,
                                   .chatButton = false}};

} // namespace
} // namespace sortie
