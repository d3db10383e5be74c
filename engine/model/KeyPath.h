#pragma once

#include "engine/scene/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// A turn in space.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    Mat4 matrix() const;
};

/// The keyframed tracks of a camera's or a model's flight, from a JSON file.
struct KeyPath {
    /// One that leaves out its translation or rotation keeps that of the keyframe before.
    struct Keyframe {
        double keytime = 0;
        Vec3 translation;
        Quaternion rotation;
    };
    struct Track {
        std::string boneId;
        std::vector<Keyframe> keyframes;
    };

    /// Those of all the file's animations, in the file's order.
    std::vector<Track> tracks;

    /// ".json" may be left out. A missing or malformed file is a diagnostic and has no tracks.
    static KeyPath load(std::string_view path);
    /// The first track of that name, or null.
    const Track* find(std::string_view boneId) const;
};

} // namespace sortie
