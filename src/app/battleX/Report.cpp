/*
 * Converts a battle report between nested values and typed records, in both directions. Each
 * record has a `fields` overload that hands its names and members to a callback; `read` and
 * `written` supply that callback and recurse through records, lists and maps. A name given there
 * is therefore the key for reading and writing alike, and a member left out of it would be neither
 * read nor written.
 */
#include "app/battleX/Report.h"

#include "app/battleX/Battle.h"

namespace sortie::battle {
namespace {

// Lets one overload take a record both as mutable, for reading, and as const, for writing. The
// exact type match keeps each record to its own overload.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its fields once, for reading and writing alike.

void fields(MaybeConst<ReportBuff> auto& record, const auto& field) {
    field("code", record.code);
    field("type", record.type);
    field("round", record.round);
    field("unicode", record.unicode);
    field("camp", record.camp);
    field("grade", record.grade);
    field("hpchange", record.hpchange);
    field("mpchange", record.mpchange);
    field("isAlive", record.isAlive);
    field("tacEfc", record.tacEfc);
    field("hdchange", record.hdchange);
}

void fields(MaybeConst<ReportDefender> auto& record, const auto& field) {
    field("unicode", record.unicode);
    field("camp", record.camp);
    // Being optional, this and `isCrit` keep an absent value apart from 0 when read.
    field("isHit", record.isHit);
    field("isCrit", record.isCrit);
    field("isAlive", record.isAlive);
    field("isMain", record.isMain);
    field("hpchange", record.hpchange);
    field("mpchange", record.mpchange);
    field("hdchange", record.hdchange);
    field("tacEfc", record.tacEfc);
    // The callback recurses here: each element goes through the `ReportBuff` overload.
    field("buffs", record.buffs);
}

void fields(MaybeConst<ReportMove> auto& record, const auto& field) {
    field("unicode", record.unicode);
    field("camp", record.camp);
    field("place", record.place);
    field("duration", record.duration);
}

void fields(MaybeConst<ReportAttack> auto& record, const auto& field) {
    field("unicode", record.unicode);
    field("camp", record.camp);
    field("skillCode", record.skillCode);
    field("round", record.round);
    field("targets", record.targets);
}

void fields(MaybeConst<ReportEffect> auto& record, const auto& field) {
    field("unicode", record.unicode);
    field("camp", record.camp);
    field("skillCode", record.skillCode);
    field("defenders", record.defenders);
}

void fields(MaybeConst<ReportCast> auto& record, const auto& field) {
    field("idx", record.idx);
    field("round", record.round);
    field("percent", record.percent);
    field("times", record.times);
}

void fields(MaybeConst<ReportRound> auto& record, const auto& field) {
    field("round", record.round);
    field("listMove", record.listMove);
    field("listAttack", record.listAttack);
    field("listEffect", record.listEffect);
    field("listBuff", record.listBuff);
    field("listCast", record.listCast);
}

void fields(MaybeConst<ReportUnit> auto& record, const auto& field) {
    field("unicode", record.unicode);
    field("code", record.code);
    field("camp", record.camp);
    field("type", record.type);
    field("lv", record.lv);
    field("exp", record.exp);
    field("place", record.place);
    field("grade", record.grade);
    field("hp", record.hp);
    field("maxHp", record.maxHp);
    field("mp", record.mp);
    field("maxMp", record.maxMp);
    field("physicalAttack", record.physicalAttack);
    field("magicAttack", record.magicAttack);
    field("physicalDefense", record.physicalDefense);
    field("magicDefense", record.magicDefense);
    field("speed", record.speed);
    field("crit", record.crit);
    field("critResis", record.critResis);
    field("critHarm", record.critHarm);
    field("hit", record.hit);
    field("dodge", record.dodge);
}

void fields(MaybeConst<ReportTactic> auto& record, const auto& field) {
    field("id", record.id);
    field("lv", record.lv);
    field("place", record.place);
    field("delay", record.delay);
    field("limit", record.limit);
}

void fields(MaybeConst<ReportHarm> auto& record, const auto& field) {
    field("harmHp", record.harmHp);
    field("leftHp", record.leftHp);
}

void fields(MaybeConst<ReportInfo> auto& record, const auto& field) {
    field("head", record.head);
    field("lv", record.lv);
    field("milRank", record.milRank);
    field("name", record.name);
    field("vipLv", record.vipLv);
    field("code", record.code);
}

void fields(MaybeConst<Report> auto& report, const auto& field) {
    field("result", report.result);
    field("overMode", report.overMode);
    field("actionNum", report.actionNum);
    field("totalRound", report.totalRound);
    field("maxRound", report.maxRound);
    field("playerHarm", report.playerHarm);
    field("enemyHarm", report.enemyHarm);
    field("myInfo", report.myInfo);
    field("enemyInfo", report.enemyInfo);
    field("mapCode", report.mapCode);
    field("playerDeadNum", report.playerDeadNum);
    field("enemyDeadNum", report.enemyDeadNum);
    field("roundList", report.roundList);
    field("playerList", report.playerList);
    field("enemyList", report.enemyList);
    field("playerHarmList", report.playerHarmList);
    field("enemyHarmList", report.enemyHarmList);
    field("playerTacticList", report.playerTacticList);
}

// Tells maps from the other containers, as `std::vector` and `std::deque` have no `mapped_type`.
template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};
// Fits `std::vector` and `std::deque`. `std::string` has no `emplace_back`, so text is not
// mistaken for a list.
template <class T>
concept Sequence = requires(T& items) {
    items.emplace_back();
};

// Fills `target` in place, choosing the branch by type at compile time. Whatever is no scalar, map
// or list is taken for a record, so a member of a new type needs a branch here or a `fields`
// overload.
template <class T>
void read(const Value& value, T& target) {
    if constexpr (std::same_as<T, Int>) {
        // The current value is the fallback, which is how the defaults in the structs survive: a
        // unit without `isAlive` keeps its 1.
        target = value.toInt(target);
    } else if constexpr (std::same_as<T, double>) {
        target = value.toDouble(target);
    } else if constexpr (std::same_as<T, std::optional<Int>>) {
        target = value.optInt();
    } else if constexpr (std::same_as<T, std::string>) {
        target = value.toText();
    } else if constexpr (Keyed<T>) {
        // Members that are not maps are skipped. A key that is no number is replaced by a negative
        // one taken from the size so far: -1 in an empty map, -3 when two entries are there. The
        // size grows with each such entry, so they do not overwrite one another.
        for (const auto& [key, member] : value.entries())
            if (member.isMap()) read(member, target[key.toInt(-1 - std::ssize(target))]);
    } else if constexpr (Sequence<T>) {
        // Unlike in a map, no element is skipped: one of the wrong kind still adds a record, so
        // positions match the source list.
        for (const Value& member : value) read(member, target.emplace_back());
    } else {
        fields(target, [&](std::string_view name, auto& field) { read(value[name], field); });
    }
}

// The mirror of `read`. Scalars, text and optional numbers convert directly and are tried first;
// the rest is built up member by member.
template <class T>
Value written(const T& source) {
    if constexpr (std::convertible_to<T, Value>) {
        return source;
    } else if constexpr (Sequence<T>) {
        Value list = Value::list();
        for (const auto& member : source) list.push(written(member));
        return list;
    } else {
        Value map = Value::map();
        // A map writes its own keys, while a record writes the names from `fields`. Both end up as
        // a map value.
        if constexpr (Keyed<T>)
            for (const auto& [key, member] : source) map.set(key, written(member));
        else
            fields(source, [&](std::string_view name, const auto& field) { map.set(name, written(field)); });
        return map;
    }
}

} // namespace

Report Report::fromValue(const Value& process) {
    Report report;
    // The report starts with its defaults, and reading only overlays what `process` holds.
    read(process, report);
    return report;
}

Value Report::toValue() const {
    Value process = written(*this);
    // No member of the report stands behind this key: it is written as an empty list every time
    // and ignored by `fromValue`.
    process.set("actionList", Value::list());
    return process;
}

bool Report::won() const {
    // Two codes mean a win, so comparing `result` with the constant alone would miss one of them.
    return result == Battle::FIGHT_RESULT_WIN || result == 1;
}

} // namespace sortie::battle
