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
/// The text of a box without its blanks at either end.
std::string trimmed(std::string_view text);
/// Whether a name has a blank of any kind in it.
bool hasWhitespace(std::string_view text);

} // namespace sortie::UnionViews
