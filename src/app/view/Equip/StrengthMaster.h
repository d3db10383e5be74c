#pragma once

#include "engine/core/Value.h"

#include <string>
#include <vector>

/// What the mastery screen shares with its level-up popup and with the hub.
namespace sortie::StrengthMaster {

/// The bonuses of a master level, each like "Attack +80"; none for a level without a row.
std::vector<std::string> getBonusLines(Int kind, Int masterLv);
std::string getEmblem(Int kind);
/// Toasts the steps and the price of an `Equip_StrenAll` reply.
void showSummary(const Value& reply);

} // namespace sortie::StrengthMaster
