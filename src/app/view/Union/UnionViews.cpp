/*
 * Turns guild data into what screens put on show, and tidies or tests text that was typed in.
 */
#include "app/view/Union/UnionViews.h"

#include "app/controller/BagController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/util/ExWord.h"
#include "engine/core/Strings.h"

namespace sortie::UnionViews {

void showBadge(Image& image, std::string_view picture) {
    Row badge = SQL::getGuildIconByPicture(picture);
    if (!badge) badge = SQL::getGuildIconByPicture(UnionState::UNION_DEFAULT_ICON);
    // If even the default badge has no row, the constants stand in for its path and picture.
    const std::string kind = badge ? badge["path"].toText() : std::string(UnionState::UNION_DEFAULT_ICON_PATH);
    image.setPicture(
        BagController::getGoodsIconPathByType(badge ? badge["picture"] : Value(UnionState::UNION_DEFAULT_ICON), kind));
}

std::string sinceLastLogin(const GuildMember& member) {
    // Both times are in milliseconds, so a difference of 90000 becomes 90 seconds. A member
    // without a login time counts from 0.
    const double seconds = static_cast<double>(PlayerData.KAV_SERVER_TIME - member.lastLoadTime.value_or(0)) / 1000;
    return ExWord::convertTime(seconds);
}

Value memberRecord(const GuildMember& member) {
    // The role and the activity are put on top of what toValue gives.
    return member.toValue().merge({{"role", member.role}, {"activeValue", member.activeValue}});
}

std::string trimmed(std::string_view text) {
    return std::string(Strings::trim(text));
}

bool hasWhitespace(std::string_view text) {
    return text.find_first_of(" \t\n\v\f\r") != text.npos;
}

} // namespace sortie::UnionViews
