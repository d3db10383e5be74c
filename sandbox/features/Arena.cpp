/*
 * Runs the arena for one player against generated rivals whose order is fixed. The only thing that
 * moves is the player's position, kept in the hidden arena record, and holderOf derives from it
 * who stands on each rank. A fight enters through fightBegin, which turns the rival into a rank
 * and passes it to challenge or sweep. Both pay through settle, and a won challenge may also move
 * the player with climbTo. Income by the hour depends on the position, so it must be booked before
 * the position changes.
 */
#include "sandbox/features/Arena.h"
#include "app/controller/ArenaController.h"
#include "app/data/ArenaData.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Playbacks.h"
#include "sandbox/features/Player.h"
#include "sandbox/features/Purchase.h"
#include "sandbox/features/Pushes.h"
#include "sandbox/features/RewardCards.h"

#include <algorithm>

// The arena's ladder. The generated players keep their order, and the player stands somewhere among them.
namespace sortie::sandbox {
namespace {

using Arena::holderOf, Arena::position;

/// A newcomer stands below all generated players.
constexpr Int startingPosition = Server::rivalCount + 1;
// The best position must not be worse than the present one, since climbTo pays only for places
// above the best.
constexpr Int veteranPosition = 96;
constexpr Int veteranBestPosition = 90;
constexpr Int rowsAbove = 6, rowsBelow = 2, topListLength = 20, mostSweeps = 5;
constexpr std::size_t recordsKept = 10;
constexpr Int energyPerFight = 2, goldPerLevel = 40, expPerFight = 4, coinsPerWin = 20, exploitPerWin = 10;
constexpr Int diamondsPerPlace = 2, coinsPerPlace = 10;
constexpr Int msPerHour = 3'600'000;

Value brief(const Value& player) {
    Value fields;
    for (const char* field : {"uid", "name", "lv", "vipLv", "image", "frame", "force"})
        fields.set(field, player[field]);
    return fields;
}

// ---- Income

/// Books the whole hours that have passed at the present rank.
void accrueIncome(Call& call) {
    // Only whole hours count. The lower bound of 0 keeps a timestamp that lies ahead of the
    // present time from taking coins away.
    const Int hours = std::max<Int>(0, (call.now - call.player["lastGetPositionGiftTime"].toInt()) / msPerHour);
    call.player.add("accumulateArenaCoin", hours * ArenaController::getRewardPerHourByRankNum(position(call)));
    // Moves the time on by the booked hours and not to the present, so the rest is kept: after 2
    // hours 30 minutes, 2 hours are booked and 30 minutes count towards the next.
    call.player.add("lastGetPositionGiftTime", hours * msPerHour);
}

void collectIncome(Call& call) {
    // Brings the sum up to date first, so the hours since the last booking are part of the payout.
    accrueIncome(call);
    const Int coins = call.player["accumulateArenaCoin"].toInt();
    call.player.set("accumulateArenaCoin", 0);
    give(call, {ATTR_CODE::ARENA_COIN, TOOL_TYPE::ATTR, coins});
    call.reply.set("currentGet", coins);
}

void exchange(Call& call) {
    const Int neededRank = sellFromStore(call, STORE_TYPE::JJSD)["limitOthers"].toInt();
    // Compares the best rank ever reached, not the present one. Lower is better: a best of 90
    // passes a limit of 100 but not one of 50, and 0 means that no rank is needed.
    call.require(neededRank == 0 || call.player["topPosition"].toInt() <= neededRank, conditionNotMet);
}

// ---- Lists

void getInfo(Call& call) {
    accrueIncome(call);
    const Int own = position(call);
    // The window is cut off at both ends of the ladder and includes the player. At rank 96 it
    // shows 90 to 98, at rank 1 only 1 to 3.
    for (Int rank = std::max<Int>(1, own - rowsAbove); rank <= std::min(startingPosition, own + rowsBelow); ++rank) {
        const Value& player = holderOf(call, rank);
        call.reply.edit("fighterList").push(brief(player).merge({{"tid", rank}, {"planes", player["planes"]}}));
    }
    call.reply.merge({{"currentPos", own},
                      {"topPosition", call.player["topPosition"]},
                      {"rewardNum", call.player["accumulateArenaCoin"]}});
}

void getRankList(Call& call) {
    for (Int rank = 1; rank <= topListLength; ++rank)
        call.reply.edit("rankList").push(brief(holderOf(call, rank)).set("tid", rank));
}

void getRecords(Call& call) {
    call.require(call["type"] == BATTLE_REPORT_TYEP::ARENA);
    Value records = Value::list();
    // Takes each record by value because process is erased from it. The list goes out without the
    // course of the fights, and playBack fetches that for a single code.
    for (Value record : call.hidden["arena"]["records"]) {
        record.erase("process");
        records.push(record);
    }
    call.reply.set("arenaFightRecords", records);
}

void playBack(Call& call) {
    for (const Value& record : call.hidden["arena"]["records"])
        if (record["code"] == call["code"]) call.reply.set("process", record["process"]);
    // The player's own records come first. Only when none has the code is it looked up among the
    // other playbacks.
    if (!call.reply.has("process")) call.reply.set("process", findPlayback(call, call["code"]));
    call.require(call.reply["process"].isPresent());
}

// ---- Fights

/// Pays for one fight and hands out what it brings.
Value settle(Call& call, bool isWon) {
    // The energy is spent and the fight counted whether it is won or lost. Only a win goes on to
    // the payments below.
    spendCurrency(call, ATTR_CODE::SPY, energyPerFight);
    call.happened(Event::arenaFight);
    if (!isWon) return {{"gotGold", 0}, {"gotExp", 0}};
    call.happened(Event::arenaWin);
    // Level 30 gives 1200. The level is read before gainExp, so a level gained through this fight
    // cannot raise its gold.
    const Int gold = call.player["lv"].toInt() * goldPerLevel;
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, gold});
    give(call, {ATTR_CODE::ARENA_COIN, TOOL_TYPE::ATTR, coinsPerWin});
    give(call, {ATTR_CODE::EXPLOIT, TOOL_TYPE::ATTR, exploitPerWin});
    gainExp(call, expPerFight);
    return {{"gotGold", gold}, {"gotExp", expPerFight}, {"gotArenaCoin", coinsPerWin}, {"gotExploit", exploitPerWin}};
}

// Expects a rank better than the present one. The rivals in between need no update: each slips
// down one place because holderOf works from the new position.
void climbTo(Call& call, Int rank) {
    // Must come before the new position is set, or the hours spent at the old rank would be paid
    // at the rate of the new one.
    accrueIncome(call);
    call.hidden.edit("arena").set("position", rank);
    call.reply.set("isUp", 1);
    // Stands before the check of the best rank, so it is announced again whenever the player
    // regains first place.
    if (rank == 1)
        Pushes::marquee(call, Pushes::Marquee::arenaFirst, call.account.uid, Value::list({call.player["name"]}));
    // Each place is paid once. With a best of 90, a climb to 85 pays 5 places, which is 10
    // diamonds and 50 coins. A climb from 96 to 92 gives -2 and ends here.
    const Int places = call.player["topPosition"].toInt() - rank;
    if (places <= 0) return;
    call.player.set("topPosition", rank);
    give(call, {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, places * diamondsPerPlace});
    give(call, {ATTR_CODE::ARENA_COIN, TOOL_TYPE::ATTR, places * coinsPerPlace});
    // The totals are read after both payments and so include them.
    call.reply.merge({{"topPosition", rank},
                      {"gotDiamond", places * diamondsPerPlace},
                      {"extraArenaCoin", places * coinsPerPlace},
                      {"totaldDiamond", call.player["diamond"]},
                      {"totalArenaCoin", call.player["arenaCoin"]}});
}

void keepRecord(Call& call, const Value& record) {
    Value records = Value::list();
    // The new record goes in first, so the list runs from newest to oldest and the oldest drops
    // out once ten are held.
    records.push(record);
    for (const Value& older : call.hidden["arena"]["records"])
        if (records.size() < recordsKept) records.push(older);
    call.hidden.edit("arena").set("records", records);
}

void challenge(Call& call, Int rank) {
    // Looked up before the climb. Afterwards the same rank would belong to the player himself.
    const Value& rival = holderOf(call, rank);
    const battle::Report report = Fights::resolve(call, Fights::between(call.player, rival));
    const bool isWon = report.result == 1;
    // Negative means upwards: a win from 50 against 45 gives -5. A win against a lower rank is
    // capped at 0 and moves nobody. It must be worked out before climbTo changes the position.
    const Int rankChange = isWon ? std::min<Int>(0, rank - position(call)) : 0;
    const Value outcome{{"isWin", isWon ? 1 : 0}, {"process", report.toValue()}};
    call.reply.merge(settle(call, isWon)).merge(outcome);
    if (isWon) {
        call.player.set("guideArenaWin", 1);
        offerRewardCards(call);
    }
    if (rankChange < 0) climbTo(call, rank);
    // Kept for defeats too. The new code is what playBack later finds the fight by.
    keepRecord(call, brief(rival).merge(outcome).merge(
                         {{"time", call.now}, {"rankChange", rankChange}, {"code", call.newId()}}));
}

void sweep(Call& call, Int rank) {
    const Int times = call["times"].toInt();
    // Only rivals who stand below the player can be swept, so no battle is needed and the position
    // stays as it is.
    call.require(rank > position(call) && times >= 1 && times <= mostSweeps);
    for (Int done = 0; done < times; ++done) {
        const Goods prize = drawRewardCard(call);
        give(call, prize);
        // Every sweep counts as a won fight with its full cost and pay: five sweeps spend 10
        // energy. Each one adds its own entry to the list.
        call.reply.edit("rewordList")
            .push(settle(call, true)
                      .merge({{"arenaCoin", coinsPerWin}, {"exploit", exploitPerWin}, {"openItem", prize.toValue()}}));
    }
}

void fightBegin(Call& call) {
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(Unlock::isPVP.row)["lv"].toInt(), levelTooLow);
    const std::optional<Int> index = Rivals::indexOf(call["fid"].toText());
    call.require(index.has_value());
    // The reverse of holderOf. Rivals above the player stand at index + 1, those below one further
    // down, as the player takes a place himself. At position 96, index 94 is rank 95 and index 95
    // is rank 97.
    const Int rank = *index + 1 < position(call) ? *index + 1 : *index + 2;
    // Level and experience must be noted before the fight, since a win adds experience.
    call.reply.merge({{"oldLv", call.player["lv"]}, {"oldExp", call.player["exp"]}});
    (call["type"] == ArenaState::FIGHT_SWEEP ? sweep : challenge)(call, rank);
    // A revenge is fought as a normal challenge and differs only in what follows.
    if (call["type"] != ArenaState::FIGHT_REVENGE) return;
    call.reply.set("revenge", 1);
    // A taunt that has been avenged leaves the mailbox.
    if (call.reply["isWin"].toInt() == 1 && removeMail(call, call["mailId"]))
        call.reply.set("deleteId", call["mailId"]);
}

// ---- Roles

void create(Call& call) {
    // The income clock starts now, so a new player has no hours to collect.
    call.player.merge({{"arenaCoin", 0},
                       {"topPosition", startingPosition},
                       {"lastGetPositionGiftTime", call.now},
                       {"accumulateArenaCoin", 0},
                       {"guideArenaWin", 0}});
    call.hidden.set("arena", {{"position", startingPosition}, {"taunts", Value::map()}});
}

void makeVeteran(Call& call) {
    call.player.merge({{"topPosition", veteranBestPosition}, {"guideArenaWin", 1}});
    // Changes the position alone and leaves the taunts in the record that create made.
    call.hidden.edit("arena").set("position", veteranPosition);
}

void addStanding(Call& call) {
    const Value& arena = call.hidden["arena"];
    call.reply.merge({{"myRank", arena["position"]}, {"arenaMessage", arena["taunts"]}});
}

// War_GetBattleReport is served here too although its name does not belong to the arena, which is
// why getRecords insists on the arena's report type.
const Feature feature{"Arena",
                      {
                          {"Arena_GetInfo", getInfo},
                          {"Arena_GetRankList", getRankList},
                          {"Arena_FightBegin", fightBegin},
                          {"Arena_PlayBack", playBack},
                          {"Arena_Reward", collectIncome},
                          {"Arena_StoreExchange", exchange},
                          {"War_GetBattleReport", getRecords},
                      },
                      {.create = create, .veteran = makeVeteran, .login = addStanding}};

} // namespace

Int Arena::position(const Call& call) {
    return call.hidden["arena"]["position"].toInt();
}

// The ladder has one place more than there are rivals. Ranks above the player map to index rank -
// 1, those below to rank - 2: at position 96, rank 95 is rival 94 and rank 97 is rival 95. The
// rank must lie between 1 and startingPosition.
const Value& Arena::holderOf(Call& call, Int rank) {
    if (rank == position(call)) return call.player;
    return call.server.rival(rank < position(call) ? rank - 1 : rank - 2);
}

} // namespace sortie::sandbox
