/*
 * Decides which features the player may use by comparing level and VIP level with rows of the
 * unlock table. A typical check looks up its row with `rowOf`, tests it, and on failure either
 * shows a message, if the caller asked for one, or offers a recharge. `refuse` and the offers
 * return false, so they stand behind `||` and run only when the test has failed. Some checks add
 * other conditions, such as union membership, battle progress or a flag of the player.
 */
#include "app/manager/core/Unlock.h"

#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Log.h"

namespace sortie::Unlock {
namespace {

// The rows that no gate or level of the header names.
enum RowId : Int {
    // The numbers are keys of the unlock table and must match it. Some start a run of neighbouring
    // rows: `tacticSlot1` covers 76 and 77, `uavSlot2` covers 91 to 93, and `resourcePointTab1`
    // covers 95 to 98.
    autoUpgrade = 2,
    fiveStrength = 3,
    fiveSweep = 4,
    tenSweep = 25,
    autoComminution = 26,
    fightFiveTimes = 49,
    onceRob = 50,
    cultivate5Times = 54,
    cultivate10Times = 55,
    autoBattle = 58,
    oilFieldSweep = 72,
    tacticSlot1 = 76,
    uavSlot2 = 91,
    quickBuyEquip = 94,
    resourcePointTab1 = 95,
    resourceSweep = 101,
    resourceOneKeySweep = 102,
    spyActionSweep = 103,
    militaryBasePatrol = 104,
};
constexpr Int paidTacticSlot = 3, lastUAVSlot = 4;

Row rowOf(Int id) {
    // A missing row is reported but still returned, so callers go on with an absent row.
    const Row row = SQL::getUnlock(id);
    if (!row) diagnostic("the unlock table has no row {}", id);
    return row;
}

bool hasLevel(Row row) {
    return PlayerData.lv >= row["lv"].toInt();
}

bool hasVipLevel(Row row) {
    return PlayerData.vipLv >= row["vipLv"].toInt();
}

bool refuse(bool showMessage, Int textId, const std::vector<Value>& args = {}) {
    if (showMessage) Message::show(L(textId, args));
    return false;
}

bool checkLevel(Row row, bool showMessage) {
    return hasLevel(row) ||
           refuse(showMessage, 30005, {row["note"].toText() + row["lv"].toText(), row["note"], row["lv"]});
}

bool checkVipLevel(Row row, bool showMessage) {
    return hasVipLevel(row) || refuse(showMessage, 25003, {row["note"], row["vipLv"]});
}

bool offerVip(Row row) {
    UIHelper::isGuideToRecharge(L(111146, {row["note"]}) + L(111148, {row["vipLv"]}));
    return false;
}

bool offerVipOrLevel(Row row) {
    UIHelper::isGuideToRecharge(L(111146, {row["note"]}) + L(111150, {row["vipLv"], row["lv"]}));
    return false;
}

bool bothOrOffer(Int id) {
    // Checked without a message, so that only the offer appears.
    return isCheckLvs(rowOf(id)) || offerVip(rowOf(id));
}

bool eitherOrOffer(Int id) {
    return isCheckLvOrVipLv(rowOf(id)) || offerVipOrLevel(rowOf(id));
}

} // namespace

bool isCheckLvs(Row row, bool showMessage) {
    // The level is tested first, and when both fall short only its message is shown.
    return checkLevel(row, showMessage) && checkVipLevel(row, showMessage);
}

bool isCheckLv(Row row, bool showMessage) {
    // A level of 0 marks a row that goes by VIP level alone. With another level the VIP level is
    // ignored, so a row with `lv` 30 and `vipLv` 5 asks only for level 30.
    return row["lv"].toInt() == 0 ? checkVipLevel(row, showMessage) : checkLevel(row, showMessage);
}

bool isCheckLvOrVipLv(Row row, bool showMessage) {
    return hasVipLevel(row) || hasLevel(row) || refuse(showMessage, 101100, {row["vipLv"], row["lv"], row["note"]});
}

bool Gate::operator()(bool showMessage) const {
    return isCheckLv(rowOf(row), showMessage);
}

Int Level::operator()() const {
    return rowOf(row)["lv"].toInt();
}

bool isWorldChat(bool showMessage) {
    return PlayerData.isGameMaster || Gate{getWorldChatLv.row}(showMessage);
}

bool isFiveStrength(bool showMessage) {
    return isCheckLvs(rowOf(fiveStrength), showMessage);
}

bool isQuickBuyEquip(bool showMessage) {
    return isCheckLvOrVipLv(rowOf(quickBuyEquip), showMessage);
}

bool isUnionStore(bool showMessage) {
    // A `guildId` of 0 means that the player is in no union.
    return isUnion(showMessage) && (UnionData.guildId != 0 || refuse(showMessage, 4053));
}

bool isBossShop(bool showMessage) {
    // Asks the gate with the lower level, so a refusal names the nearer goal.
    return getWorldBossLv() <= getBesiegeLv() ? isWorldBoss(showMessage) : isBesiege(showMessage);
}

bool isShopsLead(bool showMessage) {
    return PlayerData.lv >= getShopsLeadLv() || refuse(showMessage, 110384, {getShopsLeadLv()});
}

bool isTacticOpen(Int slot, bool showMessage) {
    if (slot == paidTacticSlot) return PlayerData.isOpenTac3 || refuse(showMessage, 111334);
    // Slots 1 and 2 use rows 76 and 77. A slot outside 1 to 3 is refused without a message.
    return slot >= 1 && slot < paidTacticSlot && Gate{tacticSlot1 + slot - 1}(showMessage);
}

bool isAutoBattle() {
    const Row row = rowOf(autoBattle);
    // `arg` holds the instance code to have reached; a high enough VIP level opens the feature
    // without it.
    return WarData.highestInstanceCode >= row["arg"].toInt() || hasVipLevel(row);
}

std::array<bool, 4> isResourcePointTab() {
    std::array<bool, 4> tabs{};
    for (Int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab] = isCheckLvOrVipLv(rowOf(resourcePointTab1 + tab));
    return tabs;
}

bool isAutoUpgrade() {
    return bothOrOffer(autoUpgrade);
}

bool isResourceSweep() {
    return bothOrOffer(resourceSweep);
}

bool isResourceOneKeySweep() {
    return bothOrOffer(resourceOneKeySweep);
}

bool isSpyActionSweep() {
    return bothOrOffer(spyActionSweep);
}

bool isMilitaryBasePatrol() {
    return bothOrOffer(militaryBasePatrol);
}

bool isAutoComminution() {
    return eitherOrOffer(autoComminution);
}

bool isFiveSweep() {
    return eitherOrOffer(fiveSweep);
}

bool isFightFiveTimes() {
    return eitherOrOffer(fightFiveTimes);
}

bool isOnceRob() {
    return eitherOrOffer(onceRob);
}

bool isTenSweep() {
    // Only the VIP level counts here; the row's `lv` is not looked at.
    return hasVipLevel(rowOf(tenSweep)) || offerVip(rowOf(tenSweep));
}

bool isOilFieldSweep(bool showAlert) {
    return showAlert ? eitherOrOffer(oilFieldSweep) : isCheckLvOrVipLv(rowOf(oilFieldSweep));
}

std::optional<Int> getTacticOpenLv(Int slot) {
    if (slot < 1 || slot > paidTacticSlot) return std::nullopt;
    // Slot 3 answers 0 because a flag of the player opens it, not a level.
    return slot == paidTacticSlot ? 0 : Level{tacticSlot1 + slot - 1}();
}

std::optional<Int> getUAVOpenLv(Int slot) {
    if (slot < 1 || slot > lastUAVSlot) return std::nullopt;
    // Slots 2 to 4 read `arg`, not `lv`, of rows 91 to 93. The bound above keeps a slot 5 from
    // reading row 94, which belongs to `quickBuyEquip`.
    return slot == 1 ? getUAVLv() : rowOf(uavSlot2 + slot - 2)["arg"].toInt();
}

Int getBossShopLv() {
    return std::min(getWorldBossLv(), getBesiegeLv());
}

Int getShopsLeadLv() {
    return Seams::getShopsMinUnlockLv();
}

NamedLevel getHelperAttrAddLv() {
    const Row row = rowOf(isHelperAttrAdd.row);
    return {row["lv"].toInt(), row["note"].toText()};
}

Row getMonthCardDB() {
    return rowOf(isMonthCard.row);
}

Row PlaneCultivate5Times() {
    return rowOf(cultivate5Times);
}

Row PlaneCultivate10Times() {
    return rowOf(cultivate10Times);
}

} // namespace sortie::Unlock
