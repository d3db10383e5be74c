/*
 * Renames the guild in a fixed order: the price is confirmed, the typed name is checked, and only
 * a name that passes is sent.
 */
#include "app/controller/MaskWordController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/Union/UnionViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int nameUnits = 8;

/// A new name for the guild, for diamonds. The server takes them and may refuse the name.
class UnionName final : public Screen {
    void controlRegister() override {
        ExWord::editHandler(get<EditBox>("edit_name"), nameUnits, L(13004));
        onTap("btn_cancel", Sound::baseButton, [this] { close(); });
        onTap("btn_confirm",
              [this] { confirm(L(13010), L(13011, {UnionState::CHANGE_NAME_COST_DIAMOND}), [this] { rename(); }); });
    }

    void rename() {
        const std::string name = get<EditBox>("edit_name").text();
        // Three spaces trim to nothing and count as an empty entry, so this test stands before the
        // whitespace one, which is left to catch a name such as "a b".
        if (ExWord::getCNENLength(name) == 0 || UnionViews::trimmed(name).empty()) return void(Message::show(L(13001)));
        // A false result is the refusal here, despite the function's name.
        if (!MaskWordController::forbidWords(name)) return void(Message::show(L(31004)));
        if (UnionViews::hasWhitespace(name)) return void(Message::show(L(31007)));
        // Built once for both uses, so listeners to the notice receive the name URL-encoded, just
        // as the request carries it.
        const Value sent{{"guildId", UnionData.guildId}, {"name", Codec::urlEncode(name)}};
        send("Union_ChangeName", sent, [this, sent] {
            Global::UIPushNotice(Notice::UNION_CHANGE_NAME_SUCCESS, sent);
            get<EditBox>("edit_name").setText("");
            Message::show(L(13009));
            close();
        });
    }
};

const ScreenEntry<UnionName> entry{"UnionName", {.layout = "UnionName", .popup = true}};

} // namespace
} // namespace sortie
