#pragma once

#include "engine/core/Value.h"

#include <map>
#include <string>
#include <vector>

namespace sortie {

/// The report of something that happened to the player, a friend or a fellow guild member.
struct EventNotice {
    Int rangeType = 0;
    Int eventCode = 0; ///< Its row of the notice table.
    std::string fromId;
    std::string fromName; ///< Decoded.
    Value params;
    Int time = 0;

    static EventNotice from(const Value& record);
};

/// A yes or no for each kind of notice: range, then event type.
using NoticeMarks = std::map<Int, std::map<Int, bool>>;

/// The event notices received, and which of them the player wants to see.
struct NoticeState {
    static constexpr Int RANGE_TYPE_SELF = 1, RANGE_TYPE_FRIENDS = 2, RANGE_TYPE_UNION = 4;

    enum EventCode {
        EVENT_CODE_MAIL_NEW = 101,
        EVENT_CODE_PLANE_GOT = 201,
        EVENT_CODE_WORSHIP_NEW = 301,
        EVENT_CODE_BESIEGE_NEW = 401,
        EVENT_CODE_BESIEGE_SHARE = 402,
        EVENT_CODE_MILITARYBASE_CRUISEEND = 501,
        EVENT_CODE_MILITARYBASE_ATTACKED = 502,
        EVENT_CODE_COMPETESTAGE_LUCKY = 601,
        EVENT_CODE_COMPETESTAGE_DEFEAT = 602,
        EVENT_CODE_UNIONMEMBER_JOIN = 701,
        EVENT_CODE_UNIONMEMBER_QUIT = 702,
        EVENT_CODE_UNIONMEMBER_JOB = 703,
        EVENT_CODE_CHART_ENTER = 801,
        EVENT_CODE_RESOURCEPOINT_ROBBED = 901,
        EVENT_CODE_MININGWAR = 1001,
    };

    std::vector<EventNotice> notices; ///< Oldest first.
    /// The kinds that are dropped on arrival. Kept on the device.
    NoticeMarks ban;
    /// The kinds that the notices tab lists; empty until that tab is first shown.
    NoticeMarks noticeShownTbl;
    /// The chat button shows on the main screens only.
    bool isMainOnly = false;
};
extern NoticeState NoticeData;

} // namespace sortie
