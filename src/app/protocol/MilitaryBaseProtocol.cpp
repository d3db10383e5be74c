/*
 * Keeps MilitaryBaseData current from the MilitaryBase replies. A reply about one base goes
 * through storeOne, which files it under its code, while Welcome, AKeyCruise and GetAward replace
 * whole maps. The bases on show and the player's own are separate maps, so each callback chooses
 * which to write. Recounts and notices follow the writes they depend on.
 */
#include "app/controller/MilitaryBaseController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

// A reference, so writes through this shorter name land in MilitaryBaseData itself.
MilitaryBaseState& state = MilitaryBaseData;

/// Stores the one base, or its plan, that a reply is about.
template <class Record>
void storeOne(std::map<Int, Record>& records, const Value& content, std::string_view field) {
    // A reply without a code is skipped, not filed under a default key. With code 3, entry 3 is
    // created or replaced and the other entries stay.
    if (const auto code = content["militaryBaseCode"].optInt()) records[*code] = Record::from(content[field]);
}

void storeShownBase(const Value& content) {
    storeOne(state.militaryBases, content, "militaryBaseItem");
}

// The same record goes into both maps, so the base on show and the player's own copy agree.
void storeOwnBase(const Value& content) {
    storeShownBase(content);
    storeOne(state.selfMilitaryBases, content, "militaryBaseItem");
}

void storePlan(const Value& content) {
    storeOne(state.militaryBasesPatrol, content, "militaryBasePatrolItem");
}

// Both maps are replaced, so a base or plan that the reply leaves out is gone afterwards.
void storeShownBases(const Value& content) {
    state.militaryBases = readByNumber<BaseRecord>(content["militaryBase"]);
    state.militaryBasesPatrol = readByNumber<PatrolPlan>(content["militaryBasePatrol"]);
}

void recountPostedPlanes() {
    state.battlePlanes = MilitaryBaseController::getMilitaryBattlePlanes();
}

void announceChange() {
    Global::UIPushNotice(UIEvent::EVENT_MILITARY_BASE_ITEM_DATA_CHANGE);
}

void WelcomeCallback(const Value& content) {
    storeShownBases(content);
    state.highestInstanceCode = content["highestInstanceCode"].toInt();
    // Welcome can also be about another player's bases. Those are only shown: the player's own
    // bases and tarmac below must keep their values.
    if (!isFlagSet(content["isSelf"])) return;
    MilitaryBaseController::keepUnsentLengths();
    // The copy comes after keepUnsentLengths, so whatever that call changes in the shown bases
    // reaches the player's own map too.
    state.selfMilitaryBases = state.militaryBases;
    state.militaryBaseTarmac = Tarmac::from(content["militaryBaseTarmac"]);
    state.militaryBaseTarmacPlanes = content["militaryBaseTarmacPlanes"].toInts();
}

Value FriendInfoCallback(const Reply& reply) {
    state.friends = readRecords<BaseOwner>(reply.content["friends"]);
    return reply.content;
}

void FightCallback(const Value& content) {
    storeOwnBase(content);
    announceChange();
}

void BasePlaneCallback(const Value& content) {
    storeOwnBase(content);
    storePlan(content);
    MilitaryBaseController::keepUnsentLengths();
    // The recount takes no arguments and works from stored state, so it has to follow the stores
    // above.
    recountPostedPlanes();
}

void BaseOffPlaneCallback(const Value& content) {
    storeOwnBase(content);
    recountPostedPlanes();
    announceChange();
}

// Writes the shown base and its plan, but not the player's own map.
void InspectBeginCallback(const Value& content) {
    storeShownBase(content);
    storePlan(content);
    announceChange();
}

void AKeyCruiseCallback(const Value& content) {
    storeShownBases(content);
    // The plans have just been replaced as a whole, and the lengths not yet sent are dropped with
    // the old ones.
    state.unsentLengths.clear();
    take(PlayerData.energy, content["energy"]);
    announceChange();
}

void GetAwardCallback(const Value& content) {
    // Assignment runs from right to left: the reply is read once into the shown bases, then copied
    // to the player's own.
    state.selfMilitaryBases = state.militaryBases = readByNumber<BaseRecord>(content["militaryBase"]);
    recountPostedPlanes();
    Global::UIPushNotice(Notice::MILITARY_GET_AWARD_SUCCESS);
}

void HelpCallback(const Value& content) {
    storeShownBase(content);
    // A reply without diamonds leaves the earlier amount in place.
    if (const auto diamonds = content["militaryBaseDiamond"].optInt()) state.gotDiamond = diamonds;
    take(state.helpSelfTimes, content["militaryBaseHelpTimes"]);
    announceChange();
}

/// The friend that the assist on its way is for: its reply counts the assists given to them, without naming them.
std::string assistedFriend;

// Notes the friend on the way out and sends the content unchanged. There is one slot, holding the
// fid of the latest request.
Value AssistRequest(const Value& content, Int) {
    assistedFriend = content["fid"].toText();
    return content;
}

void AssistCallback(const Value& content) {
    storeShownBase(content);
    // The index operator creates the entry on the first assist to a friend. With no fid noted,
    // nothing is counted.
    if (!assistedFriend.empty()) take(state.militaryBaseAssistTimes[assistedFriend], content["assistTimes"]);
    announceChange();
}

void TarmacCallback(const Value& content) {
    if (const Value& planes = content["militaryBaseTarmacPlanes"]) state.militaryBaseTarmacPlanes = planes.toInts();
    // The tarmac record is not stored here; it travels inside the notice.
    Global::UIPushNotice(Notice::MILITARYBASE_TARMAC_CHANGE, {{"militaryBaseTarmac", content["militaryBaseTarmac"]}});
}

const MessageModule MilitaryBaseProtocol{
    "MilitaryBase",
    {
        {.method = "Welcome", .reply = onSuccess(WelcomeCallback), .onlyReads = true},
        {.method = "FriendInfo", .reply = FriendInfoCallback, .onlyReads = true},
        {.method = "Fight", .reply = onSuccess(FightCallback)},
        {.method = "BasePlane", .reply = onSuccess(BasePlaneCallback)},
        {.method = "BaseOffPlane", .reply = onSuccess(BaseOffPlaneCallback)},
        {.method = "InspectBegin", .reply = onSuccess(InspectBeginCallback)},
        {.method = "AKeyCruise", .reply = onSuccess(AKeyCruiseCallback)},
        {.method = "GetAward", .reply = onSuccess(GetAwardCallback)},
        {.method = "Help", .reply = onSuccess(HelpCallback)},
        {.method = "Assist", .request = AssistRequest, .reply = onSuccess(AssistCallback)},
        {.method = "TarmacCruiseBegin", .reply = onSuccess(TarmacCallback)},
        {.method = "TarmacGetReward", .reply = onSuccess(TarmacCallback)},
    }};

} // namespace
} // namespace sortie
