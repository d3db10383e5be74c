/*
 * Links currency codes to field names, and field names to the variables that hold the amounts.
 * Feature files register their variables through CurrencyHolder objects, and find later hands out
 * pointers to them, so a caller with a code goes through fieldOf first and then find. A separate
 * list limits which fields a reply may write.
 */
#include "app/data/Currencies.h"

#include "app/data/Codes.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace sortie {
namespace {

constexpr std::pair<Int, std::string_view> CURRENCY_FIELDS[] = {
    {ATTR_CODE::DIAMOND, "diamond"},
    {ATTR_CODE::GOLD, "gold"},
    {ATTR_CODE::BOSSCOIN, "bossCoin"},
    {ATTR_CODE::EXPLOIT, "exploit"},
    {ATTR_CODE::SKILL_POINT, "techPoint"},
    {ATTR_CODE::OIL, "oil"},
    {ATTR_CODE::SPY, "energy"},
    {ATTR_CODE::GUILD_COIN, "guildCoin"},
    {ATTR_CODE::ARENA_COIN, "arenaCoin"},
    {ATTR_CODE::GUILD_WAR_COIN, "guildWarCoin"},
    {ATTR_CODE::VIP_SCORE, "vipScore"},
    {ATTR_CODE::SCORESHOP_SCORE, "rechargeScore"},
    {ATTR_CODE::BLACKTECH_COIN, "techCard"},
    {ATTR_CODE::SPYACTION_COIN, "spyActionCoin"},
    {ATTR_CODE::USCIENCE_POINT, "guildSciencePoint"},
    {ATTR_CODE::BESIEGE_COIN, "besiegeEnemyTimes"},
    {ATTR_CODE::MUNITION_COIN, "munitionCoin"},
    {ATTR_CODE::FESTIVAL_COIN, "festivalCoin"},
    {ATTR_CODE::BATTLEFIELD_COIN, "battlefieldCoin"},
    {ATTR_CODE::TRON_COIN, "arenaWorldWarCoin"},
};

// Not the same set as above: rechargeScore and techCard are missing here, while the two munition
// counters are here without being currencies.
constexpr std::string_view ATTRIBUTE_FIELDS[] = {
    "diamond",
    "gold",
    "oil",
    "energy",
    "exploit",
    "techPoint",
    "vipScore",
    "festivalCoin",
    "arenaCoin",
    "arenaWorldWarCoin",
    "battlefieldCoin",
    "besiegeEnemyTimes",
    "bossCoin",
    "guildCoin",
    "guildSciencePoint",
    "guildWarCoin",
    "munitionCoin",
    "munitionFightTimes",
    "munitionRefreshTimes",
    "spyActionCoin",
};

// A function-local static is built on first use, so holders in other source files can register
// during static initialisation, whatever order those files run in.
std::map<std::string_view, Int*>& holders() {
    static std::map<std::string_view, Int*> registered;
    return registered;
}

} // namespace

CurrencyHolder::CurrencyHolder(std::string_view field, Int& amount) {
    // Stores a pointer and a view, so both the amount and the name's text must outlive the map's
    // use. A second holder for the same field replaces the first.
    holders()[field] = &amount;
}

std::string_view Currencies::fieldOf(Int code) {
    for (const auto& [currency, field] : CURRENCY_FIELDS) {
        if (currency == code) return field;
    }
    return {};
}

bool Currencies::isAttribute(std::string_view field) {
    return std::ranges::find(ATTRIBUTE_FIELDS, field) != std::end(ATTRIBUTE_FIELDS);
}

Int* Currencies::find(std::string_view field) {
    const auto found = holders().find(field);
    return found == holders().end() ? nullptr : found->second;
}

} // namespace sortie
