/*
 * Lets the player mark a camp, confirms it with the server and then opens the supply war. A tap on
 * a camp only changes _selected and redraws; the request leaves from btnConfirm(). The reply and a
 * redraw that finds a camp already taken both end in enterCamp(), which acts once.
 */
#include "app/controller/MunitionController.h"
#include "app/data/Codes.h"
#include "app/data/MunitionData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

struct CampButton {
    Int camp;
    std::string_view name;
};
// The name completes the widget names: "CN" stands for both btn_CN and img_CN, so it must match
// the layout.
constexpr CampButton camps[] = {
    {NATION_CAMP::CHN, "CN"}, {NATION_CAMP::USA, "USA"}, {NATION_CAMP::RUS, "RUS"}, {NATION_CAMP::EUR, "EU"}};

/// Joins one of the four camps of the supply war, for good.
class MunitionChooseCamp final : public Screen {
    void controlRegister() override {
        for (const CampButton& camp : camps)
            onTap(fmt::format("btn_{}", camp.name), Sound::baseButton, [this, camp] {
                _selected = camp.camp;
                refreshUI();
            });
        onTap("btn_confirm", Sound::windowOpen, [this] { btnConfirm(); });
        for (const char* name : {"btn_cancel", "btn_close"})
            onTap(name, Sound::windowClose, [this] {
                GuideManager::count();
                close();
            });
    }

    void refreshUI() override {
        // A check after a lost choice may find that the camp was taken after all.
        if (MunitionData.munitionCamp != 0) return enterCamp();
        for (const CampButton& camp : camps) {
            // The marked camp's button is disabled, and its image shows instead.
            button(fmt::format("btn_{}", camp.name)).setEnabled(camp.camp != _selected);
            widget(fmt::format("img_{}", camp.name)).setVisible(camp.camp == _selected);
        }
        const MunitionCamp chosen = MunitionController::getCamp(_selected);
        label("lbl_des").setVisible(_selected != 0);
        if (_selected != 0) label("lbl_des").setText(L(110322, {L(chosen.nameText), L(chosen.descriptionText)}));
        // This only changes the look: a tap with nothing chosen still reaches btnConfirm(), which
        // answers with a message.
        button("btn_confirm").setBright(_selected != 0);
    }

    void btnConfirm() {
        if (_selected == 0) return void(Message::show(L(110317)));
        send("Munition_ChooseCamp", {{"camp", _selected}}, [this] { enterCamp(); });
    }

    void enterCamp() {
        // exchange() returns the former value: the first call gets false and goes on, a later one
        // gets true and stops, so the request is not sent twice.
        if (std::exchange(_isEntering, true)) return;
        // The supply war opens from the reply to this, which comes after the choice has closed.
        Requests::send("Munition_GetInfo", Value::map(), [](const Value& reply) {
            // The lambda captures nothing of the screen, which is closed by the time this runs.
            Dialogs::showDialog("Munition",
                                {.param = {{"munitionInfo", reply["munitionInfo"]}, {"myRank", reply["myRank"]}}});
        });
        close();
    }

    Int _selected = 0;
    bool _isEntering = false;
};

const ScreenEntry<MunitionChooseCamp> entry{"MunitionChooseCamp", {.layout = "Materiel_choose", .popup = true}};

} // namespace
} // namespace sortie
