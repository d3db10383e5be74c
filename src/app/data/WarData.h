#pragma once

#include "app/data/ErrorCodes.h"
#include "app/data/Goods.h"
#include "app/db/Row.h"

#include <map>
#include <memory>

namespace sortie {

namespace battle {
struct Report;
}

/// A count for each code. A code that it does not hold reads as 0.
class CodeCounts {
public:
    static CodeCounts from(const Value& map);

    Int operator[](Int code) const;
    void set(Int code, Int count) { _counts[code] = count; }

private:
    std::map<Int, Int> _counts;
};

/// A campaign wave or an elite stage as the player stands with it. Both tables count from the same code, so a code
/// names a stage only together with its `chapterType`.
struct StageRecord {
    static constexpr std::string_view NORMAL = "chapterNormal";
    static constexpr std::string_view ELITE = "chapterElite";

    Row row;
    std::string_view chapterType = NORMAL;
    Int code = 0;
    Int map = 0;
    Int section = 0;
    Int curStar = 0;
    /// The distinct item codes that it can drop.
    std::vector<Int> dropsShow;

    bool isElite() const { return chapterType == ELITE; }
};

/// An elite stage. It is the only stage of its section.
struct EliteRecord : StageRecord {
    static constexpr Int totalStars = 3;

    Int index = 0; ///< Its position in `eliteData`, from 1.
    Int curSectionStars = 0;
    std::vector<Goods> firstPassDrops;
};

/// The ten waves of a campaign section.
struct SectionRecord {
    static constexpr Int totalStars = 30;

    Int index = 0; ///< Counts the sections through all maps, from 1.
    Int map = 0;
    Int section = 0;
    Int curSectionStars = 0;
    std::vector<StageRecord> waves;

    /// Counted from 1. A record without a row when there is no such wave.
    const StageRecord& wave(Int position) const;
};

/// What opens a campaign section.
struct SectionNeed {
    Int star = 0;
    Int lv = 0;
};

/// Keyed by map and section.
template <class Entry>
using BySection = std::map<std::pair<Int, Int>, Entry>;

/// The campaign's progress, and the mode and report of the battle at hand. Messages call a wave an "instance" and an
/// elite stage a "dungeon".
struct WarState {
    static constexpr Int FIRST_STAGE_CODE = 100001;
    static constexpr Int SECTION_NUM_MAX = 4;
    static constexpr Int WAVE_NUM_MAX = 10;
    static constexpr Int WAVE_STAR_MAX = 3;
    static constexpr Int INSTANCE_ROUND_SWEEP_MAX = 10;
    static constexpr Int INT_TEN_THOUSAND = 10000; ///< Divides the level table's `pveExpK` and `pveGoldK`.
    static constexpr Int FIGHT_RESULT_WIN = 888;
    static constexpr Int FIGHT_RESULT_LOSE = 444;
    static constexpr Int WAR_LACK_OIL = ErrorCode::WAR_LACK_OIL;

    // How a story dialogue opens: the `open` column of its first line.
    static constexpr Int TALK_OPEN_METHOD_1 = 1; ///< Before the fight, once.
    static constexpr Int TALK_OPEN_METHOD_2 = 2; ///< In the battle, once.
    static constexpr Int TALK_OPEN_METHOD_3 = 3; ///< In the battle, twice.

    // Battle modes. Besiege, boss and cross-server fights have none, and leave `curMapType` as it is.
    static constexpr Int WAR_MAP_TYPE_NORMAL = 0;
    static constexpr Int WAR_MAP_TYPE_ELITE = 1;
    static constexpr Int WAR_MAP_TYPE_RAID = 2; ///< Not in use.
    static constexpr Int WAR_MAP_TYPE_OILFIELD = 3;
    static constexpr Int WAR_MAP_TYPE_MILITARY_BASE = 4;
    static constexpr Int WAR_MAP_TYPE_MILITARY_IS = 5; ///< Helping at a friend's base.
    static constexpr Int WAR_MAP_TYPE_RAIDER = 6;
    static constexpr Int WAR_MAP_TYPE_PVP = 7;
    static constexpr Int WAR_MAP_TYPE_ACTIVITY = 8; ///< The resource war.
    static constexpr Int WAR_MAP_TYPE_ROB_REVENGE = 10;
    static constexpr Int WAR_MAP_TYPE_SPYACTION = 12;
    static constexpr Int WAR_MAP_TYPE_MUNITION_FIGHT = 13;
    static constexpr Int WAR_MAP_TYPE_RESOURCE_POINT = 14;
    static constexpr Int WAR_MAP_TYPE_COMPETESTAGE_FIGHT = 15;
    static constexpr Int WAR_MAP_TYPE_BATTLEFIELD_FIGHT = 16;
    static constexpr Int WAR_MAP_TYPE_MININGWAR = 17;

    /// The numbers of maps; the login takes them from the stage tables.
    Int WAR_MAP_MAX = 6;
    Int WAR_MAP_MAX_ELITE = 6;

    // The battle at hand
    Int curMapType = WAR_MAP_TYPE_NORMAL;
    bool autoFight = false; ///< Change it through `WarController::setAutoFight`.
    Value warAutoFight;     ///< The server's own auto-fight value.
    /// Null once the result screen has closed.
    std::shared_ptr<battle::Report> warReport;
    /// The player skills of the next simulated fight, keyed by slot.
    Value battleTactics;
    /// The share of players who have not passed the stage being opened.
    std::optional<double> curPercent;
    /// Where the result screen's experience bar starts.
    double playerCurExpPercent = 0;
    Int CLICKSCREEN_TIMES = 0; ///< Taps that have advanced a story dialogue.

    // Progress. The highest codes are the newest open stages: normally not yet won.
    Int highestInstanceCode = 0;
    CodeCounts instanceStars;
    CodeCounts instanceTimes;      ///< Today.
    CodeCounts instanceResetTimes; ///< Today.
    CodeCounts instanceTalkTimes;
    Int highestDungeonCode = 0;
    CodeCounts dungeonStars;
    CodeCounts dungeonTimes;
    CodeCounts dungeonResetTimes;

    // Claimed chests hold 1: star chests under their row id, pass chests under their wave's code.
    CodeCounts instanceStarNormalGifts;
    CodeCounts instanceStarVipGifts;
    CodeCounts instancePassGifts;

    // Built by `WarController`. A record stays where it is until the next login.
    BySection<SectionNeed> normalUnlock;
    /// By section index. Sections are built on first use, so there may be gaps.
    std::map<Int, SectionRecord> normalData;
    std::vector<EliteRecord> eliteData;
    BySection<Int> eliteIndex;
};
extern WarState WarData;

} // namespace sortie
