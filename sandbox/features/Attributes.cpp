/*
 * Works out the combat values of a player's units and writes them back into the player record.
 * recompute() runs one Calculation, which gathers every source of a unit's strength in a Sheet, a
 * pair of maps for flat amounts and percentage shares, and then folds the sheet into final values.
 * The order matters, because carriers read the finished values of their UAVs, and the main grid
 * reads those of its helpers. areAffected() compares the fields that feed the calculation, which
 * tells whether a change calls for a new run.
 */
#include "sandbox/features/Attributes.h"

#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "app/model/StrengthMasterModel.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::sandbox::Attributes {
namespace {

using namespace PLANE_ATTR;

// The whole is 10000, so 1250 means 12.5 per cent, and 100 of these units make one per cent.
constexpr Int whole = 10000;
constexpr Int perCent = 100;

/// Whom the bonus of a reform level reaches.
enum ReformScope : Int { itself = 1, wholeWing, sameNation };

/// An attribute and its columns in the tables that raise it.
struct Column {
    Int attribute;
    const char* name;
    const char* effect;
};
// `name` also serves as the key under which store() writes the value into the unit's record, so
// renaming an entry changes the saved record as well as the table lookup.
constexpr Column columns[] = {
    {HP, "hp", "hpEffect"},
    {ATTACK, "attack", "attackEffect"},
    {PHYSICAL_DEFENSE, "physicalDefense", "physicalDefenseEffect"},
    {MAGIC_DEFENSE, "magicDefense", "magicDefenseEffect"},
    {CRIT, "crit", "critEffect"},
    {CRIT_RESIS, "critResis", "critResisEffect"},
    {CRIT_HARM, "critHarm", "critHarmEffect"},
    {HIT, "hit", "hitEffect"},
    {DODGE, "dodge", "dodgeEffect"},
    {DAMAGE_RAISE, "harmIncrease", "harmIncreaseEffect"},
    {DAMAGE_REDUCE, "harmDecrease", "harmDecreaseEffect"},
};

/// The four attributes that grow with the level, and their columns in the plane table and the reform tables.
struct Growth {
    Int attribute;
    const char* ofPlane;
    const char* ofReform;
};
// Being listed here also makes an attribute a non-rate for isRate, which decides whether its
// percentages multiply it or are added to it. The plane table spells its attack column with a
// capital letter.
constexpr Growth growths[] = {
    {ATTACK, "Attack", "basicAttack"},
    {HP, "hp", "basicHp"},
    {PHYSICAL_DEFENSE, "physicalDefense", "basicPhysicalDefense"},
    {MAGIC_DEFENSE, "magicDefense", "basicMagicDefense"},
};

bool isRate(Int attribute) {
    return std::ranges::count(growths, attribute, &Growth::attribute) == 0;
}

/// Bonuses by `PLANE_ATTR`. Shares and rates are in hundredths of a per cent; a share of a rate is simply added to it.
class Sheet {
public:
    void add(Int attribute, Int amount) { _amounts[attribute] += amount; }
    // Sends a rate's share to the amounts, so `_shares` never holds a rate and the total of a rate
    // is its plain sum. A share of 500 raises CRIT by 500 but makes HP grow by 5 per cent.
    void addShare(Int attribute, Int share) { (isRate(attribute) ? _amounts : _shares)[attribute] += share; }

    void add(const Sheet& other) {
        for (const auto& [attribute, amount] : other._amounts) add(attribute, amount);
        for (const auto& [attribute, share] : other._shares) addShare(attribute, share);
    }

    void add(const EquipController::AttrTable& table) {
        for (const auto& [attribute, amount] : table.value) add(attribute, amount);
        for (const auto& [attribute, share] : table.percent) addShare(attribute, share);
    }

    /// Whichever of the usual columns a row has.
    void add(Row row) {
        for (const Column& column : columns) {
            add(column.attribute, row[column.name].toInt());
            addShare(column.attribute, row[column.effect].toInt());
        }
    }

    Int amount(Int attribute) const { return _amounts.contains(attribute) ? _amounts.at(attribute) : 0; }
    Int share(Int attribute) const { return _shares.contains(attribute) ? _shares.at(attribute) : 0; }
    // Multiplies before dividing, so rounding down happens once: 1000 with a share of 1250 gives
    // 1000 * 11250 / 10000 = 1125.
    Int total(Int attribute) const { return amount(attribute) * (whole + share(attribute)) / whole; }

private:
    std::map<Int, Int> _amounts;
    std::map<Int, Int> _shares;
};

// The column holds the value at level 1, and its twin ending in "Value" the gain per further
// level. A base of 500 with a gain of 20 gives 700 at level 11.
Int atLevel(Row row, const std::string& column, Int level) {
    return row[column].toInt() + row[column + "Value"].toInt() * (level - 1);
}

// Attack 100, HP 400 and defences of 50 each make a bulk of 200 + 100 + 100 = 400. Rates adding up
// to 2000 then bring 400 * 2000 / 40000 = 20, for a force of 420. CRIT_HARM is not counted.
Int forceOf(const Sheet& sheet) {
    Int rates = 0;
    for (const Int rate : {CRIT, CRIT_RESIS, HIT, DODGE, DAMAGE_RAISE, DAMAGE_REDUCE}) rates += sheet.total(rate);
    const Int bulk =
        2 * sheet.total(ATTACK) + sheet.total(HP) / 4 + sheet.total(PHYSICAL_DEFENSE) + sheet.total(MAGIC_DEFENSE);
    return bulk + bulk * rates / (4 * whole);
}

// Decided by the kind of equipment that position 1 takes for the unit's class. UAVs keep that
// class in `attackType`, planes in `subtype`.
bool attacksPhysically(const Plane& unit) {
    return EquipController::getTypeByPosition(1, unit.isUAV() ? unit.attackType : unit.subtype) == EQUIP_TYPE::ATTACK1;
}

/// Works out one player record. UAVs come first, then helpers, then the planes that gain from both.
class Calculation {
public:
    // The units and pieces are working copies, while `_player` refers to the caller's record,
    // which receives the results.
    explicit Calculation(Value& player) : _player(player), _pieces(readEquipments(player["equipments"])) {
        for (const Value& record : player["planes"]) _units[record["id"].toInt()] = Plane::from(record);
    }

    void run() {
        // Comes first because planeSheet only looks up the finished sheets of the pieces.
        for (const auto& [id, piece] : _pieces) weigh(piece);
        const Sheet commander = commanderBonus();
        std::vector<Plane> helpers;
        for (auto& [id, unit] : _units) {
            // Stored before any plane is weighed, since addAttachedUAV passes on the values that
            // store() puts into the UAV.
            if (unit.isUAV()) store(unit, uavSheet(unit));
        }
        for (auto& [id, unit] : _units) {
            // A place above 0 is the main grid, below 0 a helper, and 0 neither. Main-grid planes
            // wait for the last loop, because they need the helpers' values.
            if (!unit.isPlane() || unit.place > 0) continue;
            store(unit, planeSheet(unit));
            // Copied after store(), so that the copy carries the new values.
            if (unit.place < 0) helpers.push_back(unit);
        }
        // Below the unlock level helpers still get values of their own but pass nothing on to the
        // main grid.
        if (_player["lv"].toInt() < Unlock::getHelperAttrAddLv().lv) helpers.clear();

        gatherWingmen();
        Int force = 0;
        for (auto& [id, unit] : _units) {
            if (unit.place <= 0) continue;
            if (unit.isPlane()) store(unit, wingSheet(unit, commander, PlaneController::calcHelpPlaneAttr(helpers)));
            // Counts whatever stands in the main grid, using the force that store() has just
            // refreshed in the working copy.
            force += unit.force;
        }
        _player.set("force", force);
    }

private:
    /// Works out what a piece gives, as far as its plane lets it count, and writes that into its record.
    void weigh(const Equipment& piece) {
        const auto wearer = _units.find(piece.planeId);
        // A piece whose wearer is not among the units counts with its own state; otherwise the
        // plane's limits apply.
        const EquipController::EquipState state = wearer == _units.end()
                                                      ? EquipController::stateOf(piece)
                                                      : EquipController::getEquipVirtualInfo(piece, wearer->second);
        Sheet& sheet = _pieceSheets[piece.id];
        sheet.add(EquipController::getEquipStrengthenAttrTbl(state));
        sheet.add(EquipController::getEquipTransformAttrTbl(state));

        Value& record = _player.edit("equipments").edit(piece.id);
        // Rates are written under the "Effect" name alone, and zeros as empty values. A HIT of 300
        // leaves `hit` empty and sets `hitEffect` to 300, while HP with 50 and a share of 200
        // fills both fields.
        const auto write = [&](const std::string& name, Int attribute) {
            const Int flat = isRate(attribute) ? 0 : sheet.amount(attribute);
            const Int share = isRate(attribute) ? sheet.amount(attribute) : sheet.share(attribute);
            record.set(name, flat != 0 ? Value(flat) : Value())
                .set(name + "Effect", share != 0 ? Value(share) : Value());
        };
        const Int slotType = SQL::getEquip(piece.code)["type"].toInt();
        for (const EquipController::AttrKey& key : EquipController::getEquipAttrKeyTbl()) {
            // Attack is left to the two lines below, as its field depends on the slot type. An
            // ATTACK1 piece gets the physical field, an ATTACK2 piece the magic one, and any other
            // type both.
            if (key.attribute != ATTACK) write(std::string(key.key), key.attribute);
        }
        if (slotType != EQUIP_TYPE::ATTACK2) write("physicalAttack", ATTACK);
        if (slotType != EQUIP_TYPE::ATTACK1) write("magicAttack", ATTACK);
    }

    // Writes the same values to the player record and to the working copy, because later steps
    // read finished values from the copy.
    void store(Plane& unit, const Sheet& sheet) {
        const Int attack = sheet.total(ATTACK);
        Value values{{"physicalAttack", attacksPhysically(unit) ? attack : 0},
                     {"magicAttack", attacksPhysically(unit) ? 0 : attack},
                     {"force", forceOf(sheet)}};
        for (const Column& column : columns) values.set(column.name, sheet.total(column.attribute));
        // Overwrites what the loop has just set, so it must follow it: these two are stored in
        // full per cents, 1250 becoming 12.
        values.set("harmIncrease", sheet.total(DAMAGE_RAISE) / perCent);
        values.set("harmDecrease", sheet.total(DAMAGE_REDUCE) / perCent);
        unit.merge(values);
        _player.edit("planes").edit(unit.id).merge(values);
    }

    /// A UAV's values are those that its growth screens preview; its equipment adds nothing.
    static Sheet uavSheet(const Plane& uav) {
        const Row reform = SQL::getUAVReform(uav.code, uav.reformLv);
        Sheet sheet;
        for (const Growth& growth : growths) {
            sheet.add(growth.attribute, atLevel(reform, growth.ofReform, uav.lv));
            // The research level gives the same share to all four growing attributes.
            sheet.addShare(growth.attribute, SQL::getUAVResearch(uav.researchLv)["valueRe"].toInt());
        }
        for (const Column& column : columns) {
            // The reform table gives DAMAGE_RAISE in full per cents, so it is scaled up to the
            // sheet's unit; the other rates are taken as they stand.
            const Int unit = column.attribute == DAMAGE_RAISE ? perCent : 1;
            if (isRate(column.attribute)) sheet.add(column.attribute, reform[column.name].toInt() * unit);
        }
        return sheet;
    }

    /// Everything that a plane has wherever it stands.
    Sheet planeSheet(const Plane& plane) const {
        Sheet sheet = airframe(plane);
        for (const auto& [slotType, id] : plane.equip) {
            // Slots whose id matches no piece add nothing, and the same goes for unknown UAVs
            // below.
            if (_pieceSheets.contains(id)) sheet.add(_pieceSheets.at(id));
        }
        addMasters(sheet, plane);
        addRunes(sheet, plane);
        for (const auto& [position, id] : plane.uavHelper) {
            if (_units.contains(id)) addAttachedUAV(sheet, plane, _units.at(id));
        }
        return sheet;
    }

    /// Level, reform, research, rerolls and stars.
    static Sheet airframe(const Plane& plane) {
        const Row row = SQL::getPlane(plane.code);
        const Row reform = SQL::getPlaneReform(plane.code, plane.reformLv);
        const Row research = SQL::getPlaneResearch(plane.researchLv);
        // Without a scope the bonuses meant for the wing or the nation are included, so the plane
        // gets its own share of them here.
        Sheet sheet = reformBonus(plane, std::nullopt);
        for (const Growth& growth : growths)
            sheet.add(growth.attribute,
                      atLevel(reform ? reform : row, reform ? growth.ofReform : growth.ofPlane, plane.lv));
        for (const Column& column : columns) {
            if (isRate(column.attribute)) sheet.add(column.attribute, row[column.name].toInt());
            // The research columns have the plain names, but their numbers are shares.
            sheet.addShare(column.attribute, research[column.name].toInt());
        }
        sheet.add(HP, plane.flushHp);
        sheet.add(ATTACK, plane.flushAttack);
        sheet.add(PHYSICAL_DEFENSE, plane.flushPhysicalDefense);
        sheet.add(MAGIC_DEFENSE, plane.flushMagicDefense);
        sheet.add(SQL::getPlaneRisingStar(plane.code, plane.star, plane.subStar));
        for (const Int tool : plane.starTools) sheet.add(SQL::getStarEquipAttr(tool));
        return sheet;
    }

    /// What the plane's reform levels have activated: those of one scope, or all.
    static Sheet reformBonus(const Plane& plane, std::optional<ReformScope> scope) {
        Sheet sheet;
        // Bonuses pile up from level 1 to the present one. At level 0 the sheet stays empty.
        for (Int level = 1; level <= plane.reformLv; ++level) {
            const Row row = SQL::getPlaneReform(plane.code, level);
            if (!scope || row["type"] == *scope) sheet.add(row);
        }
        return sheet;
    }

    void addMasters(Sheet& sheet, const Plane& plane) const {
        using namespace StrengthMasterModel;
        for (const Int kind : {EQUIP_STREN, EQUIP_TRANS, PARTS_STREN, PARTS_TRANS}) {
            const Row master =
                getMasterRecordFromTempByTypeAndLv(kind, PlaneController::getMasterLv(kind, plane, _pieces));
            sheet.add(master);
            // Master rows may also use two columns outside the usual set; `defense` counts for
            // both kinds of defence.
            sheet.add(HP, master["life"].toInt());
            for (const Int defence : {PHYSICAL_DEFENSE, MAGIC_DEFENSE}) sheet.add(defence, master["defense"].toInt());
        }
    }

    void addRunes(Sheet& sheet, const Plane& plane) const {
        const char* attackColumn = attacksPhysically(plane) ? "physicalAttack" : "magicAttack";
        for (const auto& [slot, id] : plane.book) {
            const RuneEntry rune = RuneEntry::from(_player["books"][id]);
            for (const Column& column : columns) {
                // A rune has separate columns for the two attacks, and only the one that suits the
                // plane is read.
                const char* name = column.attribute == ATTACK ? attackColumn : column.name;
                sheet.add(column.attribute, RuneController::getRuneAmount(rune.localdata, name, rune.onlinedata.lv));
            }
        }
    }

    static void addAttachedUAV(Sheet& sheet, const Plane& carrier, const Plane& uav) {
        const std::pair<Int, Int> passedOn[] = {{ATTACK, uav.attack},
                                                {HP, uav.hp},
                                                {PHYSICAL_DEFENSE, uav.physicalDefense},
                                                {MAGIC_DEFENSE, uav.magicDefense},
                                                {DAMAGE_RAISE, uav.harmIncrease * perCent}};
        for (const std::string& entry : Strings::split(SQL::getUAV(uav.code)["percentConversion"].toText(), "|")) {
            // The carrier's class, then a percentage for each value.
            const std::vector<Int> numbers = Strings::splitInts(Strings::replaceAll(entry, ";", ","));
            // Entries for another class, or without exactly six numbers, are passed over.
            if (numbers.size() != std::size(passedOn) + 1 || numbers.front() != carrier.subtype) continue;
            auto percentage = numbers.begin();
            // Stepping forward before reading skips the class. For "2;10;10;5;5;20", a carrier of
            // class 2 gets 30 attack from a UAV with 300, and 1200 * 20 / 100 = 240 of
            // DAMAGE_RAISE from one with a harmIncrease of 12.
            for (const auto& [attribute, amount] : passedOn) sheet.add(attribute, amount * *++percentage / perCent);
        }
    }

    /// A plane of the main grid also gains from its commander, its helpers, its fetters and its wingmen.
    Sheet wingSheet(const Plane& plane, const Sheet& commander, const PlaneController::HelperBonus& helpers) const {
        Sheet sheet = planeSheet(plane);
        sheet.add(commander);
        sheet.add(HP, helpers.hp);
        sheet.add(ATTACK, attacksPhysically(plane) ? helpers.physicalAttack : helpers.magicAttack);
        sheet.add(PHYSICAL_DEFENSE, helpers.physicalDefense);
        sheet.add(MAGIC_DEFENSE, helpers.magicDefense);
        for (const Row fetter : PlaneController::getFettersByCode(plane.code)) {
            const auto partners =
                PlaneController::resetFettersData(plane.code, PlaneController::getFetterMembers(fetter));
            // A fetter counts only when every partner is placed, whether in the main grid or as a
            // helper.
            if (!std::ranges::all_of(partners, [this](Int code) { return isPlaced(code); })) continue;
            sheet.addShare(ATTACK, fetter["addhit"].toInt());
            sheet.addShare(HP, fetter["addhp"].toInt());
        }
        const Value nation = SQL::getPlane(plane.code)["nation"];
        for (const Wingman& wingman : _wingmen) {
            // airframe() has already counted the plane's own wing and nation bonuses, so including
            // it here would double them.
            if (wingman.id == plane.id) continue;
            sheet.add(wingman.toWing);
            if (wingman.nation == nation) sheet.add(wingman.toNation);
        }
        return sheet;
    }

    /// What a plane of the main grid passes on to the others, worked out once for all of them.
    void gatherWingmen() {
        // Needs only codes and reform levels, not finished values, but has to run before the first
        // wingSheet.
        for (const auto& [id, unit] : _units) {
            if (unit.place <= 0 || !unit.isPlane()) continue;
            _wingmen.push_back(
                {id, SQL::getPlane(unit.code)["nation"], reformBonus(unit, wholeWing), reformBonus(unit, sameNation)});
        }
    }

    // Matches by plane code rather than by id, because fetters name models and not single planes.
    bool isPlaced(Int code) const {
        return std::ranges::any_of(
            _units, [&](const auto& entry) { return entry.second.code == code && entry.second.place != 0; });
    }

    /// Medals, honour rank and guild science.
    Sheet commanderBonus() const {
        Sheet sheet;
        // The keys are the medal ids. Each medal raises the one attribute its row names, by a flat
        // amount.
        for (const auto& [id, held] : _player["military"].entries()) {
            const Row medal = SQL::getMilitary(id);
            sheet.add(medal["type"].toInt(), medal["attrValue"].toInt());
        }
        sheet.add(SQL::getMilrank(_player["milRank"]));
        for (const Value& science : _player["guildScience"]) {
            const Row row = SQL::getGuildScience(science["id"]);
            // The science's level selects the value within the row's "pro" columns.
            sheet.add(row["attrType"].toInt(), row.cell("pro", science["lv"].toInt()).toInt());
        }
        return sheet;
    }

    struct Wingman {
        // `id` lets wingSheet leave a plane out of its own bonuses. `toWing` goes to every other
        // plane of the grid, `toNation` only to those of the same nation.
        Int id;
        Value nation;
        Sheet toWing, toNation;
    };

    Value& _player;
    const Bucket<Equipment> _pieces;
    // Keyed by unit id, as `_pieceSheets` is by piece id.
    std::map<Int, Plane> _units;
    std::map<Int, Sheet> _pieceSheets;
    std::vector<Wingman> _wingmen;
};

} // namespace

// Changes the record in place: unit values, the bonus fields of the pieces and the player's total
// force.
void recompute(Value& player) {
    Calculation(player).run();
}

bool areAffected(const Value& player, const Value& before) {
    // One differing source field is enough; changes elsewhere in the record don't count.
    return std::ranges::any_of(sources, [&](const char* field) { return player[field] != before[field]; });
}

} // namespace sortie::sandbox::Attributes
