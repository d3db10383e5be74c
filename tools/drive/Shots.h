#pragma once

#include <filesystem>

namespace sortie::drive {

/// From now on each journey draws every screen and popup into the folder, as NAME.png, the first time that it is on top
/// and has settled. A screen that a touch would leave sooner is drawn by a copy of the game that lets it settle, once
/// per name, so that the journey itself goes on unchanged.
void drawScreensInto(std::filesystem::path folder);

} // namespace sortie::drive
