#pragma once

#include "app/controller/ChapterController.h"

namespace sortie {

class Component;
class Image;
class Label;
class Node;

/// What several of the campaign's screens draw or do in the same way.
namespace ChapterController {

/// The player's stars against those that the next medal takes.
void refreshSoldierRankEntry(Image& starIcon, Label& count);
/// Wires a screen's besiege button, or its military-rank button.
void bindBesiegeEntry(Component& screen, std::string_view button);
void bindSoldierRankEntry(Component& screen, std::string_view button);

/// Asks the server how many players have not passed the stage, and then opens "ChapterWar" on it.
void openStagePanel(Component& opener, const StageRecord& stage, const Value& dropGoal = {});
/// Starts one fight, in the mode of the stage.
void enterStage(const StageRecord& stage);
/// Sounds the alarm over a result screen if a fight has flushed out an enemy of whom the player has not yet heard.
void raisePendingAlarm(Node& screenLayout);
/// Tells the maps which stage was fought, unless the fight was not the campaign's.
void returnToMap(const Value& code);

} // namespace ChapterController
} // namespace sortie
