#pragma once

#include "app/data/ErrorCodes.h"
#include "app/lib/Hook.h"
#include "app/lib/Seam.h"
#include "engine/core/Value.h"

namespace sortie {

/// Lets a feature repair its own state from the content of a refusal, before the player is told:
/// `const RefusalHook hook{ErrorCode::COMPETESTAGE_HAS_CHANGED, storeCurInfo};`
using RefusalHook = KeyedHook<struct Refusal, Int, const Value&>;
/// Runs with the `autoFight` of a refusal that ends the campaign's auto-fight, before "AUTO_FIGHT_END" is pushed.
using AutoFightEndHook = Hook<struct AutoFightEnd, const Value&>;

namespace Seams {
inline Seam<void()> btnUnion;
} // namespace Seams

/// Tells the player why the server refused a request, and opens what can cure it.
namespace ErrorController {

/// The content is absent when the reply had none.
void handleErrorFeedback(const Value& content);

} // namespace ErrorController
} // namespace sortie
