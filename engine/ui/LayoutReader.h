#pragma once

#include "engine/ui/LayoutElement.h"

/// Turns layout files into trees of plain elements: includes, slots, parameters, repeats and styles end here.
namespace sortie::LayoutReader {

/// "layouts/NAME.xml" for a bare name; a path stays as it is.
std::string pathOf(std::string_view name);
/// Reads a file once. One that is missing or broken is a diagnostic and gives an empty layout.
std::shared_ptr<const LayoutElement> read(std::string_view name);
/// An element that has nothing but the theme's styles for its kind and those named.
LayoutElement styled(std::string_view kind, std::string_view styles);
void purgeCache();

} // namespace sortie::LayoutReader
