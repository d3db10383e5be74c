#pragma once

#include "tools/art/image/Image.h"

namespace sortie::art {

/// Renders an SVG document to fill `size`; a size of zero takes the document's own. Throws `SourceError` if malformed.
Image renderSvg(const std::string& document, glm::ivec2 size);

} // namespace sortie::art
