#pragma once

#include "app/data/ActivityData.h"

/// The rules over the activity tree. See docs/activities.md.
namespace sortie::ActivityController {

/// A node or a show, or none: every question about none, or about an unknown id, has an empty answer.
using ActId = std::optional<Int>;

// ---- Keeping the tree

void formatActInfo(const Value& tree);
void formatActShow(const Value& shows);
void formatActLeavesMap();
/// Removes the children of serial containers whose turn it is not.
void removeUneffectiveActs();
void formatDoubleGainMap();
/// At midnight: drops the tabs whose activity is not running.
void checkActivity();
/// Replaces the `actData` of the nodes listed, and pushes "UPDATE_ACT_DATA" with their ids as keys.
void updateActData(const Value& changes);

// ---- Reading it. Pointers and references are good until the next reply.

const ActShow* getActShow(ActId id);
const ActNode* getActInfo(ActId id);
const Value& getActData(ActId id);
const Value& getActDetail(ActId id);
const Value& getActExtendField(ActId id);
TimePair getActTimePair(ActId id);
ActId getActIdByAlias(std::string_view alias);
/// The show ids of a classification, in tab order.
std::vector<Int> getTabs(Int classification);

/// The descendants of a class, by ascending id.
std::vector<Int> getLeafActs(ActId id, std::string_view serverClass);
std::vector<Int> getActsByClass(std::string_view serverClass);
std::vector<Int> getEffectiveLeafActs(ActId id, std::string_view serverClass);
/// The descendant that runs now, else the one that ended last, else the one that begins first.
ActId getCurLeafAct(ActId id, std::string_view serverClass);
/// The node itself if it has the class, else its current leaf of that class.
ActId getCurAct(ActId id, std::string_view serverClass);
/// The same for whichever of the three classes of serial recharge goals the show has.
ActId getCurSerialGoalAct(ActId id);

// ---- Time

bool isInEffectiveTime(const TimePair& timePair);
/// When rewards can be claimed: the time of a "RewardGet" sibling, or else the node's own.
TimePair getRewardGetTimePair(ActId id);
bool canGetReward(ActId id);
/// Whole seconds, never below 0.
Int getRestTimeByEndTime(Int endTime);
/// Which day of the node it is, from 1, in spans of 24 hours from its beginning.
Int getEventDay(ActId id);
/// Asks the clock; `isDoubled` answers as of the last login or refresh, and is what screens show.
bool isDoubleGainActEffective(TYPE_DOUBLE_GAIN type);
bool isDoubled(TYPE_DOUBLE_GAIN type);
/// Activities are unlocked, and the classification has a tab.
bool isActivityOpen(Int classification);
/// Milliseconds until the next reward of an "OnlineAct" node: 0 when it can be taken, -1 when all are.
Int getOnlineActRestTime(ActId node);

/// When a player's day `day` begins. These days turn at midnight in UTC+8, wherever the device is.
Int getStartOfXthDay(Int firstLoadTime, Int day);
/// Seconds until then for this player, never below 0.
double getLeftTimeToXthDay(Int day);
/// The same in whole seconds rounded up, as a countdown shows them: 0 only once the day has begun.
Int getWholeSecondsToXthDay(Int day);
bool isGetNthDayReward(Int day);

// ---- Texts and pictures

std::string getTitlePicture(std::string_view name);
/// The sentence for a goal of a `GoalData` type.
std::string getGoalDes(Int type, const Value& value);
/// For the ranking types 6 to 12. Some have no rule text.
std::string getRankName(Int rankType);
std::string getRankRuleDes(Int rankType);

// ---- Dots. A hint means something to do, a reward something to claim.

/// Run the check of the show's kind of page.
bool isRedHint(ActId show);
bool isRewardHint(ActId show);

bool checkSignActHint(Int show);
bool checkExchangeActHint(Int show);
bool checkActFesitivalExchangeHint(Int show);
bool checkFundActHint(Int show);
bool checkChargeSpecialActHint(Int show);
bool checkLotteryActHint(Int show);
bool checkChargeScoreExchangeHint(Int show);
bool checkBlackTechHint(Int show);
bool checkHackerAttackHint(Int show);
bool checkSimpleDropActHint(Int show);
bool checkDoubleGainActHint(Int show);

bool checkTotalSignReward(Int show);
bool checkRewardActByLevelReward(Int show);
bool checkSimpleGoalActReward(Int show);
bool checkSerialGoalActReward(Int show);
bool checkFundActReward(Int show);
bool checkOilActReward(Int show);
bool checkLoginActReward(Int show);
bool checkOnlineActReward(Int show);
bool checkRankActReward(Int show);
bool checkBlackTechReward(Int show);
bool checkHackerAttackReward(Int show);
bool checkRewardActByNoLimitReward(Int show);
bool checkRewardActByDayReward(Int show);
bool checkVipWelfareFreeReward(Int show);

// For the main city's icons.
bool checkHomeActivityRedHintByClassification(Int classification);
bool checkHomeActivityRewardHintByClassification(Int classification);
bool checkHomeActRedHintByAlias(std::string_view alias);
bool checkHomeActRewardHintByAlias(std::string_view alias);
bool checkHomeSevenActIconHint();
bool checkHomeSevenActIconReward();
bool checkActRecommendHint();
bool checkNthDayReward(Int day);
bool checkSecondDayReward();
bool checkFourthDayReward();
bool checkEighthDayReward();

/// The player is not ranked in the show: there is nothing to claim, and the hub's dot goes out.
void markNothingToClaim(Int id);
/// The hub has shown the show.
void seenShow(Int id);

} // namespace sortie::ActivityController
