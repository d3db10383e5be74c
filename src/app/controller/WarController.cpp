/*
 * Keeps the campaign's counters in `WarData` in step with the server and answers small questions
 * from them. `mapCampaign` fills them at login and renews the daily ones on a refresh; between
 * replies the update functions change single codes. The rest limits sweeps by oil and fights left,
 * decides whether a dialogue plays before the caller's next step, and holds switches and image
 * paths for the campaign's screens.
 */
#include "app/controller/WarController.h"

#include "app/controller/ErrorController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Dialogs.h"

#include <algorithm>

namespace sortie::WarController {
namespace {

// Kept apart from the login fields because a refresh brings these four counts anew, while stars,
// progress and claimed gifts stay as they are.
void mapDailyCounts(const Value& player) {
    WarData.instanceTimes = CodeCounts::from(player["instanceTimes"]);
    WarData.instanceResetTimes = CodeCounts::from(player["instanceResetTimes"]);
    WarData.dungeonTimes = CodeCounts::from(player["dungeonTimes"]);
    WarData.dungeonResetTimes = CodeCounts::from(player["dungeonResetTimes"]);
}

void mapCampaign(const LoginReply& login) {
    const Value& player = login.player;
    mapDailyCounts(player);
    if (login.isRefresh) return;
    WarData.highestInstanceCode = player["highestInstanceCode"].toInt();
    WarData.instanceStars = CodeCounts::from(player["instanceStars"]);
    WarData.instanceTalkTimes = CodeCounts::from(player["instanceTalkTimes"]);
    WarData.instanceStarVipGifts = CodeCounts::from(player["instanceStarVipGifts"]);
    WarData.instanceStarNormalGifts = CodeCounts::from(player["instanceStarNormalGifts"]);
    WarData.instancePassGifts = CodeCounts::from(player["instancePassGifts"]);
    WarData.highestDungeonCode = player["highestDungeonCode"].toInt();
    WarData.dungeonStars = CodeCounts::from(player["dungeonStars"]);
    WarData.warAutoFight = player["autoFight"];
    // Empties the records of an earlier login before the format functions below set up the
    // campaign for this one.
    WarData.normalData.clear();
    // Reads the level and experience from `PlayerData`, so this step has to run after the one that
    // maps the player's amounts.
    updatePlayerCurExpPercent();
    formatChapterUnlock();
    formatEliteData();
    formatNormalData();
}
const LoginStep step{LoginOrder::campaign, mapCampaign};

// `warAutoFight` holds the server's value and `autoFight` the switch for the fight at hand. The
// end of an auto fight stores the first and turns off the second.
const AutoFightEndHook autoFightEnd{[](const Value& serverValue) {
    WarData.warAutoFight = serverValue;
    setAutoFight(false);
}};

// An absent value differs from 0: absent leaves the count alone, while 0 is written.
void update(CodeCounts& counts, Int code, std::optional<Int> value) {
    if (value) counts.set(code, *value);
}

/// The dialogue that the wave still owes the player, or 0.
Int dueDialogue(Int waveCode, Int method) {
    // Method 3 may show its dialogue twice. With one showing counted, it is still due for method 3
    // but no longer for the others.
    const Int showings = method == WarData.TALK_OPEN_METHOD_3 ? 2 : 1;
    if (getInstanceTalkTimesByCode(waveCode) >= showings) return 0;
    return SQL::getInstanceWave(waveCode)["dialogue"].toInt();
}

} // namespace

Int getInstanceFightTimesByCode(Int code) {
    return WarData.instanceTimes[code];
}

Int getDungeonFightTimesByCode(Int code) {
    return WarData.dungeonTimes[code];
}

Int getInstanceStarByCode(Int code) {
    return WarData.instanceStars[code];
}

Int getDungeonStarByCode(Int code) {
    return WarData.dungeonStars[code];
}

Int getInstanceTalkTimesByCode(Int code) {
    return WarData.instanceTalkTimes[code];
}

Int getInstanceResetTimesByCode(Int code) {
    return WarData.instanceResetTimes[code];
}

Int getDungeonResetTimesByCode(Int code) {
    return WarData.dungeonResetTimes[code];
}

void updateInstanceFightTimes(Int code, std::optional<Int> times) {
    update(WarData.instanceTimes, code, times);
}

void updateDungeonFightTimes(Int code, std::optional<Int> times) {
    update(WarData.dungeonTimes, code, times);
}

void updateInstanceTalkTimes(Int code, std::optional<Int> times) {
    update(WarData.instanceTalkTimes, code, times);
}

void updateInstanceResetTimes(Int code, std::optional<Int> times) {
    update(WarData.instanceResetTimes, code, times);
}

void updateDungeonResetTimes(Int code, std::optional<Int> times) {
    update(WarData.dungeonResetTimes, code, times);
}

// Stars are kept twice, in the counter by code and in the section records, so both are updated
// together. Changing one alone would let the map and the counters disagree.
void updateWarInstanceStars(Int code, std::optional<Int> stars) {
    update(WarData.instanceStars, code, stars);
    updateNormalDataStars(code, stars);
}

// The elite stages' stars are likewise held in `dungeonStars` and in the elite records.
void updateWarEliteStars(Int code, std::optional<Int> stars) {
    update(WarData.dungeonStars, code, stars);
    updateEliteDataStars(code, stars);
}

// Neither rounded nor capped: 150 of 400 gives 37.5. A level without a positive requirement gives
// 0 instead of a division by zero.
void updatePlayerCurExpPercent() {
    const double needed = SQL::getLevel(PlayerData.lv)["exp"].toDouble();
    WarData.playerCurExpPercent = needed > 0 ? static_cast<double>(PlayerData.exp) / needed * 100 : 0;
}

// The same limit as for elite stages, capped further by the most sweeps allowed in one round.
Int getNormalSweepTimes(Int oilCost, Int leftTimes) {
    return std::min(getEliteSweepTimes(oilCost, leftTimes), WarData.INSTANCE_ROUND_SWEEP_MAX);
}

// With 50 oil, a cost of 12 and 6 fights left, the answer is 4; with 3 left it is 3. A cost of 0
// or less leaves the fights as the one limit, which also avoids dividing by zero, and negative oil
// counts as none.
Int getEliteSweepTimes(Int oilCost, Int leftTimes) {
    return oilCost > 0 ? std::min(std::max<Int>(PlayerData.oil, 0) / oilCost, leftTimes) : leftTimes;
}

// The callback goes to exactly one of the three branches, so the caller's flow always has a way
// on. A code given by the caller skips the count of earlier showings, but its row must still name
// this method in `open`. When a battle method comes without a layer, nothing plays and the
// callback runs at once.
void checkDialogue(Callback callback, Int dialogueCode, Int waveCode, Int method, Node* layer) {
    const Row line = SQL::getDialogue(dialogueCode != 0 ? dialogueCode : dueDialogue(waveCode, method));
    const bool isDue = line && line["open"] == method;
    if (isDue && method == WarData.TALK_OPEN_METHOD_1)
        Dialogs::showDialog("Dialogue", {.param = {{"code", line.id()}}, .callback = std::move(callback)});
    else if (isDue && layer)
        Seams::resetDialogueInBattle(line.id(), std::move(callback), *layer);
    else
        callback();
}

// Changes the local switch alone; the server's value in `warAutoFight` stays.
void setAutoFight(bool isOn) {
    WarData.autoFight = isOn;
}

void showSpecialErrorTips(Int code) {
    if (code == WarData.WAR_LACK_OIL) Dialogs::showDialog("BuyOil", {.param = "BUYOIL"});
}

std::string getStarImg(std::string_view kind, Int lit) {
    return Asset::getStarImg(kind, lit);
}

// The name comes without folder or extension: "a" gives "map/a.jpg".
std::string getChapterSectionImg(std::string_view name) {
    return "map/" + std::string(name) + ".jpg";
}

void setMapType(Int mapType) {
    WarData.curMapType = mapType;
}

void clearReport() {
    WarData.warReport.reset();
}

void countDialogueTap() {
    ++WarData.CLICKSCREEN_TIMES;
}

} // namespace sortie::WarController
