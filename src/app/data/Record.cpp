/*
 * Saves small preferences and last-used choices in the local store, as pairs of setters and
 * getters that build the same key. Most keys end in the current user id, so accounts on one device
 * keep separate values. The last payment and login methods are kept by channel instead, and the
 * last user id under one fixed key.
 */
#include "app/data/Record.h"

#include "app/sdk/AppData.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Store.h"

namespace sortie::Record {
namespace {

// These texts are part of the stored keys. Changing one makes the values saved under it
// unreachable.
constexpr std::string_view CHAT_ICON_POS = "Chat_icon_pos_";
constexpr std::string_view NOTICE_BAN = "Notice_ban_";
constexpr std::string_view NOTICE_IS_ONLY_MAIN = "Notice_is_only_main_";
constexpr std::string_view RAIDER_HIGHEST_INSTANCE = "Raider_highestInstanceCode_";
constexpr std::string_view UNION_BOSS_ATTACK_TYPE = "Union_Boss_Attack_Type_";
constexpr std::string_view LAST_REDPOINT_TIME = "Last_redpoint_time";
constexpr std::string_view LAST_LOGIN_UID = "Last_login_uid";
constexpr std::string_view LAST_PAY_METHOD = "Last_pay_method";
constexpr std::string_view LAST_LOGIN_METHOD = "Last_login_method";

// The id is read at each call, so AppData.gameUid must already be that of the intended user. For
// user 1001 the icon position lies under "Chat_icon_pos_1001".
std::string userKey(std::string_view prefix) {
    return std::string(prefix) + AppData.gameUid;
}
// Here the channel comes first and the fixed text last, the reverse of userKey().
std::string channelKey(std::string_view suffix) {
    return AppData.apkChannel + std::string(suffix);
}
std::string hintKey(std::string_view screen) {
    // The screen name leads: screen "Hangar" and user 1001 give "Hangar_hint_ui_1001".
    return userKey(std::string(screen) + "_hint_ui_");
}

} // namespace

void setUIHint(std::string_view screen) {
    Store::set(hintKey(screen), 1);
}
Int getUIHint(std::string_view screen) {
    return Store::getInt(hintKey(screen));
}

void setChatIconPos(const ChatIconPos& position) {
    // Stored as one text, "x,y,side"; getChatIconPos() depends on this order and on the commas.
    Store::set(userKey(CHAT_ICON_POS),
               Strings::number(position.x) + "," + Strings::number(position.y) + "," + std::to_string(position.side));
}

std::optional<ChatIconPos> getChatIconPos() {
    const Value pieces = Value::listOf(Strings::split(Store::getText(userKey(CHAT_ICON_POS)), ","));
    // Text that does not split into exactly three pieces yields no position, so the caller has to
    // supply its own.
    if (pieces.size() != 3) return std::nullopt;
    return ChatIconPos{pieces.at(0).toDouble(), pieces.at(1).toDouble(), pieces.at(2).toInt()};
}

void setNoticeBannedTbl(const Value& table) {
    // The table is stored as JSON text and decoded again by the getter.
    Store::set(userKey(NOTICE_BAN), Json::encode(table));
}
Value getNoticeBannedTbl() {
    return Json::decode(Store::getText(userKey(NOTICE_BAN)));
}

void setNoticeIsOnlyMain(bool isOnlyMain) {
    Store::set(userKey(NOTICE_IS_ONLY_MAIN), isOnlyMain ? 1 : 0);
}
bool getNoticeIsOnlyMain() {
    // Only a stored 1 reads as true, matching what the setter writes.
    return Store::getInt(userKey(NOTICE_IS_ONLY_MAIN)) == 1;
}

void setRaiderHighestInstanceCode(Int code) {
    Store::set(userKey(RAIDER_HIGHEST_INSTANCE), code);
}
Int getRaiderHighestInstanceCode() {
    return Store::getInt(userKey(RAIDER_HIGHEST_INSTANCE));
}

void setUnionBossAttackType(Int attackType) {
    Store::set(userKey(UNION_BOSS_ATTACK_TYPE), attackType);
}
Int getUnionBossAttackType() {
    return Store::getInt(userKey(UNION_BOSS_ATTACK_TYPE));
}

void setLastRedpointTime(Int serverTime) {
    Store::set(userKey(LAST_REDPOINT_TIME), serverTime);
}
Int getLastRedpointTime() {
    return Store::getInt(userKey(LAST_REDPOINT_TIME));
}

void setLastUid(std::string_view uid) {
    // The key carries no user id, because the id is the very thing being looked up.
    Store::set(LAST_LOGIN_UID, uid);
}
std::string getLastUid() {
    return Store::getText(LAST_LOGIN_UID);
}

void setLastPayMethod(Int method) {
    // Shared by the accounts that use this channel on the device.
    Store::set(channelKey(LAST_PAY_METHOD), method);
}
Int getLastPayMethod() {
    return Store::getInt(channelKey(LAST_PAY_METHOD));
}

void setLastLoginMethod(Int method) {
    Store::set(channelKey(LAST_LOGIN_METHOD), method);
}
Int getLastLoginMethod() {
    return Store::getInt(channelKey(LAST_LOGIN_METHOD));
}

} // namespace sortie::Record
