// Keyframe files for cameras and aircraft: a smooth curve through a few keys, written out frame by frame.

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace sortie::art::mesh {
namespace {

using Json = nlohmann::json;

constexpr double framesPerSecond = 40;

/// A Catmull-Rom curve through the evenly spaced points of an option; it closes when its ends meet.
vec3 curveAt(const Entry& track, const std::string& key, float progress) {
    const std::vector<float> numbers = track.numbers(key);
    const int last = int(numbers.size() / 3) - 1;
    if (last < 1 || numbers.size() % 3 != 0) track.fail(key + " needs at least two points of three numbers");
    const auto stored = [&](int index) {
        return vec3(numbers[std::size_t(3 * index)], numbers[std::size_t(3 * index + 1)],
                    numbers[std::size_t(3 * index + 2)]);
    };
    const bool closed = stored(0) == stored(last);
    const auto point = [&](int index) { return stored(closed ? (index + last) % last : glm::clamp(index, 0, last)); };
    const int index = std::min(int(progress * float(last)), last - 1);
    const float t = progress * float(last) - float(index);
    const vec3 leaving = (point(index + 1) - point(index - 1)) / 2.f,
               arriving = (point(index + 2) - point(index)) / 2.f;
    return glm::mix(point(index), point(index + 1), ramp(0, 1, t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

double rounded(float value) {
    return std::round(double(value) * 1e4) / 1e4;
}

/// The showcase reads (x, y, z) as (-z, y, x); its sources are written as they appear and turned back here.
Json stored(vec3 vector, bool showcase) {
    if (showcase) vector = {vector.z, vector.y, -vector.x};
    return {rounded(vector.x), rounded(vector.y), rounded(vector.z)};
}

/// The showcase turns an aircraft's node by 90 degrees about x and the model within by `model`, which the stored
/// rotation has to undo. `attitude` is pitch, heading and roll of an aircraft whose nose starts along +z.
Json storedRotation(const Entry& track, float progress) {
    const vec3 attitude = curveAt(track, "attitude", progress), model = track.vector("model");
    const quat wanted = eulerTurn({attitude.x, attitude.y, 0}) * eulerTurn({0, 0, attitude.z});
    const quat turn = eulerTurn({-90, 0, 0}) * wanted * glm::inverse(eulerTurn(model * vec3(1, 1, -1)));
    Json rotation = stored({turn.x, turn.y, turn.z}, true);
    rotation.push_back(rounded(turn.w));
    return rotation;
}

void writePath(const Recipe& recipe, Job& job) {
    const Entry source = Entry::load(job, "models/paths.model");
    const Entry& path = source.child("path", std::filesystem::path(recipe.output).stem());
    const int frames = int(path.number("frames", 2));
    Json bones;
    for (const Entry& track : path.children) {
        Json keyframes;
        for (int frame = 0; frame < frames; ++frame) {
            const float time = float(frame) / float(frames - 1), progress = path.has("eased") ? ramp(0, 1, time) : time;
            Json keyframe{{"keytime", frame / framesPerSecond},
                          {"translation",
                           stored(curveAt(track, "through", progress) + track.vector("offset"), path.has("showcase"))}};
            if (track.has("attitude")) keyframe["rotation"] = storedRotation(track, progress);
            keyframes.push_back(std::move(keyframe));
        }
        bones.push_back({{"boneId", track.name}, {"keyframes", keyframes}});
    }
    Json file;
    file["animations"][0]["bones"] = bones;
    job.write(recipe.output, file.dump());
}

const Kind flightPath{"flight-path", writePath};

} // namespace
} // namespace sortie::art::mesh
