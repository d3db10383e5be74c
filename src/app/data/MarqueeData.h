#pragma once

#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace sortie {

/// One line for the strip that scrolls over the main city.
struct MarqueeEntry {
    static constexpr Int TYPE_GUILD_RECRUIT = 12;

    Int code = 0;
    Int type = 0;
    Int interval = 0;
    Int repeats = 0;
    Int repeatTime = 0;
    std::string message; ///< Markup.
    Int priority = 0;    ///< The smallest shows first.
    Value extparam;      ///< The last parameter; of a recruiting line, the guild to join.
};

/// The lines for the scrolling news strip.
struct MarqueeState {
    /// The batch on show. The strip removes each line from the front once it has scrolled by, and when it is created
    /// it plays whatever it finds here.
    std::vector<MarqueeEntry> marquees;
    /// What has come in meanwhile.
    std::vector<MarqueeEntry> waiting;
};
extern MarqueeState MarqueeData;

} // namespace sortie
