/*
 * Edits the guild's notice: the stored text is filtered into the box, and what is typed is
 * checked, filtered, encoded and sent, then stored once the reply arrives.
 */
#include "app/controller/MaskWordController.h"
#include "app/controller/UnionController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/Union/UnionViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int noticeUnits = 60;

/// The officers' editor of the guild's notice.
class UnionNotice final : public Screen {
    void controlRegister() override {
        ExWord::editHandler(box(), noticeUnits, L(13008));
        onTap("btn_modify", [this] { btnModify(); });
    }

    /// The stored notice is plain text already, so the filter sees the words as they read.
    void refreshUI() override { box().setText(MaskWordController::filterWords(UnionData.UnionGetInfoTbl.notice)); }

    void btnModify() {
        const std::string typed = box().text();
        if (ExWord::getCNENLength(typed) == 0 || UnionViews::trimmed(typed).empty())
            return void(Message::show(L(13008)));
        // Filtering has to precede the URL encoding, which would hide the words behind percent
        // escapes.
        const std::string notice = MaskWordController::filterWords(typed);
        const Value sent{{"guildId", UnionData.guildId}, {"notice", Codec::urlEncode(notice)}};
        // Two forms are captured: the plain text for the local store and the encoded one for the
        // notice. Storing comes first, so listeners that read the stored notice find the new text.
        send("Union_ChangeNotice", sent, [this, sent, notice] {
            UnionController::storeNotice(notice);
            Global::UIPushNotice(Notice::UNION_CHANGE_NOTICE_SUCCESS, sent);
            close();
            Message::show(L(13009));
        });
    }

    EditBox& box() { return get<EditBox>("edit_notice"); }
};

const ScreenEntry<UnionNotice> entry{"UnionNotice", {.layout = "UnionAnnouncementEdit", .popup = true}};

} // namespace
} // namespace sortie
