#pragma once

#include "engine/core/Value.h"

/// What the spy tower offers while its screen is closed.
namespace sortie::SpyActionScreen {

/// The spy store page of the shop hub; a where-to-get target {path: "DropGuide", code} marks the good sought.
void btnExchange(const Value& target = {});

} // namespace sortie::SpyActionScreen
