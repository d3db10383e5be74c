/*
 * Holds the raid state and builds opponents from search records, with the name decoded and the
 * robot flag read through isFlagSet().
 */
#include "app/data/RaiderData.h"

#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

RaiderState RaiderData;

namespace {
const StateEntry entry{"RaiderData", RaiderData};
} // namespace

std::optional<RaidOpponent> RaidOpponent::from(const Value& record) {
    // An empty optional keeps "no opponent" distinct from one whose fields are all zero.
    if (record.empty()) return std::nullopt;
    return RaidOpponent{.uid = record["uid"],
                        .name = Codec::urlDecode(record["name"].toText()),
                        .force = record["force"].toInt(),
                        .rate = record["rate"].toInt(),
                        .isRobot = isFlagSet(record["isRobot"]),
                        .planes = record["planes"]};
}

} // namespace sortie
