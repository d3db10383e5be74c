#include "app/data/ErrorCodes.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"

// Guild membership. The guilds themselves are shared: `world["guilds"]`, by id.
namespace sortie::sandbox {
namespace {

constexpr Int firstGuildId = 1001;
constexpr Int veteranGuildLevel = 5;
constexpr Int dailyBossFights = 3;
constexpr Int tasksOnOffer = 4;
constexpr Int taskKinds = 8;

Int rollStars(Call& call) {
    Int total = 0;
    for (const Row row : SQL::getGuildInstructByStar()) total += row["weight"].toInt();
    Int roll = call.random.between(1, total);
    for (const Row row : SQL::getGuildInstructByStar())
        if ((roll -= row["weight"].toInt()) <= 0) return row.id();
    return 1;
}

Value rollTasks(Call& call) {
    Value tasks = Value::map();
    for (Int id = 1; id <= tasksOnOffer; ++id)
        tasks.set(id, {{"star", rollStars(call)}, {"type", call.random.between(1, taskKinds)}, {"state", 0}});
    return tasks;
}

void create(Call& call) {
    call.player.merge({{"guildId", 0},
                       {"guildRole", 0},
                       {"askForGuildId", Value::list()},
                       {"guildCoin", 0},
                       {"guildSciencePoint", 0},
                       {"guildSignStreakDays", 0},
                       {"guildLastSignIndex", 1},
                       {"guildSignRewards", Value::map()}});
}

void makeVeteran(Call& call) {
    Value& guilds = call.world.edit("guilds");
    Int id = firstGuildId;
    while (guilds.has(id)) ++id;
    guilds.set(id, {{"name", Codec::urlEncode("Night Watch")}, {"guildLv", veteranGuildLevel}});
    call.player.merge({{"guildId", id}, {"guildRole", UnionState::UNION_ROLE_CHIEF}});
}

void startDay(Call& call) {
    // A streak ends with the first day that passes without signing in.
    if (!call.player["guildIsSigned"])
        call.player.merge({{"guildSignStreakDays", 0}, {"guildSignRewards", Value::map()}});
    call.player.merge({{"guildIsSigned", false},
                       {"guildStoreBuyTimes", Value::map()},
                       {"guildInstructs", rollTasks(call)},
                       {"guildInstructCompleteTimes", 0},
                       {"guildBossFightTimes", dailyBossFights}});
}

void describeGuild(Call& call) {
    const Value& guild = call.world["guilds"][call.player["guildId"].toInt()];
    call.reply.merge({{"unionName", guild["name"].toText()}, {"unionLv", guild["guildLv"].toInt()}});
}

void listGuilds(Call& call) {
    Value& list = call.reply.edit("guildList") = Value::list();
    for (const auto& [id, guild] : call.world["guilds"].entries())
        list.push({{"guildId", id.toInt()}, {"name", guild["name"]}, {"guildLv", guild["guildLv"]}});
}

void listRequests(Call& call) {
    const Int guildId = call.player["guildId"].toInt();
    call.require(guildId != 0, ErrorCode::NOT_IN_GUILD);
    call.reply.set("requests", call.world["guilds"][guildId]["requests"].orElse(Value::list()));
}

const Feature feature{"Union",
                      {{"Union_GetList", listGuilds}, {"Union_GetRequestList", listRequests}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = describeGuild}};

} // namespace
} // namespace sortie::sandbox
