#pragma once

#include "app/lib/Hook.h"
#include "engine/core/Value.h"

namespace sortie {

/// The reply of `User_Login` or of the daily `User_RefreshData`, as a login step sees it.
struct LoginReply {
    const Value& reply;  ///< The whole content.
    const Value& player; ///< Its `player` record.
    bool isRefresh;      ///< A refresh leaves identity, bag, planes and other once-per-login records alone.
};

/// The order in which that reply is mapped into the client's state. A step may rely on every step before it.
enum class LoginOrder {
    rawRecord = 1,
    identity,
    recovery,
    playerFields,
    quickBuys = 5,
    recharge,
    friends,
    store,
    expedition,
    mainMissions = 10,
    dailyMissions,
    discounts,
    sevenDays,
    planeDraws,
    washGold = 15,
    mines,
    soldierRank,
    guild,
    campaign,
    dailyMissionKeys = 20,
    planes,
    bag,
    runes,
    oilfield,
    worldBoss = 25,
    mail,
    science,
    arena,
    militaryBases,
    tournamentGuesses = 30,
    resourceWar,
    activities,
    spyAction,
    besiege,
    munitions = 35,
    modeCoins,
    chat,
    notices,
    switches,
    resourcePoints = 40,
    userTimer,
    socket,
    formation,
    fund,
    boss = 45,
    session,
    openOrder,
};

/// One feature's share of the mapping, defined beside the state it fills:
/// `const LoginStep step{LoginOrder::arena, [](const LoginReply& login) { ... }};`
using LoginStep = KeyedHook<struct LoginMapping, LoginOrder, const LoginReply&>;

} // namespace sortie
