/*
 * Picks whom a skill strikes, rolls hits and criticals, and plans the step of a unit with nobody
 * in front of it. findMainTarget chooses the main targets by skill type; getHarmTargetsInRange and
 * getHealTargetsInRange widen such targets to the units around them. Nothing is kept between
 * calls: the state comes in as grids, unit lists and a Random, whose draws must keep their order
 * for a seed to replay the same fight. A boss can sit in several grid cells, so targets gathered
 * from cells pass through checkValid, which drops nulls and duplicates.
 */
#include "app/battleX/BattleAlgorithm.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <span>

namespace sortie::battle {

using namespace Battle;

namespace {

// Caps the stat difference in isHit and isCirt at 90 percent; preHit and preCrit come in after the
// cap.
constexpr double maxChance = 9000;
constexpr int chanceScale = 10000;

/// A step across the formation grid.
struct Offset {
    int rows;
    int cols;
};

void checkValid(BattleUnit* unit, Units& list) {
    if (unit && std::ranges::count(list, unit) == 0) list.push_back(unit);
}

Units findTargets(BattleUnit& caster, const SkillInfo& skill, const Grid& grid, const Side& opponents, Random& random) {
    if (skill.choiceType == TARGET_CHOICE_88) return getSkillTargets(caster, grid, skill.targetNum, random);
    if (skill.choiceType != TARGET_CHOICE_0 && skill.choiceType != TARGET_CHOICE_1) return {};

    // The list can still hold a unit that died earlier in the round, since updateUnits drops it at
    // its own turn, so the dead are filtered out here.
    Units alive = getAliveUnits(opponents.list);
    if (skill.choiceType == TARGET_CHOICE_1) return alive;
    const Int count = std::ssize(alive);
    // Shuffles by swapping each place with a random one from there to the end, so the units kept
    // by the resize are distinct. The clamp handles a targetNum that is negative or above the
    // number alive.
    for (Int i = 0; i < count; ++i) std::swap(alive[i], alive[random.between(i, count - 1)]);
    alive.resize(std::clamp<Int>(skill.targetNum, 0, count));
    return alive;
}

// Row 1 faces the other camp, so a positive row offset points to the rear. The arrays are static
// because the returned span only refers to them.
std::span<const Offset> splashOffsets(Int harmRange) {
    static constexpr Offset behind[] = {{1, 0}, {2, 0}};
    static constexpr Offset beside[] = {{0, -1}, {0, 1}};
    static constexpr Offset cross[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr Offset around[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
    switch (harmRange) {
    case HARM_RANGE_1: return behind;
    case HARM_RANGE_2: return beside;
    case HARM_RANGE_3: return cross;
    case HARM_RANGE_4: return around;
    default: return {};
    }
}

// Counts occupied cells, not units: a boss spread over places 3, 7, 8, 9 and 13 counts three times
// in column 3 and once in columns 2 and 4.
int findColTargetNum(const Grid& grid, int col) {
    int count = 0;
    for (int row = 1; row <= PLACE_ROW; ++row) count += grid.at(row, col) != nullptr;
    return count;
}

/// Whether a column has enemies and room for one more of our own.
bool findNearby(const Grid& own, const Grid& opposing, int col) {
    return findColTargetNum(opposing, col) > 0 && findColTargetNum(own, col) < PLACE_ROW;
}

/// One row towards a free row of the wanted column.
std::optional<int> shiftRow(const Grid& own, int row, int col, int wantedCol) {
    for (int freeRow = 1; freeRow <= PLACE_ROW; ++freeRow) {
        if (freeRow == row || own.at(freeRow, wantedCol)) continue;
        // The step stays in the unit's own column. From row 1 of column 2, with row 3 free in the
        // wanted column, it goes to row 2, place 7, if that is empty; otherwise the next free row
        // is tried.
        const int nextRow = freeRow > row ? row + 1 : row - 1;
        if (!own.at(nextRow, col)) return placeOf(nextRow, col);
    }
    return std::nullopt;
}

} // namespace

Units findMainTarget(BattleUnit& caster, const SkillInfo& skill, const Grid& grid, const Side& opponents,
                     Random& random) {
    Units targets;
    switch (skill.skillType) {
    case SKILL_TYPE_0: checkValid(findCannonTarget(caster, grid, caster.col()), targets); return targets;
    case SKILL_TYPE_1:
    case SKILL_TYPE_2: return findTargets(caster, skill, grid, opponents, random);
    // Buffs and healing start from the caster itself; a healing radius is applied separately by
    // getHealTargetsInRange.
    case SKILL_TYPE_3:
    case SKILL_TYPE_4:
    case SKILL_TYPE_5:
    case SKILL_TYPE_6: return {&caster};
    default: return targets;
    }
}

BattleUnit* findCannonTarget(const BattleUnit& caster, const Grid& grid, int col) {
    // Rows are searched front to back and, for a boss, the middle column before left and right
    // within a row. A unit beside it in row 1 is therefore found before one straight ahead in row
    // 2. In columns 1 and 5 even a boss looks straight ahead only.
    const bool reachesAside = caster.isBoss() && col > 1 && col < PLACE_COL;
    for (int row = 1; row <= PLACE_ROW; ++row) {
        if (BattleUnit* unit = grid.at(row, col)) return unit;
        if (!reachesAside) continue;
        for (int aside : {col - 1, col + 1})
            if (BattleUnit* unit = grid.at(row, aside)) return unit;
    }
    return nullptr;
}

Units getSkillTargets(const BattleUnit& caster, const Grid& grid, Int count, Random& random) {
    // The half is an integer: a count of 3 takes columns at most 1 away, and so does 2, while 5
    // reaches 2 away. A caster in column 1 with a count of 3 covers just columns 1 and 2.
    Units targets;
    for (int col = 1; col <= PLACE_COL; ++col)
        if (std::abs(col - caster.col()) <= count / 2) checkValid(findCannonTarget(caster, grid, col), targets);

    Units taunters; // a boss is listed once for each cell it covers
    for (BattleUnit* unit : grid.cells())
        if (unit && unit->hasBuffType(SKILL_BUFF_TAUNT)) taunters.push_back(unit);
    // Each target is redrawn separately, so one taunting unit may fill several entries and be
    // struck more than once.
    if (!taunters.empty())
        for (BattleUnit*& target : targets) target = random.pick(taunters);
    return targets;
}

Units getHarmTargetsInRange(const Grid& grid, BattleUnit& main, Int harmRange) {
    // The main target goes in first, so a boss that also fills the neighbouring cells is not added
    // again. Offsets may point off the grid, where grid.at has to give null.
    Units struck{&main};
    for (const Offset& offset : splashOffsets(harmRange))
        checkValid(grid.at(main.row() + offset.rows, main.col() + offset.cols), struck);
    return struck;
}

Units getHealTargetsInRange(const Grid& grid, const Units& mains, Int radius) {
    Units healed;
    for (const BattleUnit* main : mains) {
        for (int place = 1; place <= FORMATION_NUM; ++place) {
            const int rows = rowOf(place) - main->row();
            const int cols = colOf(place) - main->col();
            // Compares squared distances, which avoids a root. Radius 1 covers the main cell and
            // its four neighbours; the diagonals, at 1 + 1 = 2, need radius 2, whose square is 4.
            if (rows * rows + cols * cols <= radius * radius) checkValid(grid.at(rowOf(place), colOf(place)), healed);
        }
    }
    return healed;
}

BattleUnit* getFrontUnit(const Units& units, Random& random) {
    for (int row = 1; row <= PLACE_ROW; ++row) {
        Units front = units;
        // Earlier passes found nothing in the rows before this one, so what remains stands in this
        // row alone.
        std::erase_if(front, [row](const BattleUnit* unit) { return unit->row() > row; });
        if (!front.empty()) return random.pick(front);
    }
    return nullptr;
}

BattleUnit* findMainUnit(const Units& units, Random& random) {
    // List order decides between a taunting unit and the main plane, and no random number is drawn
    // when either is found.
    for (BattleUnit* unit : units)
        if (unit->hasBuffType(SKILL_BUFF_TAUNT) || unit->setup().type == TARGET_TYPE_1) return unit;
    return units.empty() ? nullptr : random.pick(units);
}

Units findBuffPlaceTargets(const Grid& grid, const BattleUnit& unit, std::string_view offsets) {
    Units found;
    // The first number moves along columns and the second along rows: "1,0;0,1" means one column
    // up and one row back. Entries without exactly two numbers are skipped.
    for (const std::string& text : Strings::split(offsets, ";"))
        if (const std::vector<Int> offset = Strings::splitInts(text); offset.size() == 2)
            checkValid(grid.at(unit.row() + offset[1], unit.col() + offset[0]), found);
    return found;
}

Units getAliveUnits(Units units) {
    std::erase_if(units, [](const BattleUnit* unit) { return !unit->alive(); });
    return units;
}

// With dodge 3000, hit 0 and preHit 0, rolls of 1 to 3000 miss and the rest land, so 70 percent
// hit. Without preHit, even a huge dodge leaves 10 percent.
bool isHit(double hit, double preHit, double dodge, Random& random) {
    return std::clamp(dodge - hit, 0.0, maxChance) - preHit < random.between(1, chanceScale);
}

// With crit 2500, critResis 500 and preCrit 0, rolls up to 2000 succeed, which is 20 percent. A
// total of 0 never does, as the lowest roll is 1.
bool isCirt(double crit, double preCrit, double critResis, Random& random) {
    return std::clamp(crit - critResis, 0.0, maxChance) + preCrit >= random.between(1, chanceScale);
}

int findMovePos(const Grid& own, const Grid& opposing, int row, int col) {
    constexpr int leftThenRight[] = {-1, 1};
    // Nearer columns win over farther ones, and left over right at equal distance. From place 2,
    // with enemies and room only in column 4, distance 2 matches and the unit steps to place 3 if
    // it is free.
    for (int distance = 1; distance < PLACE_COL; ++distance) {
        for (int step : leftThenRight) {
            if (!findNearby(own, opposing, col + step * distance)) continue;
            if (!own.at(row, col + step)) return placeOf(row, col + step);
            // A full column in between blocks the way, so the unit stays where it is. This arises
            // from distance 2 on, because findNearby has already required room in an adjacent
            // column.
            if (findColTargetNum(own, col + step) == PLACE_ROW) return placeOf(row, col);
        }
        // The sideways cell is taken, so the unit tries to change row within its own column
        // instead.
        for (int step : leftThenRight) {
            if (!findNearby(own, opposing, col + step * distance)) continue;
            if (const auto place = shiftRow(own, row, col, col + step * distance)) return *place;
        }
    }
    return placeOf(row, col);
}

} // namespace sortie::battle
