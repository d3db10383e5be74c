#pragma once

#include "app/data/Plane3DData.h"
#include "engine/model/Model.h"

#include <map>
#include <span>

namespace sortie {

class ParticleSystem;

/// The hall in which drawn and collected aircraft are shown, with its turntable at the origin. It frees its textures
/// when it leaves the scene.
class Hangar final : public Node {
public:
    static constexpr CameraMask CAMERA_FLAG_5 = CameraFlag::User5;

    /// How an effect sits on a node. `x`, `y` and `z` move that node, not the effect.
    struct EffectPlacement {
        float scale = 1;
        Vec3 rotation = {};
        std::optional<float> x = {}, y = {}, z = {};
    };

    explicit Hangar(CameraMask cameraFlag = CAMERA_FLAG_5);

    /// A piece of the hall ("logo_01") or a point for effects: "boneGuangshu", "boneJuguangdeng",
    /// "boneChoufeijijuguangdeng", "boneBaodian", "boneTechnology", "boneChuxian". An unknown name is a diagnostic.
    Node& part(std::string_view name);
    /// The gate and the aircraft outside it. Both have frames 0 to 119.
    Model& camera_damen() { return _gate; }
    Model& camera_plane() { return _arrival; }

    ParticleSystem& runPuAnimation(Node& node, std::string_view effect, const EffectPlacement& placement);

private:
    void exited() override;
    void reloadModel(std::span<const Plane3DData::Entry> models);
    Node& addLotteryLightBone(std::string part, std::string_view model);
    Model& reloadMovedSprites(int firstFrame, int lastFrame, Vec3 position, float heading);
    void addSparks();
    void addSoldiers();

    Model& _hangar;
    Model& _gate;
    Model& _arrival;
    std::map<std::string, Node*, std::less<>> _parts;
};

} // namespace sortie
