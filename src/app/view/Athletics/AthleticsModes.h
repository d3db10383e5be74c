#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::Athletics {

/// The hub's tabs: modes against other players, and challenges.
enum class Tab { pvp, pve };

/// One row of the hub, as the player stands with it now.
struct Mode {
    struct Hours {
        Int opensAt = 0, closesAt = 0;
    };

    std::string_view id; ///< The name of its screen.
    std::string_view guideName;
    Int title = 0, description = 0; ///< UI texts.
    std::string_view icon;
    Int unlockLv = 0;
    void (*handler)() = nullptr;
    bool (*checkHint)() = nullptr;
    std::string status = {};
    std::optional<Hours> hours = {};
    bool hasDoubleGain = false;
};

/// In the order in which they unlock.
std::vector<Mode> getModes(Tab tab);

/// What the clock decides in the rows: the hour, at which the timed modes open and close, the tournament's phase and
/// dot, which also turn within its evening hour, and the tower's dot, lit when its idle sweep ends.
std::string phaseOfDay();

} // namespace sortie::Athletics
