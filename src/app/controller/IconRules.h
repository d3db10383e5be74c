#pragma once

#include "engine/core/Int.h"

/// When each of the main city's activity icons shows. The icons themselves are in view/MainCity/IconController.h.
namespace sortie::IconController {

/// The mandatory part of the tutorial is over.
bool isNotGuideStart();

bool isSecondDayRewardVisible();
bool isFourthDayRewardVisible();
bool isEighthDayRewardVisible();

bool isDailyActVisible();
bool isTimeLimitActVisible();
bool isServerRankVisible();
bool isFestivalActVisible();
bool isActDrawPlaneVisible();
bool isOpenServerVisible();
bool isHalfMonthVisible();
bool isFundVisible();

bool isMonthCardVisible();
bool isSevenActVisible();
bool isFirstRechargeVisible();
bool isNewPlayerVisible();
bool isAttentionVisible();
bool isRecommendVisible();
/// At least that many one-time gifts are on offer.
bool isOneTimeGiftVisible(Int position);

/// Less than a day is left until the player's day of that number begins.
bool isEveOfDay(Int day);

} // namespace sortie::IconController
