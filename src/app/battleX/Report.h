#pragma once

#include "engine/core/Value.h"

#include <deque>
#include <map>

// The battle report: the line-ups, then round by round what happened, then the outcome. The server sends it as
// `process`, and the simulation writes the same while it runs. A unit is named by its `camp` and `unicode` together.
namespace sortie::battle {

/// A buff as it is laid, or as it ticks.
struct ReportBuff {
    Int code = 0;
    Int type = 0;
    /// Rounds left; at 0 it ends.
    Int round = 0;
    Int unicode = 0;
    Int camp = 0;
    Int grade = 0;
    Int hpchange = 0;
    double mpchange = 0;
    Int isAlive = 1;
    Int tacEfc = 0;
    Int hdchange = 0;
};

/// What a skill did to one unit.
struct ReportDefender {
    Int unicode = 0;
    Int camp = 0;
    /// Absent is not a miss.
    std::optional<Int> isHit;
    std::optional<Int> isCrit;
    Int isAlive = 1;
    /// 0 for a unit hit by splash, shared damage or reflection.
    Int isMain = 0;
    /// Negative for damage.
    Int hpchange = 0;
    /// Rounds taken off the unit's missile countdown.
    double mpchange = 0;
    /// What a shield absorbed, or the blow that death immunity withstood.
    Int hdchange = 0;
    /// What shaped the change: a player skill's icon type, or the kind of a buff.
    Int tacEfc = 0;
    std::vector<ReportBuff> buffs;
};

/// A plane that moves to another place in a round.
struct ReportMove {
    Int unicode = 0;
    Int camp = 0;
    Int place = 0;
    Int duration = 0;
};

/// A skill as it is fired. Its effect follows exactly `round` rounds later.
struct ReportAttack {
    Int unicode = 0;
    Int camp = 0;
    Int skillCode = 0;
    Int round = 0;
    std::vector<ReportDefender> targets;
};

/// A skill as it lands.
struct ReportEffect {
    Int unicode = 0;
    Int camp = 0;
    Int skillCode = 0;
    std::vector<ReportDefender> defenders;
};

/// How a player-skill slot stands.
struct ReportCast {
    Int idx = 0;
    /// Rounds until it is ready, and the same as a share of the cooldown.
    Int round = 0;
    Int percent = 0;
    Int times = 0;
};

/// Everything that happens in one round, by kind.
struct ReportRound {
    Int round = 0;
    std::vector<ReportMove> listMove;
    std::vector<ReportAttack> listAttack;
    std::vector<ReportEffect> listEffect;
    std::vector<ReportBuff> listBuff;
    std::vector<ReportCast> listCast;
};

/// A unit at the start of the fight.
struct ReportUnit {
    Int unicode = 0;
    Int code = 0;
    Int camp = 0;
    Int type = 0;
    Int lv = 0;
    Int exp = 0;
    Int place = 0;
    Int grade = 0;
    Int hp = 0;
    Int maxHp = 0;
    /// Rounds before the first missile, where 0 stands for the whole cooldown `maxMp`.
    Int mp = 0;
    Int maxMp = 0;
    Int physicalAttack = 0;
    Int magicAttack = 0;
    Int physicalDefense = 0;
    Int magicDefense = 0;
    Int speed = 0;
    Int crit = 0;
    Int critResis = 0;
    Int critHarm = 0;
    Int hit = 0;
    Int dodge = 0;
};

/// A player-skill slot at the start of the fight; an empty one has the id 0.
struct ReportTactic {
    Int id = 0;
    Int lv = 0;
    Int place = 0;
    Int delay = 0;
    Int limit = 0;
};

/// A unit at the end of the fight.
struct ReportHarm {
    Int harmHp = 0;
    Int leftHp = 0;
};

/// Who leads a side. Show the name URL-decoded.
struct ReportInfo {
    std::string head;
    /// Against a world boss, the boss's row.
    Int lv = 0;
    Int milRank = 0;
    std::string name;
    Int vipLv = 0;
    /// Against a besieged enemy or a guild boss, its row.
    std::optional<Int> code;
};

/// A whole fight as the simulation or the server tells it, for playback and the result screens.
struct Report {
    /// Whatever is missing or of the wrong kind keeps its default.
    static Report fromValue(const Value& process);
    Value toValue() const;

    /// True for both the simulation's and the server's code of a win.
    bool won() const;

    Int result = 0;
    Int overMode = 0;
    Int actionNum = 0;
    Int totalRound = 0;
    Int maxRound = 0;
    /// The damage that each side took.
    Int playerHarm = 0;
    Int enemyHarm = 0;
    ReportInfo myInfo;
    ReportInfo enemyInfo;
    Int mapCode = 0;
    /// Destroyed planes; UAVs do not count.
    Int playerDeadNum = 0;
    Int enemyDeadNum = 0;
    /// A round stays where it is while later ones are appended.
    std::deque<ReportRound> roundList;
    /// By place in a simulated fight; a server's keys mean nothing.
    std::map<Int, ReportUnit> playerList;
    std::map<Int, ReportUnit> enemyList;
    /// By `unicode`.
    std::map<Int, ReportHarm> playerHarmList;
    std::map<Int, ReportHarm> enemyHarmList;
    /// By slot.
    std::map<Int, ReportTactic> playerTacticList;
};

} // namespace sortie::battle
