#pragma once

#include "app/data/BagData.h"

namespace sortie {

/// What a tactic does at its level. With `highlighted` it is markup, in which the figure that grows stands out.
std::string describeTactic(const Tactic& tactic, bool highlighted = false);

} // namespace sortie
