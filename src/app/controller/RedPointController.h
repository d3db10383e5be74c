#pragma once

#include "engine/core/Value.h"

/// Raises the flag of the feature that a red-point push names; that feature's red dot reads it.
namespace sortie::RedPointController {

void RecvHandleCallback(const Value& record);

} // namespace sortie::RedPointController
