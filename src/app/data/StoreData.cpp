#include "app/data/StoreData.h"

#include "app/data/Codes.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

StoreState StoreData;

std::optional<Goods> StoreState::currencyOf(Int buyWay) {
    static constexpr std::pair<Int, Int> BUY_WAY_TBL[] = {
        {1, ATTR_CODE::DIAMOND},         {2, ATTR_CODE::GOLD},           {3, CNSM_CODE::PF_COIN},
        {4, ATTR_CODE::GUILD_COIN},      {5, ATTR_CODE::ARENA_COIN},     {6, ATTR_CODE::BOSSCOIN},
        {7, ATTR_CODE::SKILL_POINT},     {8, ATTR_CODE::GUILD_WAR_COIN}, {9, ATTR_CODE::SCORESHOP_SCORE},
        {11, ATTR_CODE::SPYACTION_COIN}, {12, ATTR_CODE::MUNITION_COIN}, {13, ATTR_CODE::FESTIVAL_COIN},
        {15, ATTR_CODE::TRON_COIN},
    };
    for (const auto& [way, code] : BUY_WAY_TBL) {
        if (way == buyWay) return Goods{code, code == CNSM_CODE::PF_COIN ? TOOL_TYPE::COST : TOOL_TYPE::ATTR};
    }
    return std::nullopt;
}

namespace {

const StateEntry entry{"StoreData", StoreData};

void mapStore(const LoginReply& login) {
    StoreData.storeBuyTimes = login.player["storeBuyTimes"];
    if (login.isRefresh) return;
    StoreData.vipGiftBuy = login.player["vipGiftBuy"].toInts();
    StoreData.weekGiftBuy = login.player["weekGiftBuy"];
}
const LoginStep step{LoginOrder::store, mapStore};

} // namespace
} // namespace sortie
