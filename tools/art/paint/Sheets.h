#pragma once

#include "tools/art/core/Job.h"

namespace sortie::art {

/// Several pictures in one, and the top left corner of each.
struct Atlas {
    Image image;
    std::vector<glm::ivec2> corners;
};

Atlas pack(const std::vector<Image>& pictures);

/// Writes the sheet file `path` and its picture beside it.
void writeSheet(Job& job, const std::string& path, const std::vector<std::string>& names,
                const std::vector<Image>& frames);

} // namespace sortie::art
