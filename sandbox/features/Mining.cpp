/*
 * Works out the stock of a mine on demand instead of counting it up: the record holds only a
 * banked amount and the time it was banked, and `mineOf` adds the units grown since then. Whatever
 * changes a stock or a level takes this result first and writes a new amount and time back. The
 * request handlers do so for the player's own record at the time of the call, while `MineStock`
 * does the same sums on whatever mines and time it is given.
 */
#include "sandbox/features/Mining.h"
#include "app/controller/MiningController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

// The mines: their stock grows by the clock up to the capacity of their level.
namespace sortie::sandbox {
namespace {

/// The first three sub-mines of a type open by level; the others cost diamonds.
constexpr Int subMinesByLevel = 3;
// Also the highest level a rival's mines can get; one draw serves all the mines opened for that
// rival.
constexpr Int veteranMineLevel = 5;
constexpr Int hoursProduced = 6;

/// A sub-mine as the table and the player's record make it, with its stock now.
struct Mine {
    SubMine mine;
    Int type = 0;
    Int stock = 0;
    Int sinceLastUnit = 0; ///< Milliseconds of the unit under way.
};

// Empty when the table has no row for the type and position. A locked sub-mine, or one without a
// positive `cd`, comes back with a stock of 0.
std::optional<Mine> mineOf(const Value& mines, Int type, Int position, Int now) {
    const Rows rows = SQL::getMining(type);
    const auto row = std::ranges::find_if(rows, [position](Row each) { return each["subType"].toInt() == position; });
    if (row == rows.end()) return {};
    Mine found{SubMine::from(*row, SubMineState::from(mines[type][position]))};
    found.mine.position = position;
    found.type = type;
    const SubMine& mine = found.mine;
    if (!mine.isUnlocked || mine.cd <= 0) return found;
    // A change time later than `now` counts as no time passed, so the stock can't drop below what
    // was banked.
    const Int elapsed = std::max<Int>(0, now - mine.lastChangeTime);
    // With 4 banked, a `cd` of 60000 and 150000 ms elapsed, the stock is 4 + 2 = 6 and 30000 ms
    // belong to the next unit.
    found.stock = std::min(mine.inventory, mine.tempReward + elapsed / mine.cd);
    // A full sub-mine has no unit under way: once something is taken, the next unit starts from
    // that moment.
    found.sinceLastUnit = found.stock == mine.inventory ? 0 : elapsed % mine.cd;
    return found;
}

std::optional<Mine> mineOf(const Call& call, Int type, Int position) {
    return mineOf(call.player["miningData"], type, position, call.now);
}

Mine requireMine(const Call& call) {
    const std::optional<Mine> mine = mineOf(call, call["type"].toInt(), call["subType"].toInt());
    call.require(mine.has_value());
    return *mine;
}

Value& recordOf(Call& call, Int type, Int position) {
    return call.player.edit("miningData").edit(type).edit(position);
}

/// What has grown so far stays in the sub-mine's record, so that it can change from now on.
Value banked(const Mine& mine, Int stock, Int now) {
    // The time is set back by the unit under way, so banking at 30000 ms of a 60000 ms unit leaves
    // only 30000 ms to wait.
    return {{"tempReward", stock}, {"lastChangeTime", now - mine.sinceLastUnit}};
}

/// Banks what has grown so far, so that a change of level counts only from now.
void bank(Call& call, Int type, const Mine& mine) {
    recordOf(call, type, mine.mine.position).merge(banked(mine, mine.stock, call.now));
}

// Sends the record itself, with banked amounts and times, not the stock worked out from them.
void replyMines(Call& call) {
    call.reply.set("miningData", call.player["miningData"]);
}

void getInfo(Call& call) {
    replyMines(call);
    call.reply.set("miningFightRecords", call.player["miningFightRecords"]);
}

void collect(Call& call) {
    const Int type = call["type"].toInt();
    const Int position = call["subType"].toInt();
    std::vector<Mine> mines;
    // Position 0 collects from all open sub-mines and passes over locked ones; a locked one asked
    // for by position is refused.
    if (position == 0) {
        // Type 0 stands for every type.
        for (const Int each : MiningState::checkTbl) {
            if (type != 0 && each != type) continue;
            for (const Row row : SQL::getMining(each))
                if (auto mine = mineOf(call, each, row["subType"].toInt()); mine && mine->mine.isUnlocked)
                    mines.push_back(*mine);
        }
    } else {
        const Mine mine = requireMine(call);
        call.require(mine.mine.isUnlocked, conditionNotMet);
        mines.push_back(mine);
    }
    for (const Mine& mine : mines) {
        if (mine.stock > 0) grant(call, Goods{mine.mine.rewardCode, mine.mine.rewardType, mine.stock});
        recordOf(call, mine.type, mine.mine.position).merge(banked(mine, 0, call.now));
    }
    replyMines(call);
}

void unlock(Call& call) {
    const Int type = call["type"].toInt();
    const Mine mine = requireMine(call);
    call.require(!mine.mine.isUnlocked, conditionNotMet);
    call.require(call.player["vipLv"].toInt() >= mine.mine.vipLimit, vipTooLow);
    // `conditionValue` is a price in diamonds here and a player level otherwise.
    if (mine.mine.condition == SubMine::Condition::diamonds)
        spendCurrency(call, ATTR_CODE::DIAMOND, mine.mine.conditionValue);
    else
        call.require(call.player["lv"].toInt() >= mine.mine.conditionValue, levelTooLow);
    // Growth starts at the unlocking; the time spent locked yields nothing.
    recordOf(call, type, mine.mine.position)
        .merge({{"isUnlocked", 1}, {"tempReward", 0}, {"lastChangeTime", call.now}});
    replyMines(call);
}

void upgrade(Call& call) {
    const Int type = call["type"].toInt();
    const Mine mine = requireMine(call);
    call.require(mine.mine.isUnlocked, conditionNotMet);
    call.require(mine.mine.needDiamond > 0, atHighestLevel);
    spendCurrency(call, ATTR_CODE::DIAMOND, mine.mine.needDiamond);
    // Must come before the new level is set: `mine` was worked out with the old level's `cd` and
    // capacity, and unbanked time would later be counted at the new level's rate.
    bank(call, type, mine);
    recordOf(call, type, mine.mine.position).set("lv", mine.mine.lv + 1);
    replyMines(call);
}

void create(Call& call) {
    for (const Int type : MiningState::checkTbl) {
        for (const Row row : SQL::getMining(type)) {
            const Value locked{{"isUnlocked", 0}, {"lv", 1}, {"tempReward", 0}, {"lastChangeTime", call.now}};
            call.player.edit("miningData").edit(type).set(row["subType"].toInt(), locked);
        }
    }
    call.player.set("miningFightRecords", Value::list());
}

// The stock comes from the backdated time: a `cd` of ten minutes gives 36 units, or the capacity
// if that is less.
void openMines(Call& call, Int level) {
    const Value working{
        {"isUnlocked", 1}, {"lv", level}, {"lastChangeTime", call.now - hoursProduced * Time::msPerHour}};
    for (const Int type : MiningState::checkTbl)
        for (Int position = 1; position <= subMinesByLevel; ++position)
            call.player.edit("miningData").edit(type).edit(position).merge(working);
}

const Feature feature{
    "Mining",
    {{"Mining_GetInfo", getInfo}, {"Mining_Get", collect}, {"Mining_Unlock", unlock}, {"Mining_Upgrate", upgrade}},
    {.create = create,
     .veteran = [](Call& call) { openMines(call, veteranMineLevel); },
     .rival = [](Call& call) { openMines(call, call.random.between(1, veteranMineLevel)); }}};

} // namespace

MineStock::Held MineStock::of(const Value& mines, Int type, Int now) {
    Held held;
    for (const Value::Entry entry : mines[type].entries()) {
        const std::optional<Mine> mine = mineOf(mines, type, entry.key.toInt(), now);
        // Locked sub-mines and entries without a table row add to neither sum.
        if (!mine || !mine->mine.isUnlocked) continue;
        held.amount += mine->stock;
        held.capacity += mine->mine.inventory;
    }
    return held;
}

void MineStock::take(Value& mines, Int type, Int amount, Int now) {
    for (const Value::Entry entry : Value(mines[type]).entries()) {
        if (amount <= 0) return;
        const std::optional<Mine> mine = mineOf(mines, type, entry.key.toInt(), now);
        if (!mine || !mine->mine.isUnlocked || mine->stock == 0) continue;
        // Taking 50 from stocks of 30 and 40 empties the first and leaves 20 in the second.
        const Int taken = std::min(amount, mine->stock);
        mines.edit(type).edit(entry.key.toInt()).merge(banked(*mine, mine->stock - taken, now));
        amount -= taken;
    }
}

} // namespace sortie::sandbox
