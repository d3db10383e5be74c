#include "sandbox/core/Feature.h"
#include "sandbox/core/Server.h"

// The arena's ladder.
namespace sortie::sandbox {
namespace {

/// A newcomer stands below all generated players.
constexpr Int startingPosition = Server::rivalCount + 1;
constexpr Int veteranPosition = 24;
constexpr Int veteranBestPosition = 18;

void create(Call& call) {
    call.player.merge({{"arenaCoin", 0},
                       {"topPosition", startingPosition},
                       {"lastGetPositionGiftTime", call.now},
                       {"accumulateArenaCoin", 0},
                       {"guideArenaWin", 0}});
    call.hidden.set("arena", {{"position", startingPosition}, {"taunts", Value::map()}});
}

void makeVeteran(Call& call) {
    call.player.merge({{"topPosition", veteranBestPosition}, {"guideArenaWin", 1}});
    call.hidden.edit("arena").set("position", veteranPosition);
}

void addStanding(Call& call) {
    const Value& arena = call.hidden["arena"];
    call.reply.merge({{"myRank", arena["position"]}, {"arenaMessage", arena["taunts"]}});
}

const Feature feature{"Arena", {}, {.create = create, .veteran = makeVeteran, .login = addStanding}};

} // namespace
} // namespace sortie::sandbox
