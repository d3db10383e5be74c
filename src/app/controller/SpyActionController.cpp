/*
 * Merges login data and later replies into the shared `SpyActionData`, and joins it with the
 * template tables for suspects, rewards and weekly bonuses. Login and the info reply both go
 * through `getSpyActionData`, while the smaller refreshes reuse its helpers for times and stages.
 * Fields that are not sent keep their value, but a stage list that is sent replaces the old one
 * whole.
 */
#include "app/controller/SpyActionController.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::SpyActionController {
namespace {

constexpr Int stingerKindNames = 111346;

// The current value is passed as the fallback, which is what keeps a field that the reply leaves
// out.
void takeIfSent(Int& field, const Value& sent) {
    field = sent.toInt(field);
}

void takeTimes(const Value& spyAction) {
    takeIfSent(SpyActionData.challengeTimes, spyAction["leftTimes"]);
    takeIfSent(SpyActionData.resetTimes, spyAction["resetTimes"]);
}

void takeStages(const Value& spyAction) {
    const Value& stages = spyAction["spyActionState"];
    if (!stages) return;
    // Cleared first, so that stages missing from the new list do not linger, for example after a
    // reset.
    SpyActionData.spyActionState.clear();
    for (const auto& [stage, record] : stages.entries())
        SpyActionData.spyActionState[stage.toInt()] = SpyActionState::Stage::from(record);
}

void closeScreens() {
    for (const char* screen :
         {"SpyActionFight", "SpyActionGuess", "SpyActionStore", "SpyAction", "SpyActionRank", "SpyActionReward"}) {
        Dialogs::closeDialog(screen);
    }
}

void mapSpyAction(const LoginReply& login) {
    SpyActionData.spyActionCoin = login.player["spyActionCoin"].toInt();
    getSpyActionData(login.player["spyAction"]);
    // The bonuses are replaced at login, not merged, so none is left from an earlier login.
    SpyActionData.spyActionStinger.clear();
    for (const auto& [stage, stinger] : login.reply["spyActionStinger"].entries())
        SpyActionData.spyActionStinger[stage.toInt()] = stinger["spyActionType"].toInt();
}

// Nothing here calls `mapSpyAction` directly: this object carries it together with its place in
// the login order.
const LoginStep step{LoginOrder::spyAction, mapSpyAction};

} // namespace

void getInfoData(const Value& content) {
    // The flag is only ever set here; `endAllPass` is what clears it.
    if (isFlagSet(content["isPass"])) SpyActionData.isAllPass = true;
    takeIfSent(SpyActionData.endTime, content["endTime"]);
    takeIfSent(SpyActionData.spyActionCoin, content["spyActionCoin"]);
    takeIfSent(SpyActionData.myRank, content["myRank"]);
    if (content["rankList"]) SpyActionData.rankList = readRecords<ScoreEntry>(content["rankList"]);
    getSpyActionData(content["spyAction"]);
    SpyActionData.getInfoData = {{"spyAction", content["spyAction"]}, {"spyActionCoin", content["spyActionCoin"]}};
}

void getSpyActionData(const Value& spyAction) {
    takeIfSent(SpyActionData.curStage, spyAction["curMap"]);
    takeIfSent(SpyActionData.score, spyAction["score"]);
    takeIfSent(SpyActionData.curTopStage, spyAction["highestCurMap"]);
    takeTimes(spyAction);
    takeStages(spyAction);
    if (spyAction["spyActionRecord"]) SpyActionData.spyActionRecord = spyAction["spyActionRecord"];
    // Has to follow the update of `curTopStage` above. With a current top of 12 and 9 last week
    // the best is 12; if last week's is not sent, the old best takes its place, so an old 15 stays
    // 15.
    SpyActionData.hisTopStage =
        std::max(SpyActionData.curTopStage, spyAction["highestLastWeekMap"].toInt(SpyActionData.hisTopStage));
}

void refreshTimesData(const Value& content) {
    takeTimes(content["spyAction"]);
    takeIfSent(SpyActionData.resetCost, content["resetCost"]);
}

void refreshStageData(const Value& content) {
    takeStages(content["spyAction"]);
}

Int getStageCount() {
    // Takes the stage of the row with the highest id, so the last stage's rows must have the
    // highest ids.
    return SQL::getSpyAction(SQL::getSpyAction().maxId())["map"].toInt();
}

std::vector<Suspect> getRoleTable(Rows stageRows) {
    // The position in the result is the option number, so the order has to be fixed: the third row
    // by id is option 3.
    std::ranges::sort(stageRows, {}, &Row::id);
    std::vector<Suspect> suspects;
    for (const Row row : stageRows) {
        const Row role = SQL::getSpyActionRole(row["roleId"]);
        suspects.push_back(
            {role["name"].toText(), role["photo"], role["dialogue_1"].toText(), role["dialogue_2"].toText()});
    }
    return suspects;
}

Row getOptionResult(Int stage, Int option) {
    for (const Row row : SQL::getSpyActionByMap(stage))
        if (row["option"] == option) return row;
    return {};
}

// Goods of "reward" come before those of "extraReward" when `kind` is "all"; a kind that is
// neither column nor "all" gives an empty list. Empty pieces and the text "nil" stand for no goods
// and are skipped.
std::vector<Goods> getReward(Row row, std::string_view kind) {
    std::vector<Goods> goods;
    for (const std::string_view column : {"reward", "extraReward"}) {
        if (kind != column && kind != "all") continue;
        for (const std::string& triple : Strings::split(row[column].toText(), ";"))
            if (!triple.empty() && triple != "nil") goods.push_back(Goods::from(triple));
    }
    return goods;
}

std::vector<RankBand> getRankReward() {
    return RankBand::readAll(SQL::getSpyActionRankReward());
}

Stinger getSpyStingerInfo(Int stage) {
    const Row row = SQL::getSpyStinger(stage);
    const auto entry = SpyActionData.spyActionStinger.find(stage);
    // A stage without an entry gets kind 0. `find` is used so that asking does not add an entry to
    // the map.
    const Int kind = entry == SpyActionData.spyActionStinger.end() ? 0 : entry->second;
    const std::string kindName = Value::listOf(Strings::split(L(stingerKindNames), ","))[kind].toText();
    // The bonus shows only if the stage has a row and its kind has a name.
    return {.map = stage,
            .spyActionType = kind,
            .scoreValue = row["scoreValue"].toInt(),
            .doubleScoreValue = row["doubleScoreValue"].toInt(),
            .isVisible = row && !kindName.empty(),
            .typeDes = kindName};
}

void showSpecialErrorTips(Int feedback) {
    if (feedback != SpyActionState::NEW_WEEK_BEGAN) return;
    Alerts::showAlert({.alertTitle = L(110179), .alertContent = L(110180), .yesCallback = closeScreens});
}

void endAllPass() {
    SpyActionData.isAllPass = false;
}

} // namespace sortie::SpyActionController
