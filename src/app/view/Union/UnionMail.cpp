/*
 * Takes a title and a text, runs both through the word filter and sends them as one letter to the
 * guild. `controlRegister` sets up the fields and the button, and `btnConfirm` checks, encodes and
 * sends. `UnionTabs::createMail` embeds the component in a panel of its host.
 */
#include "app/controller/MaskWordController.h"
#include "app/data/UnionData.h"
#include "app/manager/core/Message.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/Union/UnionTabs.h"
#include "engine/core/Codec.h"
#include "engine/core/Utf8.h"

namespace sortie {
namespace {

constexpr int titleUnits = 8, bodyUnits = 50;

/// One letter from the officers to every member of the guild.
class UnionMail final : public Component {
public:
    UnionMail() : Component("UnionMail") {}

private:
    void controlRegister() override {
        ExWord::editHandler(get<EditBox>("edit_title"), titleUnits, L(13024));
        ExWord::editHandler(get<EditBox>("edit_content"), bodyUnits, L(13025));
        onTap("btn_confirm", [this] { btnConfirm(); });
    }

    void btnConfirm() {
        EditBox &title = get<EditBox>("edit_title"), &content = get<EditBox>("edit_content");
        if (Utf8::length(title.text()) == 0) return void(Message::show(L(13021)));
        if (Utf8::length(content.text()) == 0) return void(Message::show(L(13022)));
        // The filter comes before the encoding, as it must see the plain words and not their
        // encoded form.
        const Value letter{{"guildId", UnionData.guildId},
                           {"title", Codec::urlEncode(MaskWordController::filterWords(title.text()))},
                           {"content", Codec::urlEncode(MaskWordController::filterWords(content.text()))}};
        send("Union_SendMail", letter, [this] {
            Message::show(L(13023));
            // Emptied only in the reply, so a letter that fails to go out stays in the fields for
            // another try.
            get<EditBox>("edit_title").setText("");
            get<EditBox>("edit_content").setText("");
        });
    }
};

} // namespace

// The class is local to its file, so other code gets one through this function and sees only a
// `Component`.
Component& UnionTabs::createMail(Component& host, Widget& panel) {
    return host.embed<UnionMail>(panel);
}

} // namespace sortie
