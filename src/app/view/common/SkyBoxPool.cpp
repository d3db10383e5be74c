/*
 * Builds a new sky box node for each request around a cube texture that is cached by kind. An hour
 * picks the kind, the kind picks the texture, and a list of handles remembers the nodes for the
 * log dump without owning them.
 */
#include "app/view/common/SkyBoxPool.h"

#include "app/data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <map>

namespace sortie::SkyBoxPool {
namespace {

constexpr std::array prefixes{"night_", "Fall_", "", "Sea_", "boss_"};
constexpr std::array faceNames{"right", "left", "top", "bottom", "front", "back"};
constexpr int dawn = 1, night = 5;
constexpr int daybreakHour = 6, nightfallHour = 18, hoursPerSky = 3;

struct HandedOut {
    int type;
    Handle<SkyBox> skybox;
};

std::vector<HandedOut>& handedOut() {
    static std::vector<HandedOut> boxes;
    // Entries whose node is gone are dropped on each access, so the dump can follow every handle
    // that is left.
    std::erase_if(boxes, [](const HandedOut& box) { return !box.skybox; });
    return boxes;
}

} // namespace

std::shared_ptr<CubeTexture> getSkyBoxTextureByRodom(int kind) {
    static std::map<int, std::shared_ptr<CubeTexture>> textures;
    // This comes before the lookup, so a kind such as 9 shares dawn's cache entry and kind - 1
    // stays inside the prefixes.
    if (kind < dawn || kind > night) kind = dawn;
    std::shared_ptr<CubeTexture>& texture = textures[kind];
    if (!texture) {
        std::array<std::string, faceNames.size()> faces;
        for (std::size_t face = 0; face < faces.size(); ++face)
            faces[face] = fmt::format("scene/{}grand_canyon_{}.jpg", prefixes[kind - 1], faceNames[face]);
        texture = std::make_shared<CubeTexture>(faces);
    }
    return texture;
}

Owned<SkyBox> getSkyBox(int kind) {
    auto skybox = makeNode<SkyBox>(getSkyBoxTextureByRodom(kind));
    handedOut().push_back({kind, *skybox});
    return skybox;
}

int kindAtHour(int hour) {
    // Hour 6 gives 1 + 0 / 3 = 1, hour 11 gives 1 + 5 / 3 = 2 and hour 17 gives 1 + 11 / 3 = 4.
    return hour < daybreakHour || hour >= nightfallHour ? night : dawn + (hour - daybreakHour) / hoursPerSky;
}

Owned<SkyBox> ChangeSkyBoxWithTime() {
    return getSkyBox(kindAtHour(Time::local(PlayerData.KAV_SERVER_TIME).hour));
}

void dumpSkyBoxInfo() {
    for (const auto& [type, skybox] : handedOut())
        Log::info("sky box of kind {} in {}", type, skybox->parent() ? skybox->parent()->name() : "nothing");
}

} // namespace sortie::SkyBoxPool
