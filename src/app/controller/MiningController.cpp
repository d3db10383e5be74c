/*
 * Works out what the player's mines hold at this moment and which red dots they light. Stocks are
 * not counted up anywhere: each question rebuilds the sub-mines from the table and the last server
 * state, then derives the stock from the server clock. refreshMineData is the centre of this,
 * since the hint checks go through it and it also creates the hintTbl entries that they read.
 */
#include "app/controller/MiningController.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie {
namespace {

/// The entry of a list with one for each level. A level outside the list counts as the nearest inside.
Int forLevel(const Value& list, Int level) {
    // For "10;20;30", level 2 gives 20, level 0 gives 10 and level 9 gives 30; an empty list gives
    // 0.
    const std::vector<Int> entries = Strings::splitInts(list.toText(), ";");
    return entries.empty() ? 0 : entries[std::clamp<Int>(level, 1, std::ssize(entries)) - 1];
}

// Whole units since the last change are added to the stock saved then, up to the capacity. With cd
// 60000, 5 saved and 150000 ms gone, the stock is 7 and the next unit is 30 seconds away. The cd
// must be above 0, as both divisions use it.
SubMineTimer timerOf(const SubMine& mine) {
    const Int elapsed = PlayerData.KAV_SERVER_TIME - mine.lastChangeTime;
    const Int stock = std::min(mine.inventory, mine.tempReward + floorDiv(elapsed, mine.cd));
    if (stock == mine.inventory) return {stock, 0};
    return {stock, static_cast<double>(mine.cd - floorMod(elapsed, mine.cd)) / Time::msPerSecond};
}

bool isFull(const SubMine& mine) {
    return mine.isUnlocked && timerOf(mine).tempReward == mine.inventory;
}

bool isWorthCollecting(Int type, const SubMine& mine) {
    // False once clearStockHints has run for this place; a part-filled mine then lights nothing,
    // but a full one still does.
    const bool anyStockCounts = MiningData.hintTbl[type][mine.position];
    return isFull(mine) || (anyStockCounts && mine.isUnlocked && timerOf(mine).tempReward > 0);
}

bool isFreeToUnlock(const SubMine& mine) {
    return !mine.isUnlocked && mine.condition == SubMine::Condition::level && PlayerData.lv >= mine.conditionValue;
}

bool holdsForSomeType(bool (*check)(Int type)) {
    return std::ranges::any_of(MiningState::checkTbl, [check](Int type) {
        return MiningData.miningData.byType.contains(type) && check(type);
    });
}

} // namespace

// The condition holds its kind and then its value: "1;20" asks for player level 20. The position
// stays 0 here and is set by refreshMineData. The row is kept because atLevel reads it again.
SubMine SubMine::from(Row row, const SubMineState& state) {
    const Value rewards = Value::listOf(Strings::splitInts(row["rewards"].toText()));
    const Value condition = Value::listOf(Strings::splitInts(row["condition"].toText(), ";"));
    SubMine mine{state};
    mine.name = row["name"].toText();
    mine.subTypepicture = row["subTypepicture"].toText();
    mine.vipLimit = row["vipLimit"].toInt();
    mine.rewardType = rewards[1].toInt();
    mine.rewardCode = rewards[2].toInt();
    mine.condition = static_cast<Condition>(condition[1].toInt());
    mine.conditionValue = condition[2].toInt();
    mine.row = row;
    return mine.atLevel(state.lv);
}

// Only the figures that depend on the level change; the saved stock and its time stay those of the
// real sub-mine.
SubMine SubMine::atLevel(Int level) const {
    SubMine mine = *this;
    mine.lv = level;
    mine.cd = forLevel(row["cd"], level);
    mine.inventory = forLevel(row["inventory"], level);
    mine.needDiamond = forLevel(row["needDiamond"], level);
    return mine;
}

namespace MiningController {

void GetInfoCallback(const Value& result) {
    updateMineData(result["miningData"]);
}

void updateMineData(const Value& miningData) {
    // A reply without mines leaves the known ones in place.
    if (miningData.isContainer()) MiningData.miningData = Mines::from(miningData);
}

std::vector<std::string> refreshResourceImgList() {
    std::vector<std::string> pictures;
    for (const Int type : MiningState::checkTbl) {
        const Rows rows = SQL::getMining(type);
        // A type without rows still gets an empty entry, so that the pictures stay in step with
        // checkTbl.
        pictures.push_back(rows.empty() ? "" : rows.front()["picture"].toText());
    }
    return pictures;
}

std::vector<SubMine> refreshMineData(Int type) {
    Rows rows = SQL::getMining(type);
    std::ranges::stable_sort(rows, {}, [](Row row) { return row["subType"].toInt(); });
    std::vector<SubMine> mines;
    for (const Row row : rows) {
        const Int position = std::ssize(mines) + 1;
        SubMine& mine = mines.emplace_back(SubMine::from(row, MiningData.miningData.at(type, position)));
        mine.position = position;
        // Adds a hint only at the first sight of a position, so that one already cleared is not
        // lit again by the next refresh.
        MiningData.hintTbl[type].try_emplace(position, mine.isUnlocked);
    }
    return mines;
}

std::vector<SubMineTimer> refreshTimerData(const std::vector<SubMine>& subMines) {
    std::vector<SubMineTimer> timers;
    for (const SubMine& mine : subMines) timers.push_back(timerOf(mine));
    return timers;
}

void clearStockHints(Int type, Int position) {
    for (const Int each : MiningState::checkTbl) {
        if (type != 0 && each != type) continue;
        for (const SubMine& mine : refreshMineData(each))
            if (position == 0 || mine.position == position) MiningData.hintTbl[each][mine.position] = false;
    }
}

bool checkHomeMiningHint() {
    return holdsForSomeType(checkMineHint);
}

bool checkHomeMiningReward() {
    return holdsForSomeType(checkMineReward);
}

bool checkMineHint(Int type) {
    return std::ranges::any_of(refreshMineData(type), [type](const SubMine& mine) {
        return isWorthCollecting(type, mine) || isFreeToUnlock(mine);
    });
}

bool checkMineReward(Int type) {
    return std::ranges::any_of(refreshMineData(type), isFull);
}

bool checkSubMineHint(Int type, Int subType, MineButton btnType) {
    const std::vector<SubMine> mines = refreshMineData(type);
    // The subType given here is matched with the position in the sorted list, not with the table's
    // subType column. The upgrade button never gets a hint.
    const auto mine = std::ranges::find(mines, subType, &SubMine::position);
    if (mine == mines.end()) return false;
    return (btnType == MineButton::collect && isWorthCollecting(type, *mine)) ||
           (btnType == MineButton::unlock && isFreeToUnlock(*mine));
}

} // namespace MiningController
} // namespace sortie
