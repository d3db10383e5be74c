#include "app/sdk/DeviceProp.h"

#include "app/sdk/StateRegistry.h"
#include "engine/io/Store.h"

namespace sortie {

Platform g_targetPlatform = Platform::desktop;

std::optional<Platform> platformNamed(std::string_view name) {
    if (name == "desktop") return Platform::desktop;
    if (name == "android") return Platform::android;
    if (name == "ios") return Platform::ios;
    return std::nullopt;
}

namespace DeviceProp {
namespace {

constexpr double startFrameRate = 60;
constexpr double slowFrameRate = 30;

/// How fast frames and cameras run on this device.
struct Rates {
    double frameRate = startFrameRate;
    int cameraSpeedRate = 1;
};

Rates rates;
const StateEntry ratesEntry{"DeviceProp", rates, StateScope::run};
const StateEntry platformEntry{"g_targetPlatform", g_targetPlatform, StateScope::run};

} // namespace

double getDeviceFrameRate() {
    return rates.frameRate;
}

void setDeviceFrameRate(double rate) {
    rates.frameRate = rate;
    if (rate > 0) rates.cameraSpeedRate = rate < slowFrameRate ? 2 : 1;
    Store::set("DEVICE_PROP_FRAME_RATE", rate);
    Store::flush();
}

int cameraSpeedRate() {
    return rates.cameraSpeedRate;
}

// The folder for 50 frames a second and more. Every run starts above that, and a lower rate never changes it back.
const std::string& puPath() {
    static const std::string path = "Particle3D/scripts_gaozhenlv/";
    return path;
}

bool isDesktop() {
    return g_targetPlatform == Platform::desktop;
}

bool isAndroid() {
    return g_targetPlatform == Platform::android;
}

bool isIOS() {
    return g_targetPlatform == Platform::ios;
}

bool isIPhone6() {
    return false;
}

} // namespace DeviceProp
} // namespace sortie
