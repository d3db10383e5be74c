// The campaign's fields of the player record.

#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Random.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"

namespace sortie::sandbox {
namespace {

/// Half-way through a section, and beyond every stage that unlocks something.
constexpr Int veteranFrontier = 100605;
/// The chests from this wave's section on are left for the veteran to claim.
constexpr Int veteranUnclaimedFrom = 100591;
constexpr Int veteranEliteFrontier = 100041;
constexpr Int rivalWavesPerLevel = 6;
constexpr std::uint64_t rivalEliteSeed = 4111;

void clearDailyCounts(Call& call) {
    for (const char* field : {"instanceTimes", "instanceResetTimes", "dungeonTimes", "dungeonResetTimes"})
        call.player.set(field, Value::map());
}

void create(Call& call) {
    call.player.merge({{"highestInstanceCode", WarState::FIRST_STAGE_CODE},
                       {"highestDungeonCode", WarState::FIRST_STAGE_CODE},
                       {"whiteAllStars", 0},
                       {"goldenAllStars", 0},
                       {"autoFight", false}});
    for (const char* field : {"instanceStars", "instanceTalkTimes", "instanceStarNormalGifts", "instanceStarVipGifts",
                              "instancePassGifts", "dungeonStars"})
        call.player.set(field, Value::map());
    clearDailyCounts(call);
}

void placeFrontier(Call& call, Int frontier) {
    const Int stars = (frontier - WarState::FIRST_STAGE_CODE) * WarState::WAVE_STAR_MAX;
    call.player.merge({{"highestInstanceCode", frontier}, {"whiteAllStars", stars}});
}

void claimStarChestsBefore(Call& call, Row wave) {
    const std::pair limit{wave["map"].toInt(), wave["section"].toInt()};
    // In this table `chapter` is the map, and `map` the section.
    for (const Row chest : SQL::getInstanceStarGift()) {
        if (std::pair{chest["chapter"].toInt(), chest["map"].toInt()} >= limit) continue;
        call.player.edit("instanceStarNormalGifts").set(chest.id(), 1);
        call.player.edit("instanceStarVipGifts").set(chest.id(), 1);
    }
}

void makeVeteran(Call& call) {
    placeFrontier(call, veteranFrontier);
    for (Int code = WarState::FIRST_STAGE_CODE; code < veteranFrontier; ++code) {
        const Row wave = SQL::getInstanceWave(code);
        call.player.edit("instanceStars").set(code, WarState::WAVE_STAR_MAX);
        if (wave["dialogue"].toInt() != 0) call.player.edit("instanceTalkTimes").set(code, 1);
        if (wave["chest"] == 1 && code < veteranUnclaimedFrom) call.player.edit("instancePassGifts").set(code, 1);
    }
    claimStarChestsBefore(call, SQL::getInstanceWave(veteranUnclaimedFrom));

    call.player.merge(
        {{"highestDungeonCode", veteranEliteFrontier},
         {"goldenAllStars", (veteranEliteFrontier - WarState::FIRST_STAGE_CODE) * WarState::WAVE_STAR_MAX}});
    for (Int code = WarState::FIRST_STAGE_CODE; code < veteranEliteFrontier; ++code)
        call.player.edit("dungeonStars").set(code, WarState::WAVE_STAR_MAX);
}

/// Past the elite gate a generated player has won the elite stages of some of the sections behind it, two or three
/// stars a stage on average. The draw has numbers of its own, so that the other fields of generated players stay as
/// they were.
void makeRival(Call& call) {
    const Int level = call.player["lv"].toInt();
    const Int frontier = WarState::FIRST_STAGE_CODE + level * rivalWavesPerLevel;
    placeFrontier(call, frontier);
    if (level < SQL::getUnlock(Unlock::isElite.row)["lv"].toInt()) return;
    const Int sections = (frontier - WarState::FIRST_STAGE_CODE) / WarState::WAVE_NUM_MAX;
    Random draw(static_cast<std::uint64_t>(Rivals::indexOf(call.player["uid"].toText()).value_or(0)) + rivalEliteSeed);
    const Int stages = draw.between(sections / 2, sections);
    call.player.merge({{"highestDungeonCode", WarState::FIRST_STAGE_CODE + stages},
                       {"goldenAllStars", draw.between(2 * stages, WarState::WAVE_STAR_MAX * stages)}});
}

const Feature feature{
    "CampaignRecord", {}, {.create = create, .veteran = makeVeteran, .rival = makeRival, .newDay = clearDailyCounts}};

} // namespace
} // namespace sortie::sandbox
