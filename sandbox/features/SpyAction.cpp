#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Calendar.h"
#include "sandbox/core/Feature.h"

// The weekly climb of the spy tower.
namespace sortie::sandbox {
namespace {

constexpr Int dailyRuns = 1;
constexpr Int dailyResets = 2;
constexpr Int veteranLastWeekStage = 30;
constexpr Int stingerOddsOutOf = 10000;

/// The kind of a stage's bonus, or 0. It is the same for everybody all week.
Int stingerKind(Row stage, Int week) {
    Int roll = Random(static_cast<std::uint64_t>(week * stingerOddsOutOf + stage.id())).between(1, stingerOddsOutOf);
    for (const std::string& odds : Strings::split(stage["stingerProbability"].toText(), ";")) {
        const Value kindAndWeight = Value::listOf(Strings::splitInts(odds));
        roll -= kindAndWeight[2].toInt();
        if (roll <= 0) return kindAndWeight[1].toInt();
    }
    return 0;
}

void startWeek(Call& call, Int lastWeeksStage) {
    call.hidden.edit("spyAction").set("week", Calendar::weekNumber(call.now));
    call.player.edit("spyAction")
        .merge({{"curMap", 0},
                {"score", 0},
                {"highestCurMap", 0},
                {"highestLastWeekMap", lastWeeksStage},
                {"spyActionState", Value::map()},
                {"spyActionRecord", Value::map()}});
}

void create(Call& call) {
    call.player.set("spyActionCoin", 0);
    startWeek(call, 0);
}

void makeVeteran(Call& call) {
    startWeek(call, veteranLastWeekStage);
}

void startDay(Call& call) {
    const Int weeksPassed = Calendar::weekNumber(call.now) - call.hidden["spyAction"]["week"].toInt();
    if (weeksPassed > 0) startWeek(call, weeksPassed == 1 ? call.player["spyAction"]["highestCurMap"].toInt() : 0);
    call.player.edit("spyAction").merge({{"leftTimes", dailyRuns}, {"resetTimes", dailyResets}});
}

void addStingers(Call& call) {
    Value stingers = Value::list();
    for (const Row stage : SQL::getSpyStinger())
        stingers.push({{"spyActionType", stingerKind(stage, Calendar::weekNumber(call.now))}});
    call.reply.set("spyActionStinger", std::move(stingers));
}

const Feature feature{
    "SpyAction", {}, {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = addStingers}};

} // namespace
} // namespace sortie::sandbox
