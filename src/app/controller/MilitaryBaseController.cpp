/*
 * Turns the login reply and the base table into what the base screens ask for. The login step
 * fills MilitaryBaseData, and the functions below read it back, joined with table rows where
 * level, stage or patrol terms matter. There, selfMilitaryBases holds the player's own bases and
 * militaryBases those of the owner on show. A chosen patrol length goes into both the plan and
 * unsentLengths, from which keepUnsentLengths restores it once a reply has replaced the plans.
 */
#include "app/controller/MilitaryBaseController.h"

#include "app/controller/WarController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie {

// Types count from 1, so type 2 reads patrols[1]; one outside the list gives zeros instead of a
// read out of bounds.
PatrolTerms BaseEntry::termsOf(Int type) const {
    return type >= 1 && type <= std::ssize(patrols) ? patrols[type - 1] : PatrolTerms{};
}

namespace MilitaryBaseController {
namespace {

void mapBases(const LoginReply& login) {
    const Value& player = login.player;
    MilitaryBaseData.selfMilitaryBases = readByNumber<BaseRecord>(player["militaryBase"]);
    // Has to follow the line above: the set is worked out from selfMilitaryBases and would
    // otherwise show the postings from before this reply.
    MilitaryBaseData.battlePlanes = getMilitaryBattlePlanes();
    MilitaryBaseData.helpSelfTimes = player["militaryBaseHelpTimes"].toInt();
    MilitaryBaseData.gotDiamond = player["militaryBaseDiamond"].optInt();
    // A refresh that carries the assists given today takes them, so that an assist whose reply was lost is seen.
    if (!login.isRefresh || player.has("militaryBaseAssistTimes")) {
        MilitaryBaseData.militaryBaseAssistTimes.clear();
        for (const auto& [uid, times] : player["militaryBaseAssistTimes"].entries())
            MilitaryBaseData.militaryBaseAssistTimes[uid.toText()] = times.toInt();
    }
    // A refresh stops here, so the tarmac and its planes keep the state they already have.
    if (login.isRefresh) return;
    MilitaryBaseData.militaryBaseTarmac = Tarmac::from(player["militaryBaseTarmac"]);
    MilitaryBaseData.militaryBaseTarmacPlanes = player["militaryBaseTarmacPlanes"].toInts();
}

const LoginStep step{LoginOrder::militaryBases, mapBases};

/// A base that the server has not named is closed and idle.
BaseRecord baseOf(const Bases& bases, Int code) {
    const auto base = bases.find(code);
    return base == bases.end() ? BaseRecord{} : base->second;
}

// The parts of dropFragNum decide how many lengths there are; the other columns are read at the
// same place, counted from 1. The range comes from the first and last pair alone, so the pairs
// must rise by count: (1, 70), (2, 20), (4, 10) gives 1 to 4.
std::vector<PatrolTerms> readPatrols(Row row) {
    const auto numbers = [](std::string_view text) { return Value::listOf(Strings::splitInts(text)); };
    std::vector<PatrolTerms> patrols;
    // For each length, pairs of a count and its weight.
    for (const std::string& chances : Strings::split(row["dropFragNum"].toText(), "|")) {
        const Int type = std::ssize(patrols) + 1;
        const std::vector<std::string> pairs = Strings::split(chances, ";");
        patrols.push_back({.energy = numbers(row["energy"].toText())[type].toInt(),
                           .lastTime = numbers(row["lastTime"].toText())[type].toInt(),
                           .maxAssistTime = numbers(row["assistTime"].toText())[type].toInt(),
                           .dropFragMin = numbers(pairs.front())[1].toInt(),
                           .dropFragMax = numbers(pairs.back())[1].toInt()});
    }
    return patrols;
}

} // namespace

std::set<Int> getMilitaryBattlePlanes() {
    std::set<Int> planes;
    for (const auto& [code, base] : MilitaryBaseData.selfMilitaryBases)
        if (base.battlePlane != 0) planes.insert(base.battlePlane);
    return planes;
}

BaseEntry getBaseEntry(Int code) {
    const Row row = SQL::getMilitaryBase(code);
    BaseEntry entry{baseOf(MilitaryBaseData.militaryBases, code)};
    entry.id = row.id();
    entry.level = row["level"].toInt();
    entry.instanceWaveCode = row["instanceWaveCode"].toInt();
    entry.name = row["name"].toText();
    entry.describe = row["describe"].toText();
    entry.patrols = readPatrols(row);
    entry.monsters = Strings::splitInts(row["monsters"].toText());
    std::erase(entry.monsters, 0);
    entry.openAward = Goods::parseList(row["openAward"]);
    entry.dropGoods = Goods::parseList(row["dropGoods"]);
    return entry;
}

// Standing exactly on the unlocking stage counts only with a star. For stage 20, a highest stage
// of 21 is enough, while 20 needs at least one star there.
bool isBaseReached(Int code, Int highestInstanceCode) {
    const Row row = SQL::getMilitaryBase(code);
    if (!row || PlayerData.lv < row["level"].toInt()) return false;
    const Int stage = row["instanceWaveCode"].toInt();
    return highestInstanceCode > stage ||
           (highestInstanceCode == stage && WarController::getInstanceStarByCode(stage) > 0);
}

std::vector<BaseOwner> formatMilitaryBaseData() {
    BaseOwner self{PlayerBrief{.uid = PlayerData.uid,
                               .name = PlayerData.name,
                               .lv = PlayerData.lv,
                               .vipLv = PlayerData.vipLv,
                               .force = PlayerData.force,
                               .image = PlayerData.image,
                               .frame = PlayerData.frame}};
    self.milRank = PlayerData.milRank;
    self.militaryBaseTarmac = MilitaryBaseData.militaryBaseTarmac;
    std::vector<BaseOwner> owners{self};
    owners.insert(owners.end(), MilitaryBaseData.friends.begin(), MilitaryBaseData.friends.end());
    return owners;
}

bool isRewardsExist() {
    return std::ranges::any_of(MilitaryBaseData.selfMilitaryBases,
                               [](const auto& base) { return base.second.rewards.has_value(); });
}

bool isBaseAttacked(const Bases& bases) {
    return std::ranges::any_of(bases, [](const auto& base) { return base.second.isAttacked; });
}

std::string getBaseMap(Int code) {
    return code >= 1 && code <= MilitaryBaseState::MAX_BASE ? fmt::format("ui/icon/Military{}.png", code) : "";
}

// The last match wins, so the result is the highest base only while the table rises by stage. With
// stages 10, 20 and 30, a stageCode of 25 gives the second row and 5 the first.
Row getCurrentMapBaseInfo(Int stageCode) {
    Row reached = SQL::getMilitaryBase(1);
    for (const Row row : SQL::getMilitaryBase())
        if (row["instanceWaveCode"].toInt() <= stageCode) reached = row;
    return reached;
}

bool checkMilitaryBaseMainHint(Int code) {
    const Row row = SQL::getMilitaryBase(code);
    if (!Unlock::isMilitaryBase() || !row) return false;
    if (PlayerData.lv < row["level"].toInt() || WarData.highestInstanceCode <= row["instanceWaveCode"].toInt())
        return false;
    const Bases& own = MilitaryBaseData.selfMilitaryBases;
    const BaseRecord base = baseOf(own, code);
    // The base before this one must be open, which base 1 is spared. An open base counts as idle
    // only once its end time is back at 0, not when that time has merely passed.
    return (code == 1 || baseOf(own, code - 1).isOpen) && (!base.isOpen || base.cruiseEndTime == 0);
}

bool checkHomeMilitaryBaseMainHint() {
    for (Int code = 1; code <= MilitaryBaseState::MAX_BASE; ++code)
        if (checkMilitaryBaseMainHint(code)) return true;
    return false;
}

// Uses find so that asking adds no empty plan to the map; the static gives the returned reference
// something lasting to refer to.
const PatrolPlan& patrolPlanOf(Int code) {
    static const PatrolPlan none;
    const auto found = MilitaryBaseData.militaryBasesPatrol.find(code);
    return found == MilitaryBaseData.militaryBasesPatrol.end() ? none : found->second;
}

// With 2 chosen, another 2 gives 0 and a 3 gives 3. The 0 is noted too, so that a withdrawn choice
// also outlives the next reply.
void togglePatrolLength(Int code, Int type) {
    PatrolPlan& plan = MilitaryBaseData.militaryBasesPatrol[code];
    plan.cruiseType = plan.cruiseType == type ? 0 : type;
    MilitaryBaseData.unsentLengths[code] = plan.cruiseType;
}

// Call it after the plans have been replaced, or the new ones overwrite the choice. The predicate
// restores while it filters, and an entry it keeps is applied again on later calls until the base
// patrols or holds rewards.
void keepUnsentLengths() {
    std::erase_if(MilitaryBaseData.unsentLengths, [](const auto& chosen) {
        const BaseRecord base = baseOf(MilitaryBaseData.militaryBases, chosen.first);
        if (base.isCruising || base.rewards) return true;
        MilitaryBaseData.militaryBasesPatrol[chosen.first].cruiseType = chosen.second;
        return false;
    });
}

bool canHelpOwnBase() {
    return MilitaryBaseData.helpSelfTimes < 1;
}

} // namespace MilitaryBaseController
} // namespace sortie
