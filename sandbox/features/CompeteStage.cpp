/*
 * Runs a daily tournament out of one shared record in the world, with no timer: each request first
 * brings that record up to date. A new day replaces the slots, players then fight for them within
 * a fixed hour, and the first request after the betting hour begins draws the finalists and fights
 * the whole bracket. Results are stored at once, but the day's report hides them until the bracket
 * hour. Rewards are mailed once a day to each player, at login or when they ask for the report.
 * Titles and streaks live in the same record and outlast the day.
 */
#include "app/data/CompeteStageData.h"
#include "app/data/NoticeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Playbacks.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

// The evening tournament. All roles share one day's groups, finalists and bracket; generated players hold many slots
// before anyone comes.
namespace sortie::sandbox {
namespace {

constexpr Int groupCount = CompeteStageState::GROUP_COUNT, groupSize = CompeteStageState::GROUP_SIZE;
// Minutes since local midnight: slots are fought for from 19:00 until 20:00, bets run from 20:15
// until 20:45, and the bracket shows from then on. Each start is inclusive and each end exclusive.
constexpr int fightsFrom = 19 * 60, closedFrom = 20 * 60, bettingFrom = 20 * 60 + 15, bracketFrom = 20 * 60 + 45;
/// One slot in so many starts the day held by a generated player.
constexpr Int heldByRivalsOneIn = 3;
constexpr std::size_t logsKept = 20;
/// What a finalist's rank reads until the bracket is shown: all are still in.
constexpr Int quarterFinalRank = 8;
// The ranks 1, 2, 4, 8 and 64 and the bet's 888 double as ids of rows in the tournament reward
// table, so a changed number here needs a matching row there.
constexpr Int rankOfSlotHolder = 64, rewardOfWinningBet = 888, mailOfReward = 22;

// 20:15 gives 20 * 60 + 15 = 1215, which compares directly with the hours above.
int minuteOfDay(Int now) {
    const DateTime local = Time::local(now);
    return local.hour * 60 + local.minute;
}

// The one shape of a held slot, for generated and real players alike. It copies the force at this
// moment, so later growth of the player does not change the slot.
Value slotOf(const Value& player, Int groupId, Int index) {
    return {{"groupId", groupId},   {"index", index},         {"force", player["force"]},
            {"uid", player["uid"]}, {"name", player["name"]}, {"image", player["image"]}};
}

/// What a slot shows of the generated player who holds it.
Value holderOf(const Value& player) {
    // These are the fields that slotOf reads from a player, so a field added there is needed here
    // too.
    return {{"force", player["force"]}, {"uid", player["uid"]}, {"name", player["name"]}, {"image", player["image"]}};
}

// A force of 0 is the mark of a free slot: the fights and the draw of finalists both test for a
// force above 0.
Value emptySlot(Int groupId, Int index) {
    return {{"groupId", groupId}, {"index", index}, {"force", 0}};
}

/// The day's tournament, begun afresh on a new day.
Value& today(Call& call) {
    // The reference leads into the shared world, so what callers change through it is seen by all
    // roles.
    Value& day = call.world.edit("competeStage");
    const Int number = Time::dayNumber(call.now);
    if (day["day"].toInt() == number) return day;
    // Only these four outlast the day. The finalists are left out on purpose of the new record:
    // their absence is what lets settleDay run again.
    Value kept{{"titles", day["titles"]},
               {"streaks", day["streaks"]},
               {"bestStreaks", day["bestStreaks"]},
               {"champion", day["champion"]}};
    day = kept.merge({{"day", number}, {"slots", Value::list()}});
    Value& slots = day.edit("slots");
    // Drawn from the day alone, so that who holds a slot never shifts the dice of the player's own fights.
    Random draw(static_cast<std::uint64_t>(number));
    for (Int groupId = 1; groupId <= groupCount; ++groupId)
        for (Int index = 1; index <= groupSize; ++index) {
            // The rival's number follows from the slot's place, starting at 0 for group 1, index
            // 1, so no two slots ask for the same number.
            const Int rival = (groupId - 1) * groupSize + index - 1;
            slots.push(draw.between(1, heldByRivalsOneIn) == 1
                           ? slotOf(Rivals::listed(call.server, "tournament", rival, holderOf), groupId, index)
                           : emptySlot(groupId, index));
        }
    return day;
}

// Groups and indexes count from 1 and so do the positions of the flat list: group 1, index 1 is
// position 1. The caller must have checked both ranges.
Value& slotAt(Value& day, Int groupId, Int index) {
    return day.edit("slots").edit((groupId - 1) * groupSize + index);
}

// The caller's own uid gives the player of this call; any other is looked up among the players of
// the same server. The result may be absent, so a uid from a request needs a check.
const Value& playerOf(Call& call, const Value& uid) {
    if (uid.toText() == call.player["uid"].toText()) return call.player;
    return call.server.findPlayer(uid.toText(), call.account.sid);
}

// ---- The knockout

/// The strongest holder of each group goes through, to the place of the group's number.
Value finalistsOf(const Value& slots) {
    Value finalists = Value::list();
    for (Int groupId = 1; groupId <= groupCount; ++groupId) {
        // On equal force the lower index wins. A group without a holder sends nobody, so the list
        // can be shorter than the number of groups, and a finalist's place can differ from their
        // position in the list.
        const Value* best = nullptr;
        for (Int index = 1; index <= groupSize; ++index) {
            const Value& slot = slots[(groupId - 1) * groupSize + index];
            if (slot["force"].toInt() > 0 && (!best || slot["force"].toInt() > (*best)["force"].toInt())) best = &slot;
        }
        if (best) finalists.push({{"uid", (*best)["uid"]}, {"place", groupId}, {"rank", 8}, {"logs", Value::list()}});
    }
    return finalists;
}

// Plays one round among the finalists whose rank is still at most roundRank. A winner's rank is
// halved and a loser keeps theirs, so the final rank tells how far someone came: 8, 4, 2 or 1.
void playRound(Call& call, Value& finalists, Int roundRank) {
    // Pairs meet in place order among those still in: 1-2, 3-4 ... of the survivors' bracket positions.
    std::vector<Value*> alive;
    // The pointers lead into the finalists' list, which must not grow or shrink while the round is
    // played.
    for (Int position = 1; position <= Int(finalists.size()); ++position)
        if (finalists[position]["rank"].toInt() <= roundRank) alive.push_back(&finalists.edit(position));
    // The width of a bracket section in places. In round 8 it is 2, so places 3 and 4 both give
    // section 1 and meet; in round 4 it is 4, so the winners from places 1 to 4 meet in section 0.
    const Int slotSize = 16 / roundRank;
    for (std::size_t first = 0; first < alive.size(); ++first) {
        Value& a = *alive[first];
        const Int bracketSlot = (a["place"].toInt() - 1) / slotSize;
        for (std::size_t second = first + 1; second < alive.size(); ++second) {
            Value& b = *alive[second];
            if ((b["place"].toInt() - 1) / slotSize != bracketSlot) continue;
            // The finalist earlier in the list is the first side, and result 1 means that this
            // side won. Both logs get the same process, each with the other's uid.
            const battle::Report report =
                Fights::resolve(call, Fights::between(playerOf(call, a["uid"]), playerOf(call, b["uid"])));
            const Value process = report.toValue();
            a.edit("logs").push(Json::encode({{"uid", b["uid"]}, {"process", process}}));
            b.edit("logs").push(Json::encode({{"uid", a["uid"]}, {"process", process}}));
            (report.result == 1 ? a : b).set("rank", roundRank / 2);
        }
        // Without an opponent a finalist goes on by itself.
        if (a["rank"].toInt() == roundRank) {
            // A rank that is still roundRank means either a lost fight or no opponent. Looking for
            // anyone else in the section tells the two apart, so that a loser does not go through.
            bool isPaired = false;
            for (const Value* other : alive)
                isPaired |= other != &a && ((*other)["place"].toInt() - 1) / slotSize == bracketSlot;
            if (!isPaired) a.set("rank", roundRank / 2);
        }
    }
}

/// The finalists are drawn when the groups close, and the bracket is fought at once; it is shown from its hour.
void settleDay(Call& call, Value& day) {
    // The stored finalists mark the day as settled. Without this test each request would fight the
    // bracket again and count another title.
    if (day.has("finalists") || minuteOfDay(call.now) < bettingFrom) return;
    Value finalists = finalistsOf(day["slots"]);
    // The rounds must run in this order, because each one picks its fighters by the ranks that the
    // one before it left.
    for (const Int roundRank : {8, 4, 2}) playRound(call, finalists, roundRank);
    for (const Value& finalist : finalists)
        if (finalist["rank"].toInt() == 1) {
            const std::string uid = finalist["uid"].toText();
            day.edit("titles").add(uid, 1);
            // The new count comes back from add: a third win in a row makes the streak 3 and lifts
            // a best of 2 to 3, while a best of 5 stays.
            const Int streak = day.edit("streaks").add(uid, 1);
            day.edit("bestStreaks").set(uid, std::max(streak, day["bestStreaks"][uid].toInt()));
            // The champion's streak goes on and all others fall to 0. The loop walks its own
            // Value, as it writes to the day's map meanwhile.
            const Value streaks = day["streaks"];
            for (const auto& [holder, count] : streaks.entries())
                if (holder.toText() != uid) day.edit("streaks").set(holder.toText(), 0);
            day.set("champion", uid);
        }
    day.set("finalists", finalists);
}

Value finalistRecord(Call& call, const Value& finalist, bool isShown) {
    const Value& player = playerOf(call, finalist["uid"]);
    Value record = Value::map();
    for (const char* field : {"uid", "image", "lv", "vipLv", "milRank", "name", "force"})
        record.set(std::string("player.") + field, player[field]);
    // Until the bracket hour the record carries no logs and rank 8 for everyone, although the real
    // ones are already stored.
    record.set("player.tournamentLogs", isShown ? finalist["logs"] : Value::list());
    return record.merge(
        {{"rank", isShown ? finalist["rank"].toInt() : quarterFinalRank}, {"place", finalist["place"]}});
}

void payOut(Call& call);

void reportDay(Call& call) {
    // Paying first means that whoever opens the screen after the bracket hour gets their mail with
    // the same request.
    payOut(call);
    Value& day = today(call);
    settleDay(call, day);
    Value players = Value::list();
    const bool isShown = minuteOfDay(call.now) >= bracketFrom;
    for (const Value& finalist : day["finalists"]) players.push(finalistRecord(call, finalist, isShown));
    call.reply.merge({{"players", players}, {"groupInfo", day["slots"]}});
}

/// Once the bracket has been fought, every holder of a slot gets a reward by how far they came.
void payOut(Call& call) {
    // This also runs as the login hook, where there may be no player yet.
    if (!call.player.isPresent()) return;
    Value& day = today(call);
    settleDay(call, day);
    Value& mine = call.hidden.edit("competeStage");
    // The day's number is kept with the player as the receipt. It is set before anything is
    // mailed, and also for players who get nothing, so the rest runs once per player and day.
    if (!day.has("finalists") || minuteOfDay(call.now) < bracketFrom || mine["paidDay"] == day["day"]) return;
    mine.set("paidDay", day["day"]);
    const std::string uid = call.player["uid"].toText();
    // A rank of 0 means no slot and no mail. A finalist also holds a slot, so the finalists are
    // read second and replace the 64: someone who lost in the second round ends with 4.
    Int rank = 0;
    for (const Value& slot : day["slots"])
        if (slot["uid"].toText() == uid) rank = rankOfSlotHolder;
    for (const Value& finalist : day["finalists"])
        if (finalist["uid"].toText() == uid) rank = finalist["rank"].toInt();
    const auto mailReward = [&call](Int id) {
        if (const Row row = SQL::getTournamentReward(id))
            postMail(call, {{"code", mailOfReward},
                            {"loseInfo", std::to_string(row.id())},
                            {"params", Value::list({row["reward"]})}});
    };
    if (rank != 0) mailReward(rank);
    // A bet names a place and not a uid. It pays when the finalist with rank 1 stands at that
    // place, and comes on top of the reward for the player's own rank.
    for (const Value& finalist : day["finalists"])
        if (call.player["isGuessed"].toInt() == 1 && finalist["rank"].toInt() == 1 &&
            finalist["place"].toInt() == call.player["tourGuessId"].toInt()) {
            mailReward(rewardOfWinningBet);
            Pushes::notice(call, call.account, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_COMPETESTAGE_LUCKY,
                           call.account.uid);
        }
}

// ---- The groups

void keepLog(Call& call, const Value& holder, bool isWon, const Value& process) {
    // The newest fight goes first. With 20 logs kept already, the new one and the 19 latest
    // remain.
    Value logs = Value::list();
    logs.push(Json::encode({{"time", call.now},
                            {"isWin", isWon ? 1 : 0},
                            {"name", holder["name"]},
                            {"code", keepPlayback(call, process)},
                            {"image", holder["image"]},
                            {"lv", holder["lv"]},
                            {"uid", holder["uid"]}}));
    for (const Value& older : call.hidden["competeStage"]["logs"])
        if (logs.size() < logsKept) logs.push(older);
    call.hidden.edit("competeStage").set("logs", logs);
}

void fight(Call& call) {
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(Unlock::isCompeteStageGuess.row)["lv"].toInt(),
                 levelTooLow);
    const int minute = minuteOfDay(call.now);
    if (minute < fightsFrom || minute >= closedFrom) call.refuse(CompeteStageState::COMPETESTAGE_OVER_FIGHT_TIME);
    Value& day = today(call);
    const std::string uid = call.player["uid"].toText();
    // Whoever holds a slot cannot fight for another one, but a player who has lost theirs may try
    // again within the hour.
    for (const Value& slot : day["slots"]) call.require(slot["uid"].toText() != uid);
    const Int groupId = call["groupId"].toInt(), index = call["index"].toInt();
    call.require(groupId >= 1 && groupId <= groupCount && index >= 1 && index <= groupSize);
    Value& slot = slotAt(day, groupId, index);
    const bool isHeld = slot["force"].toInt() > 0;
    // The client sends as fuid the holder it saw, or none for a free slot. If the slot has changed
    // hands since, the refusal carries its present state, so nobody fights an opponent they did
    // not choose.
    if (!call["fuid"].isPresent() && isHeld)
        call.refuse(CompeteStageState::COMPETESTAGE_HAS_OCCUPIED, {{"curInfo", slot}});
    if (call["fuid"].isPresent() && call["fuid"].toText() != slot["uid"].toText())
        call.refuse(CompeteStageState::COMPETESTAGE_HAS_CHANGED, {{"curInfo", slot}});

    // A free slot is taken without a fight, so it leaves no log and the reply has no process.
    bool isWon = true;
    if (isHeld) {
        const Value holder = playerOf(call, slot["uid"]);
        const battle::Report report = Fights::resolve(call, Fights::between(call.player, holder));
        isWon = report.result == 1;
        const Value process = report.toValue();
        keepLog(call, holder, isWon, process);
        call.reply.set("process", process);
    }
    // The slot's place goes back only when it was won, which is how the client tells.
    if (isWon) {
        // A player who held the slot hears of losing it, and may come to win it back.
        if (const Account* holder = isHeld ? call.server.role(slot["uid"].toText(), call.account.sid) : nullptr)
            Pushes::notice(call, *holder, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_COMPETESTAGE_DEFEAT,
                           call.account.uid);
        // The slot is a reference into the day, so this hands it over for everyone. It must follow
        // the notice, which still reads the old holder's uid from it.
        slot = slotOf(call.player, groupId, index);
        call.reply.merge({{"groupId", groupId}, {"index", index}});
    }
}

void viewFighter(Call& call) {
    const Value& player = playerOf(call, call["uid"]);
    // The uid comes from the client and may belong to nobody.
    call.require(player.isPresent(), -2001);
    call.reply.merge({{"fighterPlanes", Fights::lineup(player)}, {"fighterHelpPlanes", Value::list()}});
}

void history(Call& call) {
    call.reply.set("myLogs", call.hidden["competeStage"]["logs"].orElse(Value::list()));
}

Value holderRecord(Call& call, const std::string& uid, const Value& day) {
    const Value& player = playerOf(call, Value(uid));
    Value record = Value::map();
    for (const char* field : {"uid", "image", "lv", "vipLv", "milRank", "frame", "name", "guildName"})
        record.set(std::string("player.") + field, player[field]);
    return record.merge({{"player.tourWinningStreak", day["bestStreaks"][uid]},
                         {"player.tourChampionTimes", day["titles"][uid]},
                         {"player.tourStreakRecord", day["streaks"][uid]}});
}

/// The one with the largest count of a map, the first on a tie.
std::string leaderOf(const Value& counts) {
    // Counts of 0 never lead, so a map that is empty or holds only zeros gives an empty uid, and
    // rank then leaves that entry out of the reply.
    std::string leader;
    Int most = 0;
    for (const auto& [uid, count] : counts.entries())
        if (count.toInt() > most) {
            most = count.toInt();
            leader = uid.toText();
        }
    return leader;
}

void rank(Call& call) {
    Value& day = today(call);
    // Settling first lets a tournament that is due count towards the leaders read below.
    settleDay(call, day);
    const std::string streak = leaderOf(day["bestStreaks"]), titles = leaderOf(day["titles"]);
    if (!streak.empty()) call.reply.set("winningStreakPlayer", holderRecord(call, streak, day));
    if (!titles.empty()) call.reply.set("championTimesPlayer", holderRecord(call, titles, day));
    if (day.has("champion")) call.reply.set("championPlayer", holderRecord(call, day["champion"].toText(), day));
}

// One bet a day, on the place of a finalist, and not open to the finalists themselves. A guessId
// of 3 is valid only if group 3 sent someone.
void guess(Call& call) {
    const int minute = minuteOfDay(call.now);
    call.require(minute >= bettingFrom && minute < bracketFrom, CompeteStageState::COMPETESTAGE_OVER_FIGHT_TIME);
    call.require(call.player["isGuessed"].toInt() == 0, alreadyClaimed);
    Value& day = today(call);
    // Within the betting time this makes sure that the finalists exist before the choice is
    // checked against them.
    settleDay(call, day);
    bool isFinalist = false, isChoice = false;
    for (const Value& finalist : day["finalists"]) {
        isFinalist |= finalist["uid"].toText() == call.player["uid"].toText();
        isChoice |= finalist["place"].toInt() == call["guessId"].toInt();
    }
    call.require(isChoice && !isFinalist);
    call.player.merge({{"tourGuessId", call["guessId"].toInt()}, {"isGuessed", 1}});
    call.reply.merge({{"guessId", call["guessId"].toInt()}, {"isGuessed", 1}});
}

// Without this reset on a new day, guess would refuse the player as having bet already.
void forgetBet(Call& call) {
    call.player.merge({{"tourGuessId", 0}, {"isGuessed", 0}});
}

const Feature feature{"CompeteStage",
                      {{"CompeteStage_Info", reportDay},
                       {"CompeteStage_Fight", fight},
                       {"CompeteStage_ViewFighter", viewFighter},
                       {"CompeteStage_History", history},
                       {"CompeteStage_Rank", rank},
                       {"CompeteStage_Guess", guess}},
                      {.newDay = forgetBet, .login = payOut}};

} // namespace
} // namespace sortie::sandbox
