/*
 * Settles reported results of campaign waves and elite stages, and sells resets of the daily
 * attempts. Both kinds run through the same functions, steered by a Mode. Once the stage is
 * checked against the frontier, settle() counts the attempts, takes the oil, pays each win,
 * records the stars and moves the frontier. That order matters, because first-win goods depend on
 * the old stars and the frontier on the new ones.
 */
#include "app/data/Codes.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Player.h"

#include <algorithm>
#include <cmath>

// The results of campaign waves and elite stages: fights, sweeps and resets.
namespace sortie::sandbox {
namespace {

constexpr Int stageNotReached = -2025;
constexpr Int noResetsLeft = -2027;
constexpr Int sweepNeedsThreeStars = -2028;

/// The two kinds of stage differ only in their table and in the names of their fields.
struct Mode {
    const SQL::Getter& table;
    const char *frontier, *stars, *times, *resets, *starBalance;
    const char *oil, *exp, *gold;
    std::string_view winEvent;
};

// firstWinGoods(), recordStars() and advanceFrontier() tell the kinds apart by address, so a Mode
// must be passed as a reference to one of these two objects; a copy would match neither.
constexpr Mode waves{SQL::getInstanceWave, "highestInstanceCode", "instanceStars", "instanceTimes",
                     "instanceResetTimes", "whiteStars",          "instanceOil",   "instanceExp",
                     "instanceGold",       Event::campaignWin};
constexpr Mode elite{SQL::getDungeonWave, "highestDungeonCode", "dungeonStars", "dungeonTimes", "dungeonResetTimes",
                     "goldenStars",       "dungeonOil",         "dungeonExp",   "dungeonGold",  Event::eliteWin};

Int starsOn(const Call& call, const Mode& mode, Int code) {
    return call.player[mode.stars][code].toInt();
}

Row reachedStage(const Call& call, const Mode& mode) {
    const Row stage = mode.table(call["code"]);
    call.require(bool(stage));
    call.require(stage.id() <= call.player[mode.frontier].toInt(), stageNotReached);
    return stage;
}

/// What only the first win of a stage brings. The very first one adds a second plane to the wing.
std::vector<Goods> firstWinGoods(const Call& call, const Mode& mode, Row stage) {
    if (&mode == &elite) return Goods::parseList(stage["firstPassDrops"]);
    if (stage.id() != WarState::FIRST_STAGE_CODE) return {};
    return {{SQL::getNewPlayerPlanes(call.player["camp"])["firstFight"].toInt(), TOOL_TYPE::PLANE, 1}};
}

/// A stage's `certainDrops` take the place of the roll once `battleTimes` wins in a row have not brought them.
std::vector<Goods> rollLoot(Call& call, const Mode& mode, Row stage) {
    std::vector<Goods> loot = rollDrops(call, stage["drops"]);
    const std::vector<Goods> certain = Goods::parseList(stage["certainDrops"]);
    if (certain.empty()) return loot;
    // This count of wins sits in `hidden`, apart from the daily attempts, and borrows their field
    // name only to separate waves from elite stages.
    Value& winsWithout = call.hidden.edit("campaign").edit(mode.times);
    // With `battleTimes` 3, two wins without the certain drops leave the count at 2, and the third
    // raises it to 3 and pays them. The count then restarts at 0, as it also does when the roll
    // itself came out equal to them.
    if (winsWithout.add(stage.id(), 1) >= stage["battleTimes"].toInt()) loot = certain;
    if (loot == certain) winsWithout.set(stage.id(), 0);
    return loot;
}

/// Pays for one win, and returns its entry of `rewardList`.
Value payOut(Call& call, const Mode& mode, Row stage, std::vector<Goods> goods) {
    const Row level = SQL::getLevel(call.player["lv"]);
    // Multiplying first keeps the precision: with a divisor of 10,000, 33 at a factor of 12,500
    // gives 41, while dividing first would give 0.
    const Int exp = stage[mode.exp].toInt() * level["pveExpK"].toInt() / WarState::INT_TEN_THOUSAND;
    const Int gold = stage[mode.gold].toInt() * level["pveGoldK"].toInt() / WarState::INT_TEN_THOUSAND;
    std::ranges::copy(rollLoot(call, mode, stage), std::back_inserter(goods));
    Value items = Value::list();
    for (const Goods& item : goods) {
        give(call, item);
        items.push(item.toValue());
    }
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, gold});
    gainExp(call, exp);
    return {{"gotExp", exp}, {"gotGold", gold}, {"updateItems", items}};
}

// Only an improvement counts: going from 1 star to 3 adds 2 to both the balance and the running
// total, and an equal or weaker replay changes nothing.
void recordStars(Call& call, const Mode& mode, Int code, Int stars) {
    const Int gained = stars - starsOn(call, mode, code);
    if (gained <= 0) return;
    call.player.edit(mode.stars).set(code, stars);
    call.player.add(mode.starBalance, gained);
    call.player.add(&mode == &waves ? "whiteAllStars" : "goldenAllStars", gained);
}

bool meetsNeedsOfSection(const Call& call, Row wave) {
    return std::ranges::all_of(SQL::getChapterUnlock(wave["map"].toInt()), [&](Row need) {
        // Needs of other sections pass here, so a section without a row of its own has none to
        // meet.
        return need["section"] != wave["section"] || (call.player["whiteAllStars"].toInt() >= need["star"].toInt() &&
                                                      call.player["lv"].toInt() >= need["lv"].toInt());
    });
}

/// The frontier rests on a section's last wave until replays have earned the stars for the next section.
void advanceFrontier(Call& call, const Mode& mode) {
    const Row frontier = mode.table(call.player[mode.frontier]);
    const Row next = mode.table(frontier["nextCode"]);
    // The frontier stays put at the end of the table, and also when the win was a replay of an
    // earlier stage and the frontier itself is still unwon.
    if (!next || starsOn(call, mode, frontier.id()) == 0) return;
    if (&mode == &elite || meetsNeedsOfSection(call, next)) call.player.set(mode.frontier, next.id());
}

/// A fight and a sweep share the message; only a fight reports its `rounds`. A lost fight costs nothing.
bool settle(Call& call, const Mode& mode, Row stage) {
    const Int code = stage.id(), times = call["times"].toInt(), stars = call["star"].toInt();
    const bool isSweep = !call["rounds"].optInt();
    const bool isWon = call["isWin"] == WarState::FIGHT_RESULT_WIN;
    call.require(times == 1 || (isSweep && times > 1 && times <= WarState::INSTANCE_ROUND_SWEEP_MAX));
    call.require(!isSweep || starsOn(call, mode, code) == WarState::WAVE_STAR_MAX, sweepNeedsThreeStars);
    call.reply.merge({{"fightWin", isWon ? 1 : 0}, {"oldLv", call.player["lv"]}, {"oldExp", call.player["exp"]}});
    if (!isWon) return false;

    call.require(stars >= 1 && stars <= WarState::WAVE_STAR_MAX);
    // The sum includes this request: with 8 fights done and a limit of 10, a sweep of 3 makes 11
    // and is refused as a whole.
    const Int fightsToday = call.player.edit(mode.times).add(code, times);
    call.require(fightsToday <= stage["timesPerDay"].toInt(), noAttemptsLeft);
    spendCurrency(call, ATTR_CODE::OIL, stage[mode.oil].toInt() * times);

    // Must be worked out before recordStars(), after which the stage no longer counts as unwon.
    // The loop can hand it to each win without paying it twice, because a sweep needs full stars
    // and so has an empty bonus.
    const std::vector<Goods> bonus =
        starsOn(call, mode, code) == 0 ? firstWinGoods(call, mode, stage) : std::vector<Goods>{};
    Value rewards = Value::list();
    for (Int fight = 0; fight < times; ++fight) rewards.push(payOut(call, mode, stage, bonus));
    recordStars(call, mode, code, stars);
    advanceFrontier(call, mode);
    call.reply.merge({{"rewardList", rewards},
                      {"curStar", stars},
                      {"star", starsOn(call, mode, code)},
                      {"curCodeFightTimes", fightsToday},
                      {mode.frontier, call.player[mode.frontier]},
                      {mode.starBalance, call.player[mode.starBalance]}});
    call.happened(mode.winEvent, times);
    return true;
}

void settleWave(Call& call) {
    const Row wave = reachedStage(call, waves);
    if (!settle(call, waves, wave)) return;
    // A sweep adds one here, however many wins it covers.
    if (wave["dialogue"].toInt() != 0)
        call.reply.set("curCodeTalkTimes", call.player.edit("instanceTalkTimes").add(wave.id(), 1));
    call.reply.set("whiteAllStars", call.player["whiteAllStars"]);
}

void settleElite(Call& call) {
    const Row stage = reachedStage(call, elite);
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(Unlock::isElite.row)["lv"].toInt(), levelTooLow);
    const Int section = (stage["map"].toInt() - 1) * WarState::SECTION_NUM_MAX + stage["section"].toInt();
    // Sections are numbered from 1 across all maps, so section 1 ends at FIRST_STAGE_CODE +
    // WAVE_NUM_MAX - 1. An elite stage opens only after this last ordinary wave of its section has
    // been won.
    const Int lastWave = WarState::FIRST_STAGE_CODE - 1 + section * WarState::WAVE_NUM_MAX;
    call.require(starsOn(call, waves, lastWave) > 0, stageNotReached);
    settle(call, elite, stage);
}

void reset(Call& call, const Mode& mode) {
    const Int code = reachedStage(call, mode).id();
    const Row vip = SQL::getVip(call.player["vipLv"]);
    const Int resets = call.player.edit(mode.resets).add(code, 1);
    call.require(resets <= vip["buyMainResetTimes"].toInt(), noResetsLeft);
    // The price list starts with the first reset, so the second one reads index 1. The count it
    // relies on is cleared with each new day.
    spendCurrency(call, ATTR_CODE::DIAMOND, Strings::splitInts(vip["buyMainResetPrice"].toText()).at(resets - 1));
    call.player.edit(mode.times).set(code, 0);
    call.reply.merge({{"code", code}, {"resetTimes", resets}});
}

/// The share of players who have not got that far: about one in eight at the first wave (those who left before their
/// first fight), half by the sixth section, nearly all at the last.
void notPassedPercent(Call& call) {
    constexpr double wavesPerHalving = 60, eliteHeadStart = 12, fewest = 12, most = 99;
    const bool isElite = call["type"] == StageRecord::ELITE;
    const Row stage = (isElite ? elite : waves).table(call["code"]);
    call.require(bool(stage));
    const double position = stage.id() - WarState::FIRST_STAGE_CODE;
    // One elite stage weighs as much as WAVE_NUM_MAX waves, and the head start already puts the
    // first one 12 such steps deep.
    const double depth = isElite ? (position + eliteHeadStart) * WarState::WAVE_NUM_MAX : position;
    // Depth 0 gives 99 - 87 = 12, and depth 60 gives 99 - 43.5 = 55.5, rounded to 56. Greater
    // depths approach 99 without passing it.
    call.reply.set("percent", Int(std::lround(most - (most - fewest) * std::exp2(-depth / wavesPerHalving))));
}

const Feature feature{"CampaignStages",
                      {{"War_InstanceStart", settleWave},
                       {"War_DungeonStart", settleElite},
                       {"War_InstanceReset", [](Call& call) { reset(call, waves); }},
                       {"War_DungeonReset", [](Call& call) { reset(call, elite); }},
                       {"War_GetNoPassPercent", notPassedPercent}}};

} // namespace
} // namespace sortie::sandbox
