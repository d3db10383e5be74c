#pragma once

#include "engine/core/Int.h"

#include <string_view>

namespace sortie {

/// Says where an amount is held, so that replies can update it and the bag can count it. Defined at file scope beside
/// the state module: `const CurrencyHolder coins{"arenaCoin", ArenaData.arenaCoin};`
struct CurrencyHolder {
    CurrencyHolder(std::string_view field, Int& amount);
};

/// Finds amounts that are spread over the player record and the state of the game modes.
namespace Currencies {

/// The field that holds a currency of `ATTR_CODE`; empty for any other code and for currencies without a holder.
std::string_view fieldOf(Int code);
/// True for the fields that a reply's `updateAttrs` may write.
bool isAttribute(std::string_view field);
/// The amount held under a field name, or null.
Int* find(std::string_view field);

} // namespace Currencies
} // namespace sortie
