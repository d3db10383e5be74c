#pragma once

#include "app/lib/Colors.h"
#include "engine/ui/Label.h"

/// A simpler markup block than `PrintOut`, made of plain labels: it reads only the strict colour tag, ignores its
/// scale, and keeps empty lines.
namespace sortie::NewLines {

/// The block has the given width and is anchored at its top left corner.
[[nodiscard]] Owned<Node> create(std::string_view text, float width, float fontSize = 22, Color color = Colors::normal,
                                 float spacing = 0);
/// Hides the label and builds a block of that name in its place, anew at every call.
Node& exchange(Label& label, std::string_view text, Color color, const std::string& name);
void setOutline(Node& block, Color color, float width);

} // namespace sortie::NewLines
