#pragma once

#include "app/data/UnionData.h"

/// The rules over the guild state.
namespace sortie::UnionController {

void GetInfoCallback(const Value& result);
void UpgradeCallback(const Value& result);

/// Tells the player how long a cooldown on applying or founding still runs.
void showSpecialErrorTips(Int code, const Value& content);
void UnionCdTimeFunc(const Value& content);
void UnionCreateCdTimeFunc(const Value& content);

/// Empty for an unknown role or mode.
std::string getRoleDesByType(Int role);
std::string getJoinDesByType(Int joinMode);

// These change the first match in the lists of `UnionGetInfoTbl`.

/// Removes an applicant.
void updateRequestMemberList(std::string_view uid);
/// Removes a member.
void updateGuildMemberList(std::string_view uid);
void updateGuildMemberInfoRole(std::string_view uid, Int role);

bool isInUnionApplyList(Int guildId);

// Each listener of these notices stores what they tell, so that whichever hears first finds the record up to date.
/// "UNION_SETTING_SUCCESS" {image, verify, lv}: the guild record's badge and who may join.
void storeSettings(const Value& sent);
/// "UNION_CHANGE_NAME_SUCCESS" {name}, URL-encoded.
void storeName(const Value& sent);
/// The guild's notice as the player has changed it.
void storeNotice(const std::string& notice);
/// The members in the order of their roles, chief first; members of the same role keep their order.
void sortMembersByRole();
/// The player has founded the guild, and leads it.
void becomeChief();
/// The player is in no guild any more: it was disbanded, or they left it.
void leaveGuild();
/// The player has seen the guild's instructions.
void seenInstructs();

/// The finder's order: level, then activity, then id, each highest first.
void unionJoinSortList(std::vector<GuildBrief>& guilds);
/// The guilds that quick join picks from: those open at once to a player of that level, the fullest five of them.
std::vector<GuildBrief> quickJoinChoices(const std::vector<GuildBrief>& guilds, Int playerLv);

bool checkHomeUnionHint();
bool checkUnionManagerHint();
/// After a red-point push this also fetches the applications; their arrival clears the push's flag.
bool checkUnionApplyHint();
bool checkUnionUpgradeHint();
bool checkUnionSignHint();
bool checkUnionBossHint();
bool checkUnionInstruct();
bool checkUnionScience();
bool checkUnionResearch();

} // namespace sortie::UnionController
