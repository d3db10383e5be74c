#pragma once

#include "app/db/Row.h"

namespace sortie {
struct FightRecord;
struct WorshipTarget;
} // namespace sortie

/// The rules of the arena's ladder, its store and worship.
namespace sortie::ArenaController {

void StoreExchangeCallback(const Value& result);

/// The arena coin that a rank earns in an hour; a rank outside every band earns the least.
Int getRewardPerHourByRankNum(Int rank);
Int getRewardPerDayByRankNum(Int rank);
/// The rank income that should be waiting by now. It is 0 without a rank, and before the first collection.
Int estimateRankIncome();
/// Whether a row of the arena store asks for a better best rank than the player's.
bool isRankLocked(Row storeRow);

/// Stores the list of a `War_GetBattleReport` reply. An absent one changes nothing.
void setArenaFightRecords(const Value& records);

/// How a fight record shows the change of rank: an arrow, or the mark for no change, beside a figure.
struct RankMove {
    enum class Mark { rise, fall, unchanged } mark = Mark::unchanged;
    Int places = 0;
};
/// A record under another player's id rises on a win that took places (a negative change); one under the player's
/// own id falls on a loss with a change of 0 or more, and then shows that figure, 0 included. All else is unchanged.
RankMove rankMoveOf(const FightRecord& record);

void setArenaCardOrbitUpdateItems(const Value& items);
void setArenaCardOrbitOtherItems(const Value& items);
/// The proof that `Arena_GetCardOrbitReward` carries for a fight's nonce. The server works out the same.
Int cardResult(Int arenaRewardRan);

/// How often the player's VIP level allows worshipping in a day, and how much of that is left.
Int getWorshipAllowance();
Int getWorshipsLeft();

/// The player has left the medal store: its dots go out.
void seenStore();
/// The medals have been asked for.
void seenMedals();
/// The player has seen who saluted them.
void seenWorships();
/// The worship income that the player has collected.
void collectedWorshipIncome(Int gold);
/// The player on the podium at a place, from 1; none for another place.
const WorshipTarget* worshipTargetAt(const Value& place);
/// The player at the place has been saluted in that way.
void saluted(const Value& place, Int kind);
/// The player at the place has this motto now.
void storeMotto(const Value& place, const std::string& motto);

} // namespace sortie::ArenaController
