#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortie {

/// Which of the client's builds this run is. The phones run against a simulated host.
enum class Platform { desktop, android, ios };

extern Platform g_targetPlatform;

std::optional<Platform> platformNamed(std::string_view name);

/// The frame rate that effects are authored for, what follows from it, and the platform tests.
namespace DeviceProp {

double getDeviceFrameRate();
/// Also stores the rate, although every run starts at 60 again.
void setDeviceFrameRate(double rate);
/// The camera paths multiply their frame steps by it.
int cameraSpeedRate();
/// The folder of the 3D particle effects.
const std::string& puPath();

bool isDesktop();
bool isAndroid();
bool isIOS();
/// Whether to skip costly 3D effects: no device does.
bool isIPhone6();

} // namespace DeviceProp
} // namespace sortie
