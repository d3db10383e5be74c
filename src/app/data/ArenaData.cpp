/*
 * Fills the arena's state from the login reply and turns server records into fighters, fights,
 * ladder answers and worship targets. The login step writes to ArenaData itself, while the from
 * functions return values that the caller has to store.
 */
#include "app/data/ArenaData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

ArenaState ArenaData;
WorshipState WorshipData;

namespace {

void mapArena(const LoginReply& login) {
    ArenaData.arenaCoin = login.player["arenaCoin"].toInt();
    ArenaData.currentPos = login.reply["myRank"].toInt();
    // A refresh ends here: the coin and the current rank have been renewed, while the best rank
    // and the taunts keep what the first login gave.
    if (login.isRefresh) return;
    ArenaData.topPosition = login.player["topPosition"].toInt();
    ArenaData.arenaMessage = login.reply["arenaMessage"];
}

const StateEntry arenaEntry{"ArenaData", ArenaData};
const StateEntry worshipEntry{"WorshipData", WorshipData};
const CurrencyHolder coins{"arenaCoin", ArenaData.arenaCoin};
const LoginStep step{LoginOrder::arena, mapArena};

} // namespace

ArenaFighter ArenaFighter::from(const Value& record) {
    // The player's fields lie beside tid and planes in one record, so PlayerBrief reads that same
    // record and not a nested one.
    return {.player = PlayerBrief::from(record), .tid = record["tid"].toInt(), .planes = record["planes"]};
}

FightRecord FightRecord::from(const Value& record) {
    return {.opponent = PlayerBrief::from(record),
            .time = record["time"].toInt(),
            // 1 is a win and 0 a loss; anything else the server may send is not a win.
            .isWin = record["isWin"].isBool() ? record["isWin"].toBool() : record["isWin"].toInt() == 1,
            .rankChange = record["rankChange"].toInt(),
            .code = record["code"]};
}

// ArenaData is not touched: its own currentPos and topPosition change only if the caller copies
// them over.
ArenaInfo ArenaInfo::from(const Value& content) {
    return {.fighterList = readRecords<ArenaFighter>(content["fighterList"]),
            .currentPos = content["currentPos"].toInt(),
            .topPosition = content["topPosition"].toInt(),
            .rewardNum = content["rewardNum"].toInt()};
}

// The motto is decoded once, here. Decoding it again would spoil a text that holds a literal
// percent code, turning %41 into A.
WorshipTarget WorshipTarget::from(const Value& record) {
    return {.player = PlayerBrief::from(record),
            .tid = record["tid"].toInt(),
            .motto = Codec::urlDecode(record["motto"].toText()),
            .getWorshipTimes = record["player.getWorshipTimes"].toInt(),
            .accumulatedIncome = record["player.accumulatedIncome"].toInt()};
}

} // namespace sortie
