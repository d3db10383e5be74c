#pragma once

#include "app/db/Row.h"

/// The rules over the missions that the player holds.
namespace sortie::TaskMainController {

/// The target of a mission that is a stage to pass.
inline constexpr Int NO_TARGET = -1;

/// How far the main mission is.
struct Progress {
    Int current = 0;
    Int target = 0;
    bool operator==(const Progress&) const = default;
};

/// Each mission given takes the place of the one held of its chain. Pushes "UPDATE_MISSION_INFO" if any did.
void updateMissions(const Value& states);
void GetGiftCallback(const Value& result);

/// The rows of the main missions held.
Rows getTaskMainShowList();
/// The one of them that the main city offers, or no row. Go-to targets are resolved anew on every call.
Row getFirstMission();
bool isClaimable(Int missionId);
Int getMissionTarget(Row mission);
/// Nothing for a mission that is not held.
std::optional<Progress> getMissionProgress(Int missionId);
/// The description, followed by the progress.
std::string getMissionDes(Int missionId);

} // namespace sortie::TaskMainController
