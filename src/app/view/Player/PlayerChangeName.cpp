/*
 * Checks a new name on the client and sends it to the server if nothing objects. The word filter
 * runs first, then the tests for width, emptiness and whitespace, and the first failure ends the
 * attempt with the popup still open. The reply sends the success notice, on which `PlayerMain`
 * redraws, and closes the popup.
 */
#include "app/controller/MaskWordController.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int widestName = 16;

/// The UI text that objects to a name.
std::optional<Int> objectionTo(std::string_view name) {
    // The limit is on the measured width and not on bytes. A width of 16 passes and 17 is refused.
    if (ExWord::getCNENLength(name) > widestName) return 31003;
    if (name.empty()) return 31005;
    // Whitespace is refused anywhere in the name, so "A B" fails as well as " AB".
    if (name.find_first_of(" \t\n\v\f\r") != name.npos) return 31007;
    return {};
}

/// Asks for a new name. `_param` has the `oldName`.
class PlayerChangeName final : public Screen {
    void controlRegister() override {
        ExWord::editHandler(get<EditBox>("edit_name"), widestName / 2, L(6314));
        onTap("btn_changeName", [this] { rename(); });
    }

    void refreshUI() override { label("lbl_oldName").setText(PlayerText::name(_param["oldName"].toText())); }

    void rename() {
        const std::string name = get<EditBox>("edit_name").text();
        // A result of false ends the attempt here without a further message.
        if (!MaskWordController::forbidWords(name)) return;
        if (const std::optional<Int> objection = objectionTo(name)) return void(Message::show(L(*objection)));
        send("Player_ChangeName", {{"name", Codec::urlEncode(name)}}, [this] {
            Global::UIPushNotice(Notice::PLAYER_CHANGENAME_SUCCESS);
            close();
        });
    }
};

const ScreenEntry<PlayerChangeName> entry{"PlayerChangeName", {.layout = "PlayerChangeName", .popup = true}};

} // namespace
} // namespace sortie
