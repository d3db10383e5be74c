/*
 * Answers questions about the world boss from the SQL tables, the server time in PlayerData and
 * the record in WorldBossData. Of these functions, forgetLastHarm is the one that writes to
 * WorldBossData here.
 */
#include "app/controller/WorldBossController.h"

#include "app/controller/UserController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"

namespace sortie::WorldBossController {
namespace {

// Falls back to the row with the highest id, so a count or level past the end of a table keeps
// giving its last row.
Row rowOrLast(const Table& table, Int id) {
    const Row row = table.getDataById(id);
    return row ? row : table.getDataById(table.maxId());
}

} // namespace

Int getWorldBossReward(Int rank) {
    for (const Row band : SQL::getWorldBossReward())
        if (band["top"].toInt() <= rank && rank <= band["low"].toInt()) return band["rewardNum"].toInt();
    return 0;
}

std::map<Int, Value> convertServerDataToLocalData(const Value& map) {
    return UserController::ToArrayIndexNoSerial(map);
}

Row getBossRow(Int lv) {
    return rowOrLast(SQL::getWorldBoss(), lv);
}

Int getPaidFightCost(Int paidFights) {
    // The row is that of the fight about to be bought: after 0 paid fights row 1 gives the price,
    // after 3 row 4.
    return rowOrLast(SQL::getBossBuyTime(), paidFights + 1)["cost"].toInt();
}

Int getLimitSecondsLeft() {
    const WorldBossRecord& boss = WorldBossData.boss;
    const Int end = boss.limitTime + getBossRow(boss.lv)["limitMinute"].toInt() * Time::msPerMinute;
    // Floored, not truncated: 1 ms past the end already gives -1, where plain division would still
    // give 0.
    return floorDiv(end - PlayerData.KAV_SERVER_TIME, Time::msPerSecond);
}

double getRecoverySecondsLeft() {
    const auto elapsed = static_cast<double>(PlayerData.KAV_SERVER_TIME - WorldBossData.lastRecordBossTime);
    return WorldBossState::FIGHT_RECOVERY_TIME - elapsed / Time::msPerSecond;
}

void forgetLastHarm() {
    WorldBossData.lastBossHarm = 0;
}

bool isClosedHour() {
    const Int hour = ServerCalendar::now().hour;
    // The opening hour itself is open and the closing hour itself is already closed.
    return hour < START_TIME::WORLD_BOSS || hour >= ENDED_TIME::WORLD_BOSS;
}

} // namespace sortie::WorldBossController
