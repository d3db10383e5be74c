/*
 * Translates shared codes into what the client shows or charges: the currency behind a buy way,
 * and the names of plane classes and grades. It also measures the visible area against the design
 * size. Nothing is cached, so each call works out its answer afresh.
 */
#include "app/data/Codes.h"

#include "app/lib/Text.h"
#include "engine/scene/Stage.h"

namespace sortie {

std::optional<Goods> currencyOfBuyWay(Int buyWay) {
    static constexpr std::pair<Int, Int> BUY_WAY_TBL[] = {
        {1, ATTR_CODE::DIAMOND},         {2, ATTR_CODE::GOLD},           {3, CNSM_CODE::PF_COIN},
        {4, ATTR_CODE::GUILD_COIN},      {5, ATTR_CODE::ARENA_COIN},     {6, ATTR_CODE::BOSSCOIN},
        {7, ATTR_CODE::SKILL_POINT},     {8, ATTR_CODE::GUILD_WAR_COIN}, {9, ATTR_CODE::SCORESHOP_SCORE},
        {11, ATTR_CODE::SPYACTION_COIN}, {12, ATTR_CODE::MUNITION_COIN}, {13, ATTR_CODE::FESTIVAL_COIN},
        {15, ATTR_CODE::TRON_COIN},
    };
    for (const auto& [way, code] : BUY_WAY_TBL) {
        // The table holds codes only, and the item type follows from the code. Buy way 2 gives
        // GOLD as an ATTR, while 3 gives PF_COIN, the one consumable here, as a COST.
        if (way == buyWay) return Goods{code, code == CNSM_CODE::PF_COIN ? TOOL_TYPE::COST : TOOL_TYPE::ATTR};
    }
    // Reached by 14, real money, and by every other number without a row, such as 10.
    return std::nullopt;
}

double RATIO_X() {
    return stage().visibleSize().width / designSize.width;
}

double RATIO_Y() {
    return stage().visibleSize().height / designSize.height;
}

std::string PLANE_TYPE_NAME(Int planeType) {
    switch (planeType) {
    case PLANE_TYPE::ZDJ: return L(101455);
    case PLANE_TYPE::HZJ: return L(101456);
    case PLANE_TYPE::YJJ: return L(101457);
    case PLANE_TYPE::JYJ: return L(101458);
    default: return L(13209);
    }
}

std::string QUALITY_CN(Int grade) {
    switch (grade) {
    case ITEM_QUALITY::WHITE: return L(111297);
    case ITEM_QUALITY::GREEN: return L(111298);
    case ITEM_QUALITY::BLUE: return L(111299);
    case ITEM_QUALITY::PURPLE: return L(111300);
    case ITEM_QUALITY::ORANGE: return L(111301);
    case ITEM_QUALITY::RED: return L(111302);
    default: return {};
    }
}

} // namespace sortie
