#pragma once

#include "engine/core/Int.h"
#include "engine/model/SkyBox.h"

/// Hands out sky boxes. Each kind's pictures are loaded once and shared for the rest of the run; the nodes weigh
/// nothing and end with their holders.
namespace sortie::SkyBoxPool {

/// Kinds are 1 dawn, 2 morning, 3 noon, 4 evening and 5 night. Any other looks like dawn.
Owned<SkyBox> getSkyBox(int kind = 1);
std::shared_ptr<CubeTexture> getSkyBoxTextureByRodom(int kind);
int kindAtHour(int hour);
/// The sky of the server clock's hour.
Owned<SkyBox> ChangeSkyBoxWithTime();
/// Logs the sky boxes that exist, with their holders.
void dumpSkyBoxInfo();

} // namespace sortie::SkyBoxPool
