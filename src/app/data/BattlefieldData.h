#pragma once

#include "app/data/PlaneData.h"
#include "app/data/PlayerBrief.h"

namespace sortie {

/// An enemy's plane, which keeps its damage between fights: its `hp` is what is left.
struct BattlefieldPlane : Plane {
    Int hpall = 0;

    static BattlefieldPlane from(const Value& record);
};

/// The team that holds one point of the map.
struct BattlefieldEnemy : PlayerBrief {
    static constexpr Int LOCKED = 0, OPEN = 1, BEATEN = 2;

    Int point = 0;
    Int state = LOCKED;
    Int sid = 0;
    double coinRatio = 0;
    std::vector<BattlefieldPlane> planes;

    static BattlefieldEnemy from(const Value& record);
};

/// A commander of the battlefield's ranking.
struct BattlefieldRankRow : PlayerBrief {
    Int milRank = 0;
    Int record = 0;

    static BattlefieldRankRow from(const Value& row);
};

/// A slot of the battlefield's shop.
struct BattlefieldShopItem {
    Int code = 0; ///< Of the goods, and of their row in the shop table.
    Int type = 0;
    bool isBought = false;

    static BattlefieldShopItem from(const Value& record);
};

/// The battlefield's map, ranking and coin shop. Replies fill it field by field.
struct BattlefieldState {
    static constexpr Int BATTLEFIELD_SHOP_TYPE = 2;
    static constexpr Int FIGHT_TIMES = 16; ///< With that many fights made, a reset is refused.
    static constexpr Int REFRESH_FREE_TIMES = 10;
    static constexpr Int REFRESH_RECOVERY_INTERVAL = 7200; ///< Seconds.

    Int chapter = 1;
    std::map<Int, BattlefieldEnemy> enemies; ///< By point, 1 to 12.
    Int fightTimes = 0;
    Int hasResetTimes = 0;
    Int resetTime = 0;
    Int boxLeftTimes = 0; ///< Openings of the chapter's box; -1 while it is out of reach.
    Int coinsRecord = 0;

    Int myRank = 0; ///< 0 when not ranked.
    Int myRecord = 0;
    std::vector<BattlefieldRankRow> rankList;

    Int battlefieldCoin = 0;
    std::map<Int, BattlefieldShopItem> battlefieldShopItemList; ///< By position, from 1.
    Int battlefieldShopFreeRefreshTimes = 0;
    Int battlefieldShopCurrentRefreshTimes = 0; ///< Made so far; it selects the price of the next.
    Int battlefieldShopLastRefreshTime = 0;
    Int battlefieldShopRequestTime = 0;
    Int battlefieldShopRecoveryFullTime = 0;
};
extern BattlefieldState BattlefieldData;

} // namespace sortie
