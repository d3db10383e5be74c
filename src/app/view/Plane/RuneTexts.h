#pragma once

#include "app/data/RuneData.h"

#include <string>

/// The wording of a rune's figures, which its screens share.
namespace sortie::RuneTexts {

/// The experience that the rune gives when it is fed to another: "250 exp".
std::string worth(const RuneEntry& rune);
/// What a rune of that code gives at a level: "HP+400", "Attack+80" for several attributes.
std::string attribute(Int code, Int level);

} // namespace sortie::RuneTexts
