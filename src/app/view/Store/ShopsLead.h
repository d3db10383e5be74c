#pragma once

#include "engine/core/Value.h"

#include <string_view>

/// The ways into the shop hub. Each says why not when its shop is locked, and otherwise opens the hub on that shop. The
/// `target` is {path: "DropGuide", code}: the good to highlight. A shop's page is the `SuperStore` registered by its
/// name.
namespace sortie::ShopsLead {

void btnShop(std::string_view page, const Value& target = {});

void btnStore(const Value& target = {});
void btnTacticShop(const Value& target = {});
void btnMysShop(const Value& target = {});
void btnArenaShop(const Value& target = {});
void btnGuildShop(const Value& target = {});
void btnEquipShop(const Value& target = {});
void btnBossShop(const Value& target = {});
void btnSpyActionShop(const Value& target = {});
void btnMunitionShop(const Value& target = {});
void btnBattlefieldStore(const Value& target = {});
void btnArenaWorldWarStore(const Value& target = {});

/// The level at which the first shop opens.
Int getMinUnlockLv();

} // namespace sortie::ShopsLead
