#pragma once

#include "app/data/WarData.h"
#include "app/lib/Callback.h"
#include "app/lib/Seam.h"

#include <array>

namespace sortie {

class Node;
struct ResourceWarRecord;

/// Where a wave lies.
struct WavePlace {
    Int index = 0; ///< Of its section.
    Int wave = 0;
    bool operator==(const WavePlace&) const = default;
};

/// What a closed section shows on the map.
struct LockReason {
    enum Kind { none, star, level, section };
    Kind kind = none;
    Int held = 0, needed = 0; ///< For `star` and `level`.
    std::string text = {};    ///< For `section`.
};

/// Whether a section or an elite stage may be entered, and what to tell the player if not.
struct OpenState {
    bool open = false;
    LockReason reason = {};
    std::string message = {};
};

/// Each condition of a campaign section by itself.
struct SectionUnlock {
    bool isUnlockStar = false;
    bool isUnlockLv = false;
    bool isUnlock = false;      ///< Both of the above.
    bool isSectionOpen = false; ///< The campaign has reached it.
};

enum class ChestState { locked = 1, claimable = 2, claimed = 3 };

/// One difficulty of a resource-war kind.
struct ResourceWarStage {
    Row row;
    std::vector<Int> day;
    Goods dropShow;
    Int goodsGrade = 0;
};

/// One kind of the resource war, as its screen lists it.
struct ResourceWarTab {
    Int type = 0;
    bool isOpen = false;
    std::string openDes;
    std::optional<Int> leftTimes;           ///< Only of a kind that is open.
    std::map<Int, ResourceWarStage> stages; ///< By difficulty, from 1.
};

/// The resets of a resource war's fights: left today, bought, and allowed by the VIP level.
struct ResourceWarResets {
    Int left = 0, bought = 0, allowed = 0;
};

/// Why a fight of a resource-war stage may not start.
enum class ResourceFightRefusal {
    none,
    previousNotCleared, ///< The stage before it is still to be cleared.
    noResetsLeft,       ///< No free or bought fight is left, and no reset can be bought today.
    tooFewDiamonds,     ///< No free or bought fight is left, and the next reset costs more than the player has.
};

namespace Seams {
inline Seam<void(Int code, Callback callbackFn, Node& coreLayer)> resetDialogueInBattle;
} // namespace Seams

/// The rules of the campaign and the resource war. What draws is in view/common/WarControllerViews.h.
namespace WarController {

/// The stars at which a section's chests open.
inline constexpr std::array<Int, 3> STAR_CHESTS{10, 20, 30};

// ---- Codes, indexes and table rows. Indexes and positions count from 1.

Int getNormalIndex(Int map, Int section);
Int getWaveCode(Int index, Int wave);
/// Both 0 for a code without a row.
WavePlace getIndexInNormalData(Int code);
/// 0 for a code without a row.
Int getIndexInEliteData(Int code);
/// The section index or, in any other mode than the normal one, the position of the first such stage of the list.
std::optional<Int> getIndexInDataByMapAndSec(Int map, std::optional<Int> section, const std::vector<EliteRecord>& list,
                                             Int mapType);
Int getMaxMapNormal();
Int getMaxMapElite();
Rows getMapRecordsFromTempNormal(Int map);
Rows getMapRecordsFromTempElite(Int map);
Rows getSectionDataFromNormal(Int map, Int section);

// ---- Records. They are live: later fights change their stars. One that does not exist has no row and the code 0.

const SectionRecord& getNormalData(Int index);
const StageRecord& getNormalData(Int index, Int wave);
const EliteRecord& getEliteData(Int position);
/// The record of a code, by `StageRecord::NORMAL` or `ELITE`.
const StageRecord& getStage(std::string_view chapterType, Int code);
/// The sections from the first up to two beyond the newest open wave, without gaps.
std::vector<const SectionRecord*> getHighestListNormalData();
/// These fill `normalUnlock`; `eliteData`, `eliteIndex` and `WAR_MAP_MAX_ELITE`; and `WAR_MAP_MAX`.
void formatChapterUnlock();
void formatEliteData();
void formatNormalData();

// ---- Counters and stars. An absent value changes nothing.

Int getInstanceFightTimesByCode(Int code);
Int getDungeonFightTimesByCode(Int code);
Int getInstanceStarByCode(Int code);
Int getDungeonStarByCode(Int code);
Int getInstanceTalkTimesByCode(Int code);
Int getInstanceResetTimesByCode(Int code);
Int getDungeonResetTimesByCode(Int code);
void updateInstanceFightTimes(Int code, std::optional<Int> times);
void updateDungeonFightTimes(Int code, std::optional<Int> times);
void updateInstanceTalkTimes(Int code, std::optional<Int> times);
void updateInstanceResetTimes(Int code, std::optional<Int> times);
void updateDungeonResetTimes(Int code, std::optional<Int> times);
void updateWarInstanceStars(Int code, std::optional<Int> stars);
void updateNormalDataStars(Int code, std::optional<Int> stars);
void updateWarEliteStars(Int code, std::optional<Int> stars);
void updateEliteDataStars(Int code, std::optional<Int> stars);
/// Notes the player's experience as it is now, for the next result screen to start from.
void updatePlayerCurExpPercent();

// ---- What is open

/// Tests progress, stars and level. It also counts a section as reached once the wave before it has stars.
OpenState isSecOpenNormal(Int index);
std::optional<SectionUnlock> getNormalSectionUnlock(Int map, Int section);
/// Tests only whether the server has opened the section's first wave.
bool isNormalSectionUnlock(Int map, Int section, bool withToast = false);
/// The frontier is the row of the newest open wave.
OpenState isOpenEliteSec(Int code, Int map, Int section, Row frontier);
OpenState isSecOpenElite(Int position);

// ---- Chests

std::vector<Goods> getInstanceNormalGift(Row starGift);
std::vector<Goods> getInstanceVipGift(Row starGift);
/// The waves that carry a chest, by position.
std::map<Int, const StageRecord*> getInstancePassData(const SectionRecord& section);
std::vector<Goods> getInstancePassGift(const StageRecord& wave);
ChestState getChestStarState(Int threshold, Int sectionStars, Int map, Int section);
/// Nothing for a wave without a chest.
std::optional<ChestState> getChestPassState(Int position, const SectionRecord& section);
/// Whether a chest of the section can be claimed.
bool isOpenedBoxInChapterNodeList(const SectionRecord& section);
bool checkChapterBoxHint();
/// The same, but only in the normal mode and over open sections.
bool checkChapterRewardAllHint();
/// Offers the waiting chests after a section's last wave. The callback runs when that is over, or at once.
void checkNormalNewSection(Callback callback, Int code);

// ---- Before and after a fight

Int getNormalSweepTimes(Int oilCost, Int leftTimes);
Int getEliteSweepTimes(Int oilCost, Int leftTimes);
/// Plays the given dialogue or, for 0, the one that is due at the wave; then runs the callback. The methods that play
/// in the battle need its layer.
void checkDialogue(Callback callback, Int dialogueCode, Int waveCode, Int method, Node* layer = nullptr);
void setAutoFight(bool isOn);
/// Offers oil for `WAR_LACK_OIL`; any other code does nothing.
void showSpecialErrorTips(Int code);
std::string getStarImg(std::string_view kind, Int lit = 1);
std::string getChapterSectionImg(std::string_view name);

/// The kind of map that the campaign shows, and whose stages the next fight counts for.
void setMapType(Int mapType);
/// The report of the last fight is done with.
void clearReport();
/// The player has tapped on through a line of a dialogue.
void countDialogueTap();

// ---- The resource war. Weekdays run from 1, Monday, to 7.

Int getDayOfWeek(Int ms);
bool isActivityOpened(const std::vector<Int>& weekdays);
std::string getDesOfWeek(const std::vector<Int>& weekdays);
Rows getResourceData(Int kind);
/// Bought fights and those that can still be bought; the free ones are not counted.
Int getLeftTimesOfResourceFight(Int kind);
ResourceWarResets getResetTimes(Int kind);
/// The kinds that are open today, then the others.
std::vector<ResourceWarTab> formatResourceWarData();
/// A stage may be fought at full brightness: the level allows it and the one before it is cleared.
bool isReachable(Row stage, const ResourceWarRecord& record);
/// The stages of one kind, by difficulty, that the list shows: those that can be reached, and the next one.
std::size_t countShownStages(const std::vector<Row>& stages, const ResourceWarRecord& record);
/// A fight of the stage buys the next reset first: it can be fought, no free or bought fight is left, and a reset can
/// still be bought today.
bool isResetBuy(Row stage, const ResourceWarRecord& record);
/// Whether a fight of the stage may start, and why not. The previous stage comes first in every case, so that a
/// dimmed stage can never be fought.
ResourceFightRefusal isCanFight(Row stage);

} // namespace WarController
} // namespace sortie
