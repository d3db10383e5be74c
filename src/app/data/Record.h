#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>

/// Small facts kept on the device between runs. Nothing ever deletes them.
namespace sortie::Record {

/// Where the chat button was dropped, and the edge it sticks to: 0 left, 1 right.
struct ChatIconPos {
    double x = 0;
    double y = 0;
    Int side = 0;
};

// For the user who is logged in

/// Notes that the help of a screen has been opened; `getUIHint` is 0 until then.
void setUIHint(std::string_view screen);
Int getUIHint(std::string_view screen);
void setChatIconPos(const ChatIconPos& position);
std::optional<ChatIconPos> getChatIconPos();
void setNoticeBannedTbl(const Value& table);
/// Absent when nothing is stored.
Value getNoticeBannedTbl();
void setNoticeIsOnlyMain(bool isOnlyMain);
bool getNoticeIsOnlyMain();
void setRaiderHighestInstanceCode(Int code);
Int getRaiderHighestInstanceCode();
void setUnionBossAttackType(Int attackType);
Int getUnionBossAttackType();
void setLastRedpointTime(Int serverTime);
Int getLastRedpointTime();

// For the device

void setLastUid(std::string_view uid);
/// Empty on a device where nobody has logged in yet.
std::string getLastUid();

// For the device and its channel

void setLastPayMethod(Int method);
Int getLastPayMethod();
void setLastLoginMethod(Int method);
Int getLastLoginMethod();

} // namespace sortie::Record
