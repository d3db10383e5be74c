#pragma once

#include "app/data/UnionData.h"
#include "engine/ui/Widgets.h"

/// What the guild's screens show alike.
namespace sortie::UnionViews {

/// A guild's badge by its picture; a picture without a row shows the default badge.
void showBadge(Image& image, std::string_view picture);
/// How long ago the member last flew: "2d ago".
std::string sinceLastLogin(const GuildMember& member);
/// A member as the server lists one, which the member card is opened with.
Value memberRecord(const GuildMember& member);
// Each listener of these notices stores what they tell, so that whichever hears first finds the record up to date.
/// "UNION_SETTING_SUCCESS" {image, verify, lv}: the guild record's badge and who may join.
void storeSettings(const Value& sent);
/// "UNION_CHANGE_NAME_SUCCESS" {name}, URL-encoded.
void storeName(const Value& sent);
/// The text of a box without its blanks at either end.
std::string trimmed(std::string_view text);
/// Whether a name has a blank of any kind in it.
bool hasWhitespace(std::string_view text);

} // namespace sortie::UnionViews
