#pragma once

#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// The `guideId` of a role that has had every lesson.
constexpr Int tutorialFinished = 9999;

/// Adds player experience. Each level gained brings a little oil and energy, and is a "levelUp" event.
void gainExp(Call& call, Int exp);

} // namespace sortie::sandbox
