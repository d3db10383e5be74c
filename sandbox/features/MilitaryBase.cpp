/*
 * Runs the player's bases through their cycle: a won fight opens a base, a plane is posted, a
 * timed patrol flies, and its rewards wait on the base until they are collected. Friends can
 * shorten a patrol, fight off an attack or park a plane on the owner's tarmac. In the player's
 * record, militaryBase holds the live state, militaryBasePatrol the last choice of plane and type,
 * militaryBaseTarmac the player's own tarmac, and militaryBaseTarmacPlanes the planes parked at
 * friends. ownerOf() finds the record to act on, so the handlers treat the player, other roles and
 * generated friends alike.
 */
#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Planes.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

// The military bases: garrisons, patrols, attacks and help fights, assists between friends, and the tarmac.
namespace sortie::sandbox {
namespace {

// Counts the bases of generated friends; a role's own come from the rows of the base table.
constexpr Int baseCount = 6;
/// The veteran has garrisons left to fight.
constexpr Int veteranBases = 3;
// Values of fightResult in the replies of fight() and help().
constexpr Int won = 888, lost = 444;
// Assists, help diamonds and self helps are counted per day and cleared by startDay(). The tarmac
// limit instead counts the planes parked at this moment.
constexpr Int mostAssistsToAFriend = 5, mostHelpDiamonds = 50, mostSelfHelps = 1, mostTarmacPlanes = 2;
// What the plane's owner receives on top of a fragment; the tarmac's owner gets the table's drops
// instead.
constexpr Int tarmacDiamonds = 10;
constexpr Int noLongerAttacked = -3447, patrolEnded = -3448, alreadyPatrolled = -3449, situationChanged = -3450;
constexpr Int planeIsBusy = -2051;

// battlePlane, assistTime, rewards and helperInfo are absent until something sets them. The checks
// for a missing plane read that absence as 0, and the presence of rewards is itself a state.
const Value idleBase{{"isOpen", 0}, {"isCruising", 0}, {"isAttacked", 0}, {"cruiseEndTime", 0}, {"cruiseType", 0}};
// Assigned as a whole to free a tarmac, which also drops the visitor's fid and name, the planeId
// and the marks of who has collected.
const Value emptyTarmac{{"planeCode", 0}, {"isCruising", 0}, {"cruiseEndTime", 0}};

// Reads a column that lists one number per patrol type, counted from 1: of 10, 20 and 30, type 2
// gives 20. A type outside the list gives 0, as does the type 0 of an idle base.
Int termOf(Row row, std::string_view column, Int type) {
    const std::vector<Int> terms = Strings::splitInts(row[column].toText());
    return type >= 1 && type <= std::ssize(terms) ? terms[type - 1] : 0;
}

/// A tarmac as players see it, without what only the server keeps.
Value shownTarmac(const Value& tarmac) {
    Value shown = tarmac;
    // Erased from the copy only; the stored tarmac still needs the marks to know when both sides
    // are done.
    for (const auto mark : {"ownerCollected", "visitorCollected", "planeId"}) shown.erase(mark);
    return shown;
}

bool isPatrolling(const Value& base) {
    // Tells only the flag. A patrol whose time is up still counts as flying until somebody settles
    // it, so callers that care compare cruiseEndTime too.
    return base["isCruising"] == 1;
}

// ---- Whose bases

/// A generated friend's bases, made up once from their index: some open, one on patrol, and every other friend has
/// one under attack; every third friend's tarmac is taken by somebody else.
Value madeUpBases(Call& call, Int index) {
    Value owner{
        {"militaryBase", Value::map()}, {"militaryBasePatrol", Value::map()}, {"militaryBaseTarmac", emptyTarmac}};
    // Gives two to five open bases: index 7 has 2 + 3 = 5. Bases 1 and 2 are therefore open for
    // every friend, which the patrols set up below rely on.
    const Int open = std::min<Int>(baseCount, 2 + index % 4);
    for (Int code = 1; code <= baseCount; ++code) {
        Value base = idleBase;
        if (code <= open) base.set("isOpen", 1);
        owner.edit("militaryBase").set(code, base);
    }
    const Row row = SQL::getMilitaryBase(1);
    const Value& planes = call.server.rival(index)["planes"];
    const Int plane = planes.empty() ? 0 : planes.at(0)["id"].toInt();
    // Half of the type 1 duration is left, as if the patrol had been under way for a while: with a
    // lastTime of 3600 seconds it ends in 30 minutes.
    const Value patrol{{"isCruising", 1},
                       {"cruiseType", 1},
                       {"battlePlane", plane},
                       {"assistTime", 0},
                       {"cruiseEndTime", call.now + termOf(row, "lastTime", 1) * Time::msPerSecond / 2}};
    owner.edit("militaryBase").edit(1).merge(patrol);
    // For an even index base 2 flies the same patrol as base 1, with the attack that help() can
    // then fight off.
    if (index % 2 == 0) owner.edit("militaryBase").edit(2).merge(patrol).set("isAttacked", 1);
    if (index % 3 == 0) {
        // The visitor is the generated player with the next index, so the tarmac shows a name and
        // plane that can be looked up.
        const Value other = Rivals::identity(index + 1);
        const Value& otherPlanes = call.server.rival(index + 1)["planes"];
        owner.set("militaryBaseTarmac", {{"planeCode", otherPlanes.empty() ? 0 : otherPlanes.at(0)["code"].toInt()},
                                         {"isCruising", 1},
                                         {"cruiseEndTime", call.now + Time::msPerHour},
                                         {"fid", other["uid"]},
                                         {"name", other["name"]}});
    }
    return owner;
}

/// The record that holds an owner's bases: the player's own, another role's, or a made-up friend's.
Value& ownerOf(Call& call, const std::string& uid) {
    // An empty uid means the player, since requests about the own bases may leave fid out.
    if (uid.empty() || uid == call.account.uid) return call.player;
    // The live record of the other role, so what a handler changes here is what that role finds at
    // its next call.
    if (Account* role = call.server.role(uid, call.account.sid)) return role->player;
    const auto index = Rivals::indexOf(uid);
    // A uid that is neither a role nor a generated player is refused before anything is stored
    // under it.
    call.require(index.has_value());
    // Made up only once and then kept in the world, so that assists, won help fights and parked
    // planes are still there at the next visit.
    if (!call.world["militaryBase"].has(uid)) call.world.edit("militaryBase").set(uid, madeUpBases(call, *index));
    return call.world.edit("militaryBase").edit(uid);
}

bool isFriend(const Call& call, const std::string& uid) {
    return call.player["friends"].has(uid);
}

const Value& identityOf(Call& call, const std::string& uid) {
    return call.server.findPlayer(uid, call.account.sid);
}

// ---- Patrols

/// What a finished patrol brings: fragments of the plane that flew it, and a few of the base's goods.
Value patrolRewards(Call& call, Int code, const Value& base) {
    // Needs the base as it was in flight, with its cruiseType and battlePlane. The list may come
    // out empty when the plane has no fragment and no goods are drawn.
    const Row row = SQL::getMilitaryBase(code);
    Value rewards = Value::list();
    // Picks the group of fragment counts and also multiplies the goods: a type 3 patrol brings
    // three times the table's number of each kind drawn, and each kind has an even chance.
    const Int type = base["cruiseType"].toInt();
    const Value& plane = call.player["planes"][base["battlePlane"].toInt()];
    // The fragment belongs to the plane's own table row; a plane without one brings only goods.
    if (const Int fragment = SQL::getPlane(plane["code"])["fragment"].toInt(); fragment != 0) {
        // Groups are split by "|", one per patrol type, and the choices within a group by ";".
        // From "2;3|4;5" a type 2 patrol brings 4 or 5 fragments.
        const std::vector<std::string> groups = Strings::split(row["dropFragNum"].toText(), "|");
        // The clamp keeps the index valid: a type beyond the last group uses the last one.
        const std::vector<std::string> pairs =
            Strings::split(groups[std::clamp<std::size_t>(type, 1, groups.size()) - 1], ";");
        // The choices are equally likely, and only the first number of the chosen one is used.
        const Int count = Strings::splitInts(pairs[call.random.between(0, std::ssize(pairs) - 1)]).front();
        rewards.push(Goods{fragment, TOOL_TYPE::ZJSP, count}.toValue());
    }
    // Only items, equipment and fragments are shown as a patrol's rewards.
    for (const Goods& goods : Goods::parseList(row["dropGoods"]))
        if ((goods.type == TOOL_TYPE::COST || goods.type == TOOL_TYPE::ZJSP) && call.random.chance(0.5))
            rewards.push(Goods{goods.code, goods.type, goods.num * type}.toValue());
    return rewards;
}

/// Ends the player's patrols whose time is up, with their rewards.
void catchUp(Call& call) {
    // A role whose bases have not been created yet has nothing to settle.
    if (!call.player.has("militaryBase")) return;
    for (const auto& [key, base] : call.player["militaryBase"].entries()) {
        // A patrol that ends exactly now counts as finished; assist() uses the same boundary and
        // refuses at that moment.
        if (!isPatrolling(base) || base["cruiseEndTime"].toInt() > call.now) continue;
        const Int code = key.toInt();
        const Value rewards = patrolRewards(call, code, base);
        Value& edited = call.player.edit("militaryBase").edit(code);
        // An attack ends with its patrol. cruiseType and cruiseEndTime stay until getAward()
        // resets them, and battlePlane stays for the next patrol.
        edited.merge({{"isCruising", 0}, {"isAttacked", 0}});
        // An empty list must not be stored: startPatrol() refuses while the key exists, whereas a
        // base without it can fly again at once.
        if (!rewards.empty()) edited.set("rewards", rewards);
        Pushes::notice(call, call.account, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_MILITARYBASE_CRUISEEND,
                       call.account.uid, Value::list({code}));
    }
}

/// Made-up friends fly their next patrol as soon as one ends.
void keepFriendsFlying(Call& call, Value& owner) {
    // The new end counts from now and not from the old one, so a patrol that ended days ago still
    // gets four full hours. Clearing assistTime opens it to assists again.
    for (const auto& [key, base] : owner["militaryBase"].entries())
        if (isPatrolling(base) && base["cruiseEndTime"].toInt() <= call.now)
            owner.edit("militaryBase")
                .edit(key.toInt())
                .merge({{"cruiseEndTime", call.now + 4 * Time::msPerHour}, {"assistTime", 0}});
}

void startPatrol(Call& call, Int code, Int type) {
    const Row row = SQL::getMilitaryBase(code);
    Value& base = call.player.edit("militaryBase").edit(code);
    call.require(base["isOpen"] == 1 && type >= 1 && type <= 3);
    call.require(!isPatrolling(base), alreadyPatrolled);
    // Rewards have to be collected first, since the next patrol's would replace them under the
    // same key.
    call.require(!base.has("rewards") && base["isAttacked"] != 1, situationChanged);
    call.require(base["battlePlane"].toInt() != 0);
    // Charged after all the checks, so a refused start costs no energy. The price depends on the
    // type, like the duration below.
    spendCurrency(call, ATTR_CODE::SPY, termOf(row, "energy", type));
    base.merge({{"isCruising", 1},
                {"cruiseType", type},
                {"assistTime", 0},
                {"cruiseEndTime", call.now + termOf(row, "lastTime", type) * Time::msPerSecond}});
    // Kept apart from the base because getAward() sets the base's cruiseType back to 0, while this
    // remembers the last choice.
    call.player.edit("militaryBasePatrol").edit(code).set("cruiseType", type);
}

void postPlane(Call& call, Int code, Int planeId) {
    const Plane plane = Planes::unit(call, planeId);
    // Only planes of blue grade or better can be posted, and only to a base that is already open.
    call.require(plane.isPlane() && plane.grade >= ITEM_QUALITY::BLUE &&
                 call.player["militaryBase"][code]["isOpen"] == 1);
    // A plane stays bound to its base between patrols too, until another takes its place there.
    // Posting it again to the same base is allowed.
    for (const auto& [key, other] : call.player["militaryBase"].entries())
        call.require(key.toInt() == code || other["battlePlane"] != plane.id, planeIsBusy);
    // The counterpart of the check in tarmacCruiseBegin(): a plane is either at a base or on a
    // friend's tarmac, not both.
    for (const Value& parked : call.player["militaryBaseTarmacPlanes"]) call.require(parked != plane.id, planeIsBusy);
    Value& base = call.player.edit("militaryBase").edit(code);
    // The plane cannot be changed in flight, because the fragments are chosen from battlePlane
    // when the patrol ends.
    call.require(!isPatrolling(base), alreadyPatrolled);
    base.set("battlePlane", plane.id);
    call.player.edit("militaryBasePatrol").edit(code).set("battlePlane", plane.id);
}

// The owner is passed in because help() and assist() answer with a friend's base.
void replyWithBase(Call& call, Int code, const Value& owner) {
    call.reply.merge({{"militaryBaseCode", code}, {"militaryBaseItem", owner["militaryBase"][code]}});
}

// ---- Handlers

void create(Call& call) {
    // One closed base per table row, keyed by the row's id, which is the code that requests use.
    for (const Row row : SQL::getMilitaryBase()) call.player.edit("militaryBase").set(row.id(), idleBase);
    call.player.merge({{"militaryBasePatrol", Value::map()},
                       {"militaryBaseTarmac", emptyTarmac},
                       {"militaryBaseTarmacPlanes", Value::map()}});
}

/// After the friends. The veteran also finds a friend's plane on the tarmac, its cruise nearly done.
void makeVeteran(Call& call) {
    for (Int code = 1; code <= veteranBases; ++code) call.player.edit("militaryBase").edit(code).set("isOpen", 1);
    // Takes the first friend and stops. Without friends the tarmac stays empty as create() left
    // it.
    for (const auto& [uid, flags] : call.player["friends"].entries()) {
        const Value& visitor = identityOf(call, uid.text());
        const Value& planes = visitor["planes"];
        call.player.set("militaryBaseTarmac", {{"planeCode", planes.empty() ? 0 : planes.at(0)["code"].toInt()},
                                               {"isCruising", 1},
                                               {"cruiseEndTime", call.now + 30 * Time::msPerMinute},
                                               {"fid", uid.text()},
                                               {"name", visitor["name"]}});
        break;
    }
}

void startDay(Call& call) {
    // Replacing the assist counts with an empty map gives all friends their full number of assists
    // back.
    call.player.merge(
        {{"militaryBaseHelpTimes", 0}, {"militaryBaseDiamond", 0}, {"militaryBaseAssistTimes", Value::map()}});
}

void welcome(Call& call) {
    const std::string uid = call["fid"].toText();
    const bool isSelf = uid.empty() || uid == call.account.uid;
    call.require(isSelf || isFriend(call, uid));
    Value& owner = ownerOf(call, uid);
    if (!isSelf) keepFriendsFlying(call, owner);
    // A generated friend may have no highestInstanceCode; the fallback lies 10 past the stage that
    // base 6 asks for.
    const Int highest = isSelf ? call.player["highestInstanceCode"].toInt()
                               : identityOf(call, uid)["highestInstanceCode"].toInt(
                                     SQL::getMilitaryBase(6)["instanceWaveCode"].toInt() + 10);
    call.reply.merge({{"militaryBase", owner["militaryBase"]},
                      {"militaryBasePatrol", owner["militaryBasePatrol"]},
                      {"highestInstanceCode", highest},
                      {"isSelf", isSelf}});
    // A friend's tarmac is not part of this reply; friendInfo() shows it.
    if (isSelf)
        call.reply.merge({{"militaryBaseTarmac", shownTarmac(call.player["militaryBaseTarmac"])},
                          {"militaryBaseTarmacPlanes", call.player["militaryBaseTarmacPlanes"]}});
}

/// Each friend as the bases' friend strip shows them, under the keys "player.*".
void friendInfo(Call& call) {
    Value friends = Value::list();
    for (const auto& [key, flags] : call.player["friends"].entries()) {
        const std::string uid = key.text();
        const Value& other = identityOf(call, uid);
        // For a generated friend this also makes up the bases if nobody has visited them yet.
        Value& owner = ownerOf(call, uid);
        keepFriendsFlying(call, owner);
        const Value& tarmac = owner["militaryBaseTarmac"];
        bool isAttacked = false, canAssist = false;
        // The daily limit holds per friend, so using it up with one leaves the others open.
        const bool assistsLeft = call.player["militaryBaseAssistTimes"][uid].toInt() < mostAssistsToAFriend;
        for (const auto& [code, base] : owner["militaryBase"].entries()) {
            isAttacked = isAttacked || base["isAttacked"] == 1;
            // An idle base has type 0, so its cap is 0 and it cannot count as one to assist.
            const Int cap = termOf(SQL::getMilitaryBase(code.toInt()), "assistTime", base["cruiseType"].toInt());
            canAssist = canAssist || (isPatrolling(base) && assistsLeft && base["assistTime"].toInt() < cap);
        }
        // A tarmac whose cruise is over is still not empty: isCruising stays 1 until the rewards
        // are collected, so isTarmacCruiseEnd and isTarmacEmpty are never both true.
        Value row{
            {"player.uid", uid},
            {"player.isAttacked", isAttacked},
            {"player.canAssist", canAssist},
            {"player.tarmacPlane", tarmac["planeCode"]},
            {"player.isTarmacCruiseEnd", tarmac["isCruising"] == 1 && tarmac["cruiseEndTime"].toInt() <= call.now},
            {"player.isTarmacEmpty", tarmac["isCruising"] != 1},
            {"player.militaryBaseTarmac", shownTarmac(tarmac)}};
        for (const auto field : {"lv", "name", "vipLv", "image", "frame", "milRank", "force"})
            row.set(std::string("player.") + field, other[field]);
        friends.push(row);
    }
    call.reply.set("friends", friends);
}

bool isStageReached(const Call& call, Int stage) {
    const Int highest = call.player["highestInstanceCode"].toInt();
    // Stages below the highest one count as passed. The highest itself needs at least one star:
    // with highest 105 and no star there, stage 104 is reached but 105 is not.
    return highest > stage || (highest == stage && call.player["instanceStars"][stage].toInt() > 0);
}

void fight(Call& call) {
    const Int code = call["code"].toInt();
    const Row row = SQL::getMilitaryBase(code);
    call.require(bool(row));
    call.require(call.player["lv"].toInt() >= row["level"].toInt(), levelTooLow);
    call.require(isStageReached(call, row["instanceWaveCode"].toInt()), conditionNotMet);
    // Bases open in order, each requiring the one before it; base 1 has none before it.
    call.require(code == 1 || call.player["militaryBase"][code - 1]["isOpen"] == 1, conditionNotMet);
    // Without this, an open base could be fought for again and its opening award granted twice.
    call.require(call.player["militaryBase"][code]["isOpen"] != 1, situationChanged);
    const battle::Report report =
        Fights::resolve(call, Fights::againstMonsters(call.player, row["monsters"].toText(), row["teamName"].toText()));
    const bool isWon = report.result == 1;
    call.reply.merge(
        {{"process", report.toValue()}, {"fightResult", isWon ? won : lost}, {"vipGainData", Value::list()}});
    if (isWon) {
        call.player.edit("militaryBase").edit(code).set("isOpen", 1);
        grant(call, row["openAward"]);
        // Must follow the grant, whose items it copies out of the reply. After a lost fight the
        // list stays empty.
        call.reply.set("vipGainData", call.reply["addItems"]);
    }
    replyWithBase(call, code, call.player);
}

void basePlane(Call& call) {
    const Int code = call["code"].toInt();
    postPlane(call, code, call["planeId"].toInt());
    replyWithBase(call, code, call.player);
    call.reply.set("militaryBasePatrolItem", call.player["militaryBasePatrol"][code]);
}

void inspectBegin(Call& call) {
    const Int code = call["code"].toInt();
    startPatrol(call, code, call["type"].toInt());
    replyWithBase(call, code, call.player);
    call.reply.set("militaryBasePatrolItem", call.player["militaryBasePatrol"][code]);
}

void aKeyCruise(Call& call) {
    // The VIP level that unlocks starting several patrols at once comes from the unlock table.
    call.require(call.player["vipLv"].toInt() >= SQL::getUnlock(104)["vipLv"].toInt(), vipTooLow);
    const Value& plans = call["mapCodeAndType"];
    call.require(!plans.empty());
    for (const auto& [key, plan] : plans.entries()) {
        const Int code = key.toInt();
        // An unchanged plane needs no posting. Plans run one after another, so a plane can move
        // from base 1 to base 2 only if base 1's plan comes first and takes another plane.
        if (plan["battlePlane"].toInt() != call.player["militaryBase"][code]["battlePlane"].toInt())
            postPlane(call, code, plan["battlePlane"].toInt());
        // The same checks and energy price as for a single patrol apply to each plan.
        startPatrol(call, code, plan["cruiseType"].toInt());
    }
    call.reply.merge({{"militaryBase", call.player["militaryBase"]},
                      {"militaryBasePatrol", call.player["militaryBasePatrol"]},
                      {"energy", call.player["energy"]}});
}

void getAward(Call& call) {
    bool collected = false;
    for (const Value& listed : call["militaryBaseCodes"]) {
        const Int code = listed.toInt();
        const Value& base = call.player["militaryBase"][code];
        // Codes without waiting rewards are passed over; the request is refused only when none of
        // the listed bases had any.
        if (!base.has("rewards")) continue;
        for (const Goods& goods : Goods::parseList(base["rewards"])) give(call, goods);
        Value& edited = call.player.edit("militaryBase").edit(code);
        // Removing the key is what lets the base start its next patrol. The posted plane stays.
        edited.erase("rewards");
        edited.merge({{"cruiseEndTime", 0}, {"cruiseType", 0}});
        collected = true;
    }
    call.require(collected, patrolEnded);
    call.reply.set("militaryBase", call.player["militaryBase"]);
}

/// A help fight against the attackers of a base: the owner's own once a day, or a friend's for diamonds.
void help(Call& call) {
    const Int code = call["baseCode"].toInt();
    const Row row = SQL::getMilitaryBase(code);
    const std::string uid = call["fid"].toText();
    const bool isSelf = uid.empty() || uid == call.account.uid;
    call.require(bool(row) && (isSelf || isFriend(call, uid)));
    // Checked before the fight and counted after it whatever the result, so a lost fight uses up
    // the day's self help as well. Helping friends is limited by the diamonds alone.
    if (isSelf) call.require(call.player["militaryBaseHelpTimes"].toInt() < mostSelfHelps, noAttemptsLeft);
    Value& owner = ownerOf(call, uid);
    call.require(owner["militaryBase"][code]["isAttacked"] == 1, noLongerAttacked);
    const battle::Report report =
        Fights::resolve(call, Fights::againstMonsters(call.player, row["ISTeam"].toText(), row["ISteamName"].toText()));
    const bool isWon = report.result == 1;
    if (isSelf) call.player.set("militaryBaseHelpTimes", call.player["militaryBaseHelpTimes"].toInt() + 1);
    Int diamond = 0;
    if (isWon) {
        if (!isSelf) {
            const Int earned = call.player["militaryBaseDiamond"].toInt();
            // Cuts the award to what is left of the day's 50: with 45 earned, an award of 10 pays
            // 5. At 50 it pays nothing, but the fight still ends the attack.
            diamond = std::min(Goods::parseList(row["helpAward"]).front().num, mostHelpDiamonds - earned);
            if (diamond > 0) give(call, {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, diamond});
            call.player.set("militaryBaseDiamond", earned + diamond);
        }
        // Ends the attack and leaves the helper's name, diamonds and the fight's record on the
        // base for its owner to see.
        owner.edit("militaryBase")
            .edit(code)
            .merge({{"isAttacked", 0},
                    {"helperInfo",
                     {{"uid", call.account.uid},
                      {"name", call.player["name"]},
                      {"diamond", diamond},
                      {"process", report.toValue()}}}});
    }
    Value gains = Value::list();
    // Empty after a loss, for the own base, and once the day's diamonds are used up.
    if (diamond > 0) gains.push(Goods{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, diamond}.toValue());
    call.reply.merge({{"process", report.toValue()},
                      {"fightResult", isWon ? won : lost},
                      {"vipGainData", gains},
                      {"militaryBaseDiamond", call.player["militaryBaseDiamond"].toInt()},
                      {"militaryBaseHelpTimes", call.player["militaryBaseHelpTimes"].toInt()}});
    replyWithBase(call, code, owner);
}

void assist(Call& call) {
    const Int code = call["baseCode"].toInt();
    const std::string uid = call["fid"].toText();
    const Row row = SQL::getMilitaryBase(code);
    call.require(bool(row) && uid != call.account.uid && isFriend(call, uid));
    const Int given = call.player["militaryBaseAssistTimes"][uid].toInt();
    call.require(given < mostAssistsToAFriend, noAttemptsLeft);
    Value& owner = ownerOf(call, uid);
    // Comes before the checks so that a patrol which has run out is renewed and can be assisted at
    // once, instead of being refused as ended.
    keepFriendsFlying(call, owner);
    Value& base = owner.edit("militaryBase").edit(code);
    call.require(isPatrolling(base) && base["cruiseEndTime"].toInt() > call.now, patrolEnded);
    // assistTime sums the addTime of earlier assists on this patrol, whoever gave them, so the cap
    // belongs to the patrol and not to the helper.
    call.require(base["assistTime"].toInt() < termOf(row, "assistTime", base["cruiseType"].toInt()), situationChanged);
    // Brings the end closer: a reduceTime of 600 takes ten minutes off. The end may then lie in
    // the past, and the patrol is settled at the next catch-up.
    base.merge({{"assistTime", base["assistTime"].toInt() + row["addTime"].toInt()},
                {"cruiseEndTime", base["cruiseEndTime"].toInt() - row["reduceTime"].toInt() * Time::msPerSecond}});
    call.player.edit("militaryBaseAssistTimes").set(uid, given + 1);
    replyWithBase(call, code, owner);
    call.reply.set("assistTimes", given + 1);
}

// ---- The tarmac

bool isParked(const Call& call, Int planeId) {
    // The map is keyed by the friend's uid, so a plane has to be searched for among the values.
    return std::ranges::any_of(call.player["militaryBaseTarmacPlanes"],
                               [planeId](const Value& parked) { return parked.toInt() == planeId; });
}

void tarmacCruiseBegin(Call& call) {
    const std::string uid = call["fid"].toText();
    call.require(uid != call.account.uid && isFriend(call, uid));
    // Counts planes still parked, including those whose cruise is over, so collecting one makes
    // room for another.
    call.require(call.player["militaryBaseTarmacPlanes"].size() < mostTarmacPlanes, noAttemptsLeft);
    const Plane plane = Planes::unit(call, call["planeId"].toInt());
    call.require(plane.isPlane() && plane.grade >= ITEM_QUALITY::BLUE && !isParked(call, plane.id), planeIsBusy);
    // Covers planes posted to an idle base as well, since a base keeps its plane between patrols.
    for (const Value& base : call.player["militaryBase"]) call.require(base["battlePlane"] != plane.id, planeIsBusy);
    Value& owner = ownerOf(call, uid);
    // A finished cruise still blocks the tarmac until it is cleared by collecting.
    call.require(owner["militaryBaseTarmac"]["isCruising"] != 1, situationChanged);
    const Row row = SQL::getMilitaryBaseTarmac(1);
    spendCurrency(call, ATTR_CODE::SPY, row["energy"].toInt());
    owner.set("militaryBaseTarmac", {{"planeCode", plane.code},
                                     {"isCruising", 1},
                                     {"cruiseEndTime", call.now + row["lastTime"].toInt() * Time::msPerSecond},
                                     {"fid", call.account.uid},
                                     {"name", call.player["name"]},
                                     {"planeId", plane.id}});
    // Keyed by the tarmac's owner, which is how tarmacGetReward() finds the entry to remove.
    call.player.edit("militaryBaseTarmacPlanes").set(uid, plane.id);
    call.reply.merge({{"militaryBaseTarmacPlanes", call.player["militaryBaseTarmacPlanes"]},
                      {"militaryBaseTarmac", shownTarmac(owner["militaryBaseTarmac"])}});
}

/// The tarmac's owner and the plane's owner each collect once; the tarmac is free when both have.
void tarmacGetReward(Call& call) {
    const std::string uid = call["fid"].toText();
    const bool isOwner = uid.empty() || uid == call.account.uid;
    call.require(isOwner || isFriend(call, uid));
    Value& owner = ownerOf(call, uid);
    Value& tarmac = owner.edit("militaryBaseTarmac");
    // Both sides have to wait for the end of the cruise; an empty tarmac is refused here too.
    call.require(tarmac["isCruising"] == 1 && tarmac["cruiseEndTime"].toInt() <= call.now, situationChanged);
    const std::string visitor = tarmac["fid"].toText();
    if (isOwner) {
        call.require(tarmac["ownerCollected"] != 1, alreadyClaimed);
        grant(call, SQL::getMilitaryBaseTarmac(1)["tarmacDropsShow"]);
        tarmac.set("ownerCollected", 1);
    } else {
        // On a friend's tarmac only the player who parked the plane there may collect.
        call.require(visitor == call.account.uid, conditionNotMet);
        const Row plane = SQL::getPlane(tarmac["planeCode"]);
        grant(call, Goods{plane["fragment"].toInt(), TOOL_TYPE::ZJSP, 1});
        grant(call, Goods{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, tarmacDiamonds});
        // Releases the plane for bases and other tarmacs, and frees one of the two places.
        call.player.edit("militaryBaseTarmacPlanes").erase(uid);
        tarmac.set("visitorCollected", 1);
        call.reply.set("militaryBaseTarmacPlanes", call.player["militaryBaseTarmacPlanes"]);
    }
    // A made-up player collects at once, and a made-up friend's tarmac only waits for the player.
    const bool ownerDone = tarmac["ownerCollected"] == 1 || !call.server.role(uid, call.account.sid);
    const bool visitorDone = tarmac["visitorCollected"] == 1 || !call.server.role(visitor, call.account.sid);
    // With two real roles the first to collect leaves the tarmac occupied and the second frees it.
    // Where the other side is generated, a single collection is enough.
    if (ownerDone && visitorDone) {
        if (Account* role = call.server.role(visitor, call.account.sid); role && role != &call.account)
            role->player.edit("militaryBaseTarmacPlanes").erase(isOwner ? call.account.uid : uid);
        tarmac = emptyTarmac;
    }
    // Read after the possible reset, so the reply already shows an empty tarmac when this call
    // freed it.
    call.reply.set("militaryBaseTarmac", shownTarmac(tarmac));
}

// The order puts this feature after the friends, whose list makeVeteran() reads. With catchUp()
// run before the handlers, they find the player's own finished patrols already settled and their
// rewards in place.
const Feature feature{"MilitaryBase",
                      {{"MilitaryBase_Welcome", welcome},
                       {"MilitaryBase_FriendInfo", friendInfo},
                       {"MilitaryBase_Fight", fight},
                       {"MilitaryBase_BasePlane", basePlane},
                       {"MilitaryBase_InspectBegin", inspectBegin},
                       {"MilitaryBase_AKeyCruise", aKeyCruise},
                       {"MilitaryBase_GetAward", getAward},
                       {"MilitaryBase_Help", help},
                       {"MilitaryBase_Assist", assist},
                       {"MilitaryBase_TarmacCruiseBegin", tarmacCruiseBegin},
                       {"MilitaryBase_TarmacGetReward", tarmacGetReward}},
                      {.order = 110, .create = create, .veteran = makeVeteran, .newDay = startDay, .before = catchUp}};

} // namespace
} // namespace sortie::sandbox
