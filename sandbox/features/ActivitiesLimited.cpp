/*
 * Describes the timed activities as plain data: the builders fill in id, server class, season,
 * tab, detail and starting state, and `limitedActivities` gathers the results. Nothing here
 * touches a player. The daily hook of the activities copies `firstState` into the player at the
 * start of a round and merges `dailyState` every day, so the choice between the two decides how
 * often a counter starts again. Counters for single rows are mostly made by `zeroes` from the rows
 * themselves, so that adding a row adds its counter.
 */
#include "app/data/Codes.h"
#include "engine/core/Codec.h"
#include "sandbox/features/ActivityRows.h"
#include "sandbox/features/Events.h"

#include <fmt/core.h>

// The limited-time activities. Here they all come round again at once, so that every page can always be tried.
namespace sortie::sandbox::calendar {
namespace {

constexpr Int limited = ActivityState::ACTIVITY_LIMIT_TIME;
constexpr Int inNoList = 0;
// Named because the wheel's goals refer to it as their parent and take the id after it.
constexpr Int wheelId = 260;
constexpr Int scoreBuyWay = 9;

// Two goals share the campaign event with different targets, so the first 20 wins also count
// towards the 100.
Activity combatDrill() {
    return goalList(200, weekly, {limited, "ActFixed", "drill", "Combat Drill"},
                    {
                        {Event::campaignWin, 20, "Win 20 campaign fights", "104", "170016,17,2;100002,1,50000"},
                        {Event::campaignWin, 100, "Win 100 campaign fights", "104", "120007,12,100;100001,1,100"},
                        {Event::arenaFight, 15, "Fight 15 times in the arena", "201", "100009,1,500;170015,17,2"},
                        {Event::advancedDraw, 10, "Use advanced manufacture 10 times", "216", "170208,17,10"},
                        {Event::mysteryRefresh, 10, "Refresh the black market 10 times", "302", "120011,12,200"},
                        {Event::spendDiamonds, 1000, "Spend 1,000 diamonds", "301", "120041,12,1;120005,12,10"},
                    });
}

Activity rechargeGoals() {
    std::vector<Goal> goals;
    // The rewards grow in proportion to the amount: a total of 30 brings 150,000 of the first
    // item, 90 of the second and 150 of the third.
    for (const Int amount : {6, 30, 98, 328, 648}) {
        goals.push_back({Event::recharge, amount, fmt::format("Recharge a total of {}", amount), "309",
                         fmt::format("100002,1,{};120007,12,{};120015,12,{}", 5000 * amount, 3 * amount, 5 * amount)});
    }
    return goalList(210, weekly, {limited, "ActCharge", "recharge", "Recharge Goals"}, goals);
}

Activity specialPacks() {
    Value rows = Value::map();
    // The size sets both the id and the reward: size 3 is `rechargeId` 803 with 15 of the item.
    for (const Int size : {1, 2, 3, 4}) {
        rows.push({{"rechargeId", 800 + size},
                   {"firstReward", items(fmt::format("120005,12,{}", 5 * size))},
                   {"limitTimes", 5}});
    }
    // Both counters are in `firstState`, so they run over the whole round and not over a day.
    return {.id = 220,
            .serverClass = "ChargeSpecialAct",
            .season = weekly,
            .show = show({limited, "ActChargeSpecial", "packs", "Special Packs"}),
            .detail = rows,
            .firstState = {{"totalTimes", 0}, {"chargeTimes", zeroes(rows)}}};
}

Activity serialRecharge() {
    constexpr std::pair<Int, const char*> groups[] = {{6, "170110,17,1"}, {30, "170111,17,1"}};
    Value rows = Value::map();
    // The three lists grow in step with `rows`: each pass of the loop pushes one entry to every
    // one of them, so that the same position means the same group throughout.
    Value state = {{"curDays", Value::map()}, {"checkData", Value::map()}, {"rewardData", Value::map()}};
    for (const auto& [amount, gift] : groups) {
        // One copy of the gift for each day of the round, so the list follows the length of
        // `weekly`.
        const Value gifts = Value::listOf(std::vector(weekly.roundDays, item(gift)));
        rows.push({{"des", Codec::urlEncode(fmt::format("Recharge {} a day", amount))},
                   {"condition", amount},
                   {"gifts", gifts}});
        // The day count starts at 1 and the check at 0, while `rewardData` gets a zero for every
        // single day's gift.
        state.edit("curDays").push(1);
        state.edit("checkData").push(0);
        state.edit("rewardData").push(zeroes(gifts));
    }
    return {.id = 230,
            .serverClass = "SerialGoalActResetLastData",
            .season = weekly,
            .show = show({limited, "ActSerialCharge", "supply", "Supply Line"}),
            .detail = rows,
            .firstState = state};
}

// A season of `{1}` is a round of one day, as `lastDay` takes its value from `roundDays`. The
// begin time therefore moves every midnight, and `firstState` sets the exchange counts back to
// zero daily without any `dailyState`.
Activity discounts(Int id, const Tab& tab, const Value& rows) {
    return {.id = id,
            .serverClass = "ExchangeAct",
            .season = {1},
            .show = show(tab),
            .detail = rows,
            .firstState = {{"exchangeTimes", zeroes(rows)}}};
}

Activity bargains() {
    Value rows = Value::map();
    // The discount is in tenths of the price still paid, so 5 means half price and 7 means 30%
    // off. It is only stored beside `cost`; nothing here works one out from the other, so change
    // them together.
    const auto add = [&rows](std::string_view goods, std::string_view cost, Int tenthsPaid, Int limit) {
        rows.push(
            {{"type", 1}, {"goods", items(goods)}, {"cost", items(cost)}, {"discount", tenthsPaid}, {"limit", limit}});
    };
    add("120041,12,1", "100001,1,150", 5, 1);
    add("120007,12,100", "100001,1,120;100002,1,20000", 6, 3);
    add("170016,17,2", "100001,1,35", 7, 5);
    add("120005,12,5", "100002,1,150000", 0, 2);
    return discounts(240, {limited, "ActDiscount", "bargain", "Bargains", "", "Surplus stock, restocked every day."},
                     rows);
}

Activity dailyDeals() {
    Value rows = Value::map();
    // Rows of `type` 2 name a `rechargeId` where those of `type` 1 list goods and their cost.
    for (const Int rechargeId : {701, 702, 703, 704})
        rows.push({{"type", 2}, {"rechargeId", rechargeId}, {"limit", 1}});
    return discounts(250, {limited, "ActDiscount", "deals", "Daily Deals", "", "Each pack once a day."}, rows);
}

Activity prizeWheel() {
    Value prizes = Value::map();
    // The size is read before the push and so is the new prize's position from 0: the first and
    // the fifth of the eight shine.
    for (const char* prize : {"170221,17,1", "100002,1,200000", "120007,12,150", "170016,17,4", "170216,17,1",
                              "120014,12,150", "100001,1,200", "120041,12,1"})
        prizes.push({{"reward", item(prize)}, {"isShine", prizes.size() % 4 == 0 ? 1 : 0}});
    // One draw at the start and one from each of the seven goals in `wheelGoals` make eight, as
    // many as there are prizes. Keep this in mind when adding a prize or a goal.
    return {.id = wheelId,
            .serverClass = "LotteryWithoutReplacement",
            .season = weekly,
            .show = show({limited, "ActTurntable", "wheel", "Prize Wheel"}),
            .detail = prizes,
            .firstState = {{"lotteryTimes", 1}, {"rewardGot", Value::map()}}};
}

// Hangs below the wheel through `parentId` and has no tab of its own. It shares the wheel's
// season, so that the goals and the draws start afresh on the same day.
Activity wheelGoals() {
    constexpr std::pair<Int, Int> goals[] = {{GoalData::LOGIN_DAYS, 3},         {GoalData::CONSUME_DIAMOND, 500},
                                             {GoalData::LOGIN_DAYS, 6},         {GoalData::CONSUME_DIAMOND, 3000},
                                             {GoalData::SENIOR_DRAW_TIMES, 10}, {GoalData::RECHARGE_COST, 30},
                                             {GoalData::RECHARGE_COST, 198}};
    Value rows = Value::map();
    for (const auto& [type, condition] : goals) rows.push({{"type", type}, {"condition", condition}, {"addTimes", 1}});
    return {.id = wheelId + 1,
            .parentId = wheelId,
            .serverClass = "LotteryTimesGetOnce",
            .season = weekly,
            .detail = rows,
            .firstState = {{"timesGot", zeroes(rows)}}};
}

Activity scoreShop() {
    Value rows;
    addExchange(rows, STORE_TYPE::JFSC, scoreBuyWay, "100002,1,100000", 60, 10);
    addExchange(rows, STORE_TYPE::JFSC, scoreBuyWay, "120007,12,100", 120, 10);
    addExchange(rows, STORE_TYPE::JFSC, scoreBuyWay, "120041,12,1", 300, 5);
    addExchange(rows, STORE_TYPE::JFSC, scoreBuyWay, "170216,17,1", 1000, 3);
    addExchange(rows, STORE_TYPE::JFSC, scoreBuyWay, "170221,17,1", 3000, 1);
    // The score is in `firstState` and lasts the whole round, while the exchange counts are in
    // `dailyState` and return to zero every day. The daily state is merged on the first day too,
    // so `firstState` need not repeat it.
    return {.id = 270,
            .serverClass = "ChargeScoreExchange",
            .season = fortnightly,
            .show = show({limited, "RechargeScoreStore", "score", "Score Shop", "ScoreStore"}),
            .detail = rows,
            .firstState = {{"score", 0}},
            .dailyState = {{"exchangeTimes", zeroes(rows)}}};
}

/// The detail of a game of chance: its prizes, and four rewards for playing it often.
Value prizesAndMilestones(std::initializer_list<const char*> prizes, Int scoreStep) {
    Value pool = Value::map();
    for (const char* prize : prizes) {
        // Numbered from 1, unlike the test for `isShine`, which uses the position from 0: the
        // prizes with index 1 and 7 shine. `prefixed` gives the fields of the item names that
        // begin with "item", as `claimMilestone` reads them.
        pool.push(prefixed("item", prize)
                      .merge({{"index", pool.size() + 1},
                              {"type", 1},
                              {"isShow", 1},
                              {"isShine", pool.size() % 6 == 0 ? 1 : 0}}));
    }
    Value milestones = Value::map();
    for (const char* reward : {"170016,17,4", "120041,12,2", "170220,17,1", "170221,17,1"}) {
        // The steps between the scores widen: with a `scoreStep` of 100 the four rewards need 100,
        // 300, 600 and 1000. Of two neighbouring numbers one is even, so the division by 2 leaves
        // no remainder.
        const Int index = std::ssize(milestones) + 1;
        milestones.push(prefixed("item", reward)
                            .merge({{"index", index},
                                    {"type", 2},
                                    {"isShow", 0},
                                    {"needScore", scoreStep * index * (index + 1) / 2}}));
    }
    // The keys matter: `claimMilestone` looks for its rewards under "2".
    return {{"1", pool}, {"2", milestones}};
}

Activity blackTech() {
    // Takes up a place in the pool without naming an item, so a draw that lands there has no goods
    // to grant. It fills the places 4 and 10 of the twelve, and moving other prizes shifts these.
    constexpr const char* multiplier = "0,0,0";
    // All of the state is in `firstState`, so the three in `techCard` are given once a round, not
    // once a day.
    return {.id = 280,
            .serverClass = "BlackTech",
            .season = weekly,
            .show = show({limited, "BlackTech", "blacktech", "Black Tech"}),
            .detail = prizesAndMilestones({"170216,17,1", "100002,1,50000", "120007,12,40", multiplier, "120013,12,40",
                                           "120005,12,2", "170220,17,1", "120014,12,40", "170105,17,2", multiplier,
                                           "120015,12,80", "100001,1,50"},
                                          100),
            .firstState = {{"techCard", 3},
                           {"techScore", 0},
                           {"techLastIndex", 0},
                           {"techNextRate", 1},
                           {"techRecharge", 0},
                           {"techRewards", Value::map()}}};
}

// `hackerFreeTimes` is set to 1 each day rather than raised, so an unused one does not add up. The
// count of plays and the rewards claimed last for the round, in which the milestones need 10, 30,
// 60 and 100.
Activity hackerAttack() {
    return {.id = 290,
            .serverClass = "HackerAttack",
            .season = weekly,
            .show = show({limited, "HackerAttack", "hacker", "Hacker Attack"}),
            .detail = prizesAndMilestones({"170216,17,1", "120060,12,20", "12000001,12,40", "170106,17,2",
                                           "120011,12,60", "100002,1,60000", "120050,12,20", "100005,1,300"},
                                          10),
            .firstState = {{"hackerTimes", 0}, {"hackerRewards", Value::map()}},
            .dailyState = {{"hackerFreeTimes", 1}}};
}

Activity doubleBoxes() {
    const Tab tab{limited,
                  "ActDoubleGain",
                  "double",
                  "Double Pay",
                  "",
                  "The four boxes of the daily missions hold twice as much.",
                  "To Missions",
                  "403"};
    // Kept in a variable because `extend` repeats two of its texts, which are taken from here and
    // not from `tab` so that both places hold them in the same form.
    const Value record = show(tab).set("imgBg", "act_double_bg");
    // `gainFactor` compares the `type` in `extend`, so this record alone makes it return 2 for
    // that type while the season runs.
    return {.id = 300,
            .serverClass = "DoubleGainAct",
            .season = weekly,
            .show = record,
            .extend = {{"type", TYPE_DOUBLE_GAIN::DAILYMISSION_SCOREREWARD},
                       {"des", record["des"]},
                       {"btnDes", record["btnDes"]},
                       {"skipId", tab.skipId}}};
}

Activity tacticSale() {
    // By pool and number of draws: the percent that is still paid.
    return {.id = 310,
            .serverClass = "DrawDiscount",
            .season = weekly,
            .show = show({limited, "ActDrawDiscount", "tactics", "Tactic Sale", "",
                          "Developing a tactic costs 10% less,\\nand ten at once 20% less.", "To the Factory", "227"})
                        .set("layout", "Act_drawDiscount"),
            .detail = {{"3", {{"1", 90}, {"10", 80}}}}};
}

// Belongs to no list, yet it has a tab record, so the login reply still describes it. The three
// counters last for the fortnight, as there is no `dailyState`.
Activity prototypeDraw() {
    return {.id = 320,
            .serverClass = "DrawPlaneAct",
            .season = fortnightly,
            .show = show({inNoList, "ActDrawPlane", "prototype", "Prototypes", "DrawPlane"}),
            .extend = {{"drawDrop", "1|23,1,10000"}, {"item", "170232,17"}, {"now", 18888}, {"origin", 38888}},
            .firstState = {{"totalWeight", 0}, {"drawTimes", 0}, {"buyTimes", 0}}};
}

// Gives only a tab and a season. Without a `firstState` the player's `actData` starts as an empty
// map. The background follows from the tab's picture: "mining" becomes "act_mining_bg".
Activity mode(Int id, std::string serverClass, const Tab& tab) {
    const Value look{{"layout", "Act_mode"}, {"imgBg", fmt::format("act_{}_bg", tab.picture)}};
    return {.id = id, .serverClass = std::move(serverClass), .season = weekly, .show = show(tab).merge(look)};
}

} // namespace

// An activity has to be named here to take part. Ids must differ, since the player's nodes and the
// maps of the login reply are keyed by them, and two activities with one id would write over each
// other. Players' saved progress hangs on the id as well, so giving an activity another one starts
// it from nothing.
std::vector<Activity> limitedActivities() {
    return {combatDrill(),
            rechargeGoals(),
            specialPacks(),
            serialRecharge(),
            bargains(),
            dailyDeals(),
            prizeWheel(),
            wheelGoals(),
            scoreShop(),
            blackTech(),
            hackerAttack(),
            doubleBoxes(),
            tacticSale(),
            prototypeDraw(),
            mode(330, "MiningWarAct",
                 {limited, "ActMiningWar", "mining", "Mining War", "",
                  "Seize rich mines from the commanders of other servers, and hold them.", "To the Mines", "701"}),
            mode(340, "ArenaWorldWarAct",
                 {limited, "ActArenaWorldWar", "worldwar", "World War", "",
                  "Fight the best of every server for a place in Sunday's finals.", "To the Front", "801"})};
}

} // namespace sortie::sandbox::calendar
