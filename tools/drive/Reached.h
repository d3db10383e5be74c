#pragma once

#include <filesystem>

namespace sortie::drive {

/// From now on each journey writes into the file, as it ends, every screen that opened, how it was reached and by whom:
/// one line of `SCREEN WAY PLAYER LEVEL`, the lowest level for each screen, way and player. `tools/reach` reads them.
void recordReachedScreens(std::filesystem::path file);

} // namespace sortie::drive
