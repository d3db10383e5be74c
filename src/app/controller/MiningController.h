#pragma once

#include "app/data/MiningData.h"
#include "app/db/Row.h"

namespace sortie {

/// A sub-mine's state together with what its row of the table says for its level.
struct SubMine : SubMineState {
    /// What unlocking asks for.
    enum class Condition { none, level, diamonds };

    Int position = 0;
    std::string name;
    std::string subTypepicture;
    Int vipLimit = 0;
    Int rewardType = 0;
    Int rewardCode = 0;
    Condition condition = Condition::none;
    Int conditionValue = 0;
    Int cd = 0;          ///< Milliseconds for one unit.
    Int inventory = 0;   ///< The capacity.
    Int needDiamond = 0; ///< For the next level; 0 at the top.
    Row row;

    static SubMine from(Row row, const SubMineState& state);
    /// The same sub-mine at another level, to show what an upgrade brings.
    SubMine atLevel(Int level) const;
};

/// How far a sub-mine has got.
struct SubMineTimer {
    Int tempReward = 0; ///< The stock now.
    double cdLeft = 0;  ///< Seconds until the next unit; 0 when it is full.
};

/// The rules over the player's mines.
namespace MiningController {

void GetInfoCallback(const Value& result);
void updateMineData(const Value& miningData);

/// The title pictures of the three types.
std::vector<std::string> refreshResourceImgList();
/// The sub-mines of a type, by position.
std::vector<SubMine> refreshMineData(Int type);
/// A timer for each of them, in the same order.
std::vector<SubMineTimer> refreshTimerData(const std::vector<SubMine>& subMines);
/// From now on only a full stock lights the red dot of this sub-mine. 0 stands for all types, or all positions.
void clearStockHints(Int type = 0, Int position = 0);

enum class MineButton { unlock = 1, collect, upgrade };

bool checkHomeMiningHint();
bool checkHomeMiningReward();
bool checkMineHint(Int type);
/// Some sub-mine of the type is full.
bool checkMineReward(Int type);
bool checkSubMineHint(Int type, Int subType, MineButton btnType);

} // namespace MiningController
} // namespace sortie
