#pragma once

#include "app/data/ReadRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace sortie {

/// Another player as the server's lists describe one: a friend, an applicant, a guild member, a row of a ranking.
struct PlayerBrief {
    std::string uid;
    std::string name; ///< Decoded.
    Int lv = 0;
    Int vipLv = 0;
    Int force = 0;
    std::string image;
    Int frame = 0;
    bool isGameMaster = false;
    bool isOnline = false;
    std::optional<Int> lastLoadTime;
    std::string guildName; ///< Decoded.
    Int milRank = 0;
    Int sid = 0; ///< The game server, in cross-server lists.

    /// Reads a record, whose user id is its `uid`, `id` or `fid`, or a bare user id.
    /// Rankings send the fields under flat keys ("player.uid"), which are read too.
    static PlayerBrief from(const Value& record);
    /// The record as the server writes it, name encoded: what head cells and a whisper's `extparam` take.
    Value toValue() const;
    /// Whether this is the player who is logged in.
    bool isSelf() const;
};

/// Removes the first of the players that has the user id, if any has.
template <class Player>
void removePlayer(std::vector<Player>& players, std::string_view uid) {
    for (auto player = players.begin(); player != players.end(); ++player) {
        if (player->uid != uid) continue;
        players.erase(player);
        return;
    }
}

} // namespace sortie
