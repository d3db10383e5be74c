#pragma once

#include <string>
#include <string_view>

namespace sortie {

/// The readable text of a web page: no tags, scripts or styles, entities decoded, a line for each block.
std::string pageText(std::string_view html);

} // namespace sortie
