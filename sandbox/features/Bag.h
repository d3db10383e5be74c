#pragma once

#include "engine/core/Value.h"

namespace sortie::sandbox {

/// The record of one free and untouched piece of equipment.
Value newEquipment(Int id, Int code);

} // namespace sortie::sandbox
