#pragma once

#include "app/db/Row.h"

#include <string_view>

/// The ways from the main city into the features. Its icons and header call them, and so may any other screen: they
/// work whether or not the city is on top. Each asks its feature's gate and fetches what its screen needs.
namespace sortie::MainCity {

// ---- The header and the panels

void btnPlayer();
void btnVipInfo();
void btnResource();
void btnBuyDiamond();
void btnWillCome();
void btnOilfieldGuaji();

// ---- The resident icons

void btnMail();
void btnFriends();
void btnCharts();
void btnPokedex();
void btnBeiZhan();
void btnBag();
void btnMilRank();
void btnDecompose();
void btnShopsLead();
void btnWashGold();
/// The guild hall, or the list of guilds for a player who has none.
void btnUnion();
void btnRuneGet();

// ---- The activity icons

void btnMonthCard();
void btnActive();
void btnlimitTimeAct();
void btnActRank();
void btnFestival();
/// Opens the activity hub on that activity, if it exists.
void btnActByAlias(std::string_view alias);
void btnLevelReward();
void btnOpenServer();
void btnHalfMonth();
void btnFund();
void btnGetOil();
void btnActDrawPlane();
void btnNewPlayer();
void btnFirstRecharge();
void btnWildrage();
void btnSevenAct();
void btnAttention();
void btnRecommend();
void btnTreasure();
void btnSecondDayReward();
void btnFourthDayReward();
void btnEighthDayReward();
/// The position counts from 1 along the gifts on offer.
void btnOneTimeGift(Int position);

/// Opens the sign-in popup over the bare sky.
void openSignIn();
/// Leaves only the sky of the showcase, until the city is on top again.
void hidePlanes();
/// The row of the next feature that the player's level has not opened, or none.
Row getComingFeature();

} // namespace sortie::MainCity
