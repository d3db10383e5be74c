/*
 * Splits the world war replies into groups of fields, with a small store function for each group,
 * and builds the larger callbacks from the groups that their replies carry. Everything ends up in
 * `ArenaWorldWarData`. Call a store function only for a reply that holds its fields, since most of
 * them have no fallback.
 */
#include "app/data/ArenaWorldWarData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

void storeEnemies(const Value& content) {
    ArenaWorldWarData.enemyList = readRecords<WorldWarEnemy>(content["enemyList"]);
}

// Without a fallback, a missing count would be read as 0. `fightCallback` leaves this function
// out, so the refresh count and price survive a fight.
void storeRefreshes(const Value& content) {
    ArenaWorldWarData.refreshTimes = content["refreshTimes"].toInt();
    ArenaWorldWarData.useDiamond = content["useDiamond"].toInt();
}

void storeStanding(const Value& content) {
    ArenaWorldWarData.rankScore = content["myScore"].toInt();
    ArenaWorldWarData.group = content["group"].toInt();
    ArenaWorldWarData.myGroupRank = content["myGroupRank"].toInt();
}

void storeCoins(const Value& content) {
    // Keeps the present coins when the reply names none, unlike the counts above.
    ArenaWorldWarData.arenaWorldWarCoin = content["arenaWorldWarCoin"].toInt(ArenaWorldWarData.arenaWorldWarCoin);
}

void storeGuesses(const Value& content) {
    ArenaWorldWarData.myGussInfo = content["myGussInfo"];
}

void getInfoCallback(const Value& content) {
    storeEnemies(content);
    storeRefreshes(content);
    storeStanding(content);
    ArenaWorldWarData.headImg = content["headImg"].toText();
}

// The caller's content is const, so the message id is added to a copy, and that copy is what gets
// sent.
Value fight(const Value& content, Int messageId) {
    Value request = content;
    return request.set("messageId", messageId);
}

void fightCallback(const Value& content) {
    storeEnemies(content);
    storeStanding(content);
    storeCoins(content);
}

void refreshCallback(const Value& content) {
    storeEnemies(content);
    storeRefreshes(content);
}

// Does not use `storeStanding`: this callback takes the score alone, and `group` and `myGroupRank`
// keep the values from the last `getInfo` or `fight`.
void getRankCallback(const Value& content) {
    ArenaWorldWarData.rankList = readRecords<WorldWarRank>(content["rankList"]);
    ArenaWorldWarData.rankScore = content["myScore"].toInt();
    ArenaWorldWarData.headImg = content["headImg"].toText();
}

void getGuessListCallback(const Value& content) {
    // The player's own guesses are in place before `formatGuessList` runs on the finalists.
    storeGuesses(content);
    ArenaWorldWarData.guessList =
        ArenaWorldWarData.formatGuessList(readRecords<WorldWarFinalist>(content["guessList"]));
}

const MessageModule ArenaWorldWarProtocol{
    "ArenaWorldWar",
    {
        {.method = "getInfo", .reply = onSuccess(getInfoCallback), .onlyReads = true},
        {.method = "fight", .request = fight, .reply = onSuccess(fightCallback)},
        {.method = "refresh", .reply = onSuccess(refreshCallback)},
        {.method = "getRank", .reply = onSuccess(getRankCallback), .onlyReads = true},
        {.method = "getRecord", .onlyReads = true},
        {.method = "guess", .reply = onSuccess(storeGuesses)},
        {.method = "choosePosition"},
        {.method = "getOtherPlanes", .onlyReads = true},
        {.method = "buy", .reply = onSuccess(storeCoins)},
        {.method = "getGuessList", .reply = onSuccess(getGuessListCallback), .onlyReads = true},
    }};

} // namespace
} // namespace sortie
