#pragma once

#include "engine/core/Value.h"

#include <string>

namespace sortie {

/// The client's copy of the player record. Moments are in milliseconds on the server clock.
struct PlayerState {
    static constexpr Int OIL_RECOVERY_TIME = 360;     ///< Seconds for one point of oil.
    static constexpr Int ENERGY_RECOVERY_TIME = 1800; ///< Seconds for one point of energy.
    static constexpr Int PLAYER_MAX_LV = 150;

    /// The server clock: set by every reply, and run on by the user timer.
    Int KAV_SERVER_TIME = 0;
    Int KAV_OPENSERVER_TIME = 0;
    /// The `player` record of the last login or refresh, whole. What a feature writes here is lost at the next one.
    Value player;
    /// The announcement, still URL-encoded.
    std::string report;

    // Identity
    std::string uid;
    Int sid = 0;
    std::string name;
    std::string image;
    Int frame = 0; ///< Item code of the head frame worn; 0 for none.
    Int camp = 0;
    Int gender = 0;
    bool isSuper = false;
    bool isGameMaster = false;
    Int firstLoadTime = 0; ///< When the role was made.
    Int lastLoadTime = 0;  ///< The login before this one.

    // Standing
    Int lv = 1;
    Int exp = 0;             ///< Within the level.
    bool IS_UPGRADE = false; ///< The level has changed, and the level-up popup is still to be shown.
    Int vipLv = 0;
    Int vipScore = 0;
    bool viewedVip = false;
    Int force = 0;
    Int cForce = 0;                ///< The last change of power that has not been shown.
    bool delayForceChange = false; ///< A growth screen will show that change itself, after its animation.
    Int milRank = 0;

    // Currencies
    Int diamond = 0;
    Int gold = 0;
    Int exploit = 0;
    Int techPoint = 0;
    Int rechargeScore = 0;
    Int festivalCoin = 0;
    Int honour = 0;
    Int scienceNum = 0;
    Int booKDrawNum = 0;

    // Oil and energy. The countdowns are in seconds, and 0 while nothing recovers.
    Int oil = 0;
    Int maxOil = 0;
    Int oilRecoverTime = 0;
    Int oilFullTime = 0;
    Int lastRecordOilTime = 0;
    Int energy = 0;
    Int maxSpy = 0;
    Int energyRecoverTime = 0;
    Int cardFullTime = 0; ///< Until energy is full.
    Int lastRecordEnergyTime = 0;
    Int sendOilFirstTime = 0; ///< The day's two oil hand-outs; 0 while not claimed.
    Int sendOilSecondTime = 0;

    // Tutorial
    bool isGuide = true;
    Int guideId = 0;
    Int guideType = 1;

    // Rewards and progress
    Value isGetNthDayReward;       ///< Day to 1 once claimed.
    Value firstRechargeRewardList; ///< Tier to 1 once claimed.
    bool isGetNewPlayerRechargeReward = false;
    bool isOpenTac3 = false;
    Value planePokedex;
    Value giftLevel;
    Value signDays;
    Value halfMonthActSignDays;
    Value treasureData;
    Value chargeSpecialTimes;
    Value chargeSpecialState;
    Int WorshipTimes = 0;
    Int WorshipIncome = 0;
    bool IS_WORHIP = false; ///< A worship red point has been pushed and not yet seen.
    Int feedbackTimes = 0;  ///< Feedback messages that may still be sent today.

    // The server
    bool isIOSCheck = false; ///< It runs in app-store review mode.
    bool isCollectPerformances = false;
    std::string SOCKET_SERVER_IP;
    Int SOCKET_SERVER_PORT = 0;
};
extern PlayerState PlayerData;

/// The player's science record, as the server sends it.
struct ScienceState {
    Value science;
};
extern ScienceState ScienceData;

/// Reads a yes or no of the server, which may come as a flag or as 0 and 1.
bool isFlagSet(const Value& flag);

} // namespace sortie
