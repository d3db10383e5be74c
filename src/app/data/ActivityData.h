#pragma once

#include "engine/core/Value.h"

#include <map>
#include <set>

namespace sortie {

/// A span of server time; both ends belong to it.
struct TimePair {
    Int beginTime = 0;
    Int endTime = 0;

    bool contains(Int moment) const { return beginTime <= moment && moment <= endTime; }
    bool operator==(const TimePair&) const = default;
};

/// One activity in the server's tree.
struct ActNode {
    std::string serverClass;             ///< "SignAct", "SimpleGoalAct"... It decides the form of the node's records.
    Int parentId = 0;                    ///< 0 for a top node.
    std::map<Int, std::string> children; ///< Child id to its server class.
    TimePair timePair;
    Value actData; ///< The player's state in the activity.

    static ActNode from(const Value& record);
};

/// One tab of the activity hub. Its id is that of the top node that it shows.
struct ActShow {
    Int id = 0;
    std::string name; ///< Decoded.
    std::string icon; ///< Under "ui/Act/".
    Int classification = 0;
    std::string clientClass; ///< The kind of page that draws it.
    std::string alias;       ///< By which other screens reach it; may be empty.
    double sort = 0;         ///< Positive values come first.
    std::string layout;
    std::string des;    ///< Still URL-encoded.
    std::string btnDes; ///< Still URL-encoded.
    std::string imgBg;
    std::string titlePic;
    Value skipId;
    std::string description;

    static ActShow from(Int id, const Value& record);
};

/// A paid offer that the server has opened for a limited time.
struct OneTimeOffer {
    Int state = 0; ///< `TaskState::claimable` while it is on offer.
    Int deadline = 0;
};

/// What a double-gain event doubles.
enum class TYPE_DOUBLE_GAIN { ARENA = 1, OILFIELD, DAILYMISSION_SCOREREWARD, MONTHCARD };

/// The server's activities and the player's state in them. Read it through `ActivityController`, and hold ids: every
/// refresh replaces all of it.
struct ActivityState {
    // The hub's four lists of tabs.
    static constexpr Int ACTIVITY_ROUTINE = 1;
    static constexpr Int ACTIVITY_LIMIT_TIME = 2;
    static constexpr Int ACTIVITY_RANK = 3;
    static constexpr Int ACTIVITY_FESTIVAL = 4;
    /// Stands for the whole tree where a node id is asked for.
    static constexpr Int ROOT = 0;

    std::map<Int, ActNode> actInfo;
    std::map<Int, ActShow> actShow;
    Value actDetail;      ///< Node id to its rows.
    Value actExtendField; ///< Node id to its extra fields.

    // Derived from the above.
    std::map<Int, std::vector<Int>> actShowIndex; ///< Classification to show ids, in tab order.
    std::map<std::string, Int, std::less<>> actIndexByAlias;
    /// Node id to server class to the descendants of that class.
    std::map<Int, std::map<std::string, std::vector<Int>, std::less<>>> actLeavesMap;
    std::set<Int> redHintMap;                 ///< The shows that the hub has not shown yet.
    std::set<TYPE_DOUBLE_GAIN> doubleGainMap; ///< What was doubled at the last login or refresh.

    Value actRecommend; ///< Keyed by the id of each recommended pack bought.
    std::map<Int, OneTimeOffer> oneTimeGiftActivate;
    Value oneTimeGiftCompleted;
    std::optional<Int> activateOneTimeGift; ///< The newest offer, until it has been shown.
    Value chargeActsData;
    Value chargeSerialAct;
    Value techRecordList; ///< The latest draws on the black-tech wheel.
    Int techCard = 0;     ///< The cards held on that wheel, as the bag counts them.

    void readOneTimeGifts(const Value& offers);
};
extern ActivityState ActivityData;

/// How often each discount row was bought.
struct DiscountState {
    Value discountActLimits;
};
extern DiscountState DiscountData;

/// The growth fund's reach on this server.
struct FundState {
    Int boughtTimes = 0; ///< How many players have bought it.

    /// Takes the content of a fund reply.
    void read(const Value& content);
};
extern FundState FundData;

/// The kinds of goal that activities set.
namespace GoalData {
inline constexpr Int LOGIN_DAYS = 1001;
inline constexpr Int RECHARGE_COST = 1101;
inline constexpr Int CONSUME_DIAMOND = 1102;
inline constexpr Int SENIOR_DRAW_TIMES = 1111;
inline constexpr Int MAGIC_SHOP_REFRESH_TIMES = 1121;
inline constexpr Int MAGIC_SHOP_BUY_TIMES = 1122;
inline constexpr Int RECHARGE_ID = 2101;
inline constexpr Int RECHARGE_EQUAL = 2102;
inline constexpr Int INSTANCE_PASS_CODE = 2201;
inline constexpr Int DUNGEON_PASS_CODE = 2202;
} // namespace GoalData

} // namespace sortie
