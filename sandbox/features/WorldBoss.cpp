#include "app/data/Codes.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"

// The boss that all roles fight together.
namespace sortie::sandbox {
namespace {

constexpr Int veteranFights = 120;

/// Each day brings an unhurt boss, of the level that the last one had.
const Value& todaysBoss(Call& call) {
    Value& boss = call.world.edit("worldBoss");
    const Int opening = Time::startOfDay(call.now) + START_TIME::WORLD_BOSS * Time::msPerHour;
    if (Time::dayNumber(boss["limitTime"].toInt()) != Time::dayNumber(opening)) {
        boss = {{"lv", boss["lv"].toInt(SQL::getWorldBoss().begin()->id())},
                {"harm", 0},
                {"state", WorldBossRecord::STATE_ALIVE},
                {"limitTime", opening},
                {"lastKiller", boss["lastKiller"].toText()}};
    }
    return boss;
}

void create(Call& call) {
    call.player.merge({{"bossCoin", 0}, {"bossFightAllTimes", 0}});
}

void makeVeteran(Call& call) {
    call.player.set("bossFightAllTimes", veteranFights);
}

void startDay(Call& call) {
    call.player.merge({{"bossFightTimes", WorldBossState::FREE_FIGHTS_PER_DAY},
                       {"lastRecordBossTime", call.now},
                       {"buyBossTimes", 0},
                       {"bossDiamFightTimes", 0},
                       {"lastBossHarm", 0},
                       {"todayHighBossHarm", 0},
                       {"todayTotalBossHarm", 0}});
}

void addBoss(Call& call) {
    call.reply.set("boss", todaysBoss(call));
}

const Feature feature{
    "WorldBoss", {}, {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = addBoss}};

} // namespace
} // namespace sortie::sandbox
