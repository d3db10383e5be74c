#pragma once

#include "app/battleX/consts.h"
#include "engine/core/Value.h"

namespace sortie {

// The `extparam` of each result screen: which kind of fight has ended. Their numberings differ.

enum class ChapterWinMode { INSTANCE = 1, DUNGEON = 2 };

enum class ChapterLoseMode {
    CHAPTER = 1,
    OILFIELD = 2,
    ACTIVITY = 3,
    PVP = 4,
    RAIDER = 5,
    MILITARYIS = 6,
    MILITARYNPC = 7,
    ROBREVENGE = 8,
    SPYACTION = 11,
    MUNITIONFIGHT = 13,
};

enum class RaiderWinMode {
    PVP = 1,
    RAIDER = 2,
    ROBREVENGE = 3,
    OILFIELD = 4,
    ACTIVITY = 5,
    MILITARY = 6,
    SPYACTION = 9,
    UNIONBOSS = 10,
    MUNITIONFIGHT = 11,
    RESOURCEPOINT = 12,
    COMPETESTAGEFIGHT = 13,
    BATTLEFIELDFIGHT = 14,
};

/// The screen that follows a battle, and what it is opened with. Without a name, none follows.
struct ResultScreen {
    /// For a fight that the server resolved, from what `BattleManager` kept of it.
    static ResultScreen ofServerFight(consts::BATTLE_TYPE mode, const Value& data);

    void show() const;

    std::string_view name = {};
    Value param = {}, extparam = {};
};

} // namespace sortie
