/*
 * Applies the replies about campaign, dungeon, chests and battle reports to the local state.
 * Starting a stage updates stars and progress and reports a besieging enemy, while a reset stores
 * the number of resets and sets the fights back to 0. Campaign and dungeon run side by side with
 * separate counters, but the three chest messages share one callback.
 */
#include "app/controller/ArenaController.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/WarController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/SoldierRankData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

/// Replaces the stage that the raid lesson noted, once the campaign has gone beyond it.
constexpr Int RAID_MARK_PASSED = 99999999;

void GetPlaneCallback(const Value& content) {
    PlaneData.battlePlanes = content["battlePlanes"];
    // Starts from an empty map, so that a slot without a tactic in this reply doesn't keep its
    // former one.
    WarData.battleTactics = Value::map();
    for (const Value& tactic : content["battleTactics"]) {
        // The key is the tactic's `place` and not its position in the list: a first entry with
        // place 3 is stored under 3. One without a place is left out.
        if (const auto slot = tactic["place"].optInt()) WarData.battleTactics.set(*slot, tactic);
    }
}

void advanceCampaign(Int newestOpenWave) {
    WarData.highestInstanceCode = newestOpenWave;
    const Int mark = Record::getRaiderHighestInstanceCode();
    // A mark of 0 stays 0. With a mark of 1005, wave 1005 changes nothing, but 1006 turns the mark
    // into RAID_MARK_PASSED, which lies above that wave, so the same wave doesn't write it again.
    if (mark != 0 && mark < newestOpenWave) Record::setRaiderHighestInstanceCode(RAID_MARK_PASSED);
}

void InstanceStartCallback(const Value& content) {
    SoldierRankData.whiteStars = content["whiteStars"].toInt(SoldierRankData.whiteStars);
    // Runs only if the reply names a wave; a fallback of 0 would set the campaign's progress back.
    if (const auto wave = content["highestInstanceCode"].optInt()) advanceCampaign(*wave);
    if (const auto stars = content["whiteAllStars"].optInt()) PlayerData.player.set("whiteAllStars", *stars);
    // Passed on without a check, so noteFoundEnemy is also called for replies that carry no enemy.
    BesiegeController::noteFoundEnemy(content["besiegeEnemy"]);
}

Value DungeonStartCallback(const Reply& reply) {
    const Value& content = reply.content;
    SoldierRankData.goldenStars = content["goldenStars"].toInt(SoldierRankData.goldenStars);
    // Progress in the dungeon is just stored; the raid mark belongs to the campaign alone.
    WarData.highestDungeonCode = content["highestDungeonCode"].toInt(WarData.highestDungeonCode);
    BesiegeController::noteFoundEnemy(content["besiegeEnemy"]);
    return content;
}

void InstanceResetCallback(const Value& content) {
    const Int code = content["code"].toInt();
    // The fights go back to 0 only together with a new number of resets, so a reply without one
    // changes neither counter.
    if (const auto resets = content["resetTimes"].optInt()) {
        WarController::updateInstanceResetTimes(code, resets);
        WarController::updateInstanceFightTimes(code, 0);
    }
}

void DungeonResetCallback(const Value& content) {
    const Int code = content["code"].toInt();
    // Follows the same rule as InstanceResetCallback, on the dungeon's counters.
    if (const auto resets = content["resetTimes"].optInt()) {
        WarController::updateDungeonResetTimes(code, resets);
        WarController::updateDungeonFightTimes(code, 0);
    }
}

/// Each of the three gift replies carries, whole, the maps that it has changed.
Value storeClaimedChests(const Reply& reply) {
    // A field that holds no container leaves its map alone: a reply with just `instancePassGifts`
    // doesn't empty the two star maps.
    const auto store = [&reply](CodeCounts& claimed, std::string_view field) {
        if (reply.content[field].isContainer()) claimed = CodeCounts::from(reply.content[field]);
    };
    store(WarData.instancePassGifts, "instancePassGifts");
    store(WarData.instanceStarNormalGifts, "instanceStarNormalGifts");
    store(WarData.instanceStarVipGifts, "instanceStarVipGifts");
    return reply.content;
}

Value GetBattleReportCallback(const Reply& reply) {
    ArenaController::setArenaFightRecords(reply.content["arenaFightRecords"]);
    return reply.content;
}

void GetNoPassPercentCallback(const Value& content) {
    // Stored as an optional, so that a missing percentage isn't mistaken for a real 0.
    WarData.curPercent = content["percent"].optDouble();
}

const MessageModule WarProtocol{
    "War",
    {
        {.method = "GetPlane", .reply = onSuccess(GetPlaneCallback), .onlyReads = true},
        {.method = "InstanceStart", .reply = onSuccess(InstanceStartCallback)},
        {.method = "DungeonStart", .reply = DungeonStartCallback},
        {.method = "InstanceReset", .reply = onSuccess(InstanceResetCallback)},
        {.method = "DungeonReset", .reply = onSuccess(DungeonResetCallback)},
        {.method = "InstanceStarGiftGet", .reply = storeClaimedChests},
        {.method = "InstancePassGiftGet", .reply = storeClaimedChests},
        {.method = "InstanceAllGiftGet", .reply = storeClaimedChests},
        {.method = "BuyTacticTimes"},
        {.method = "GetBattleReport", .reply = GetBattleReportCallback, .onlyReads = true},
        {.method = "GetNoPassPercent", .reply = onSuccess(GetNoPassPercentCallback), .onlyReads = true},
    }};

} // namespace
} // namespace sortie
