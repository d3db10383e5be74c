/*
 * Flattens a JSON file of animations into one list of tracks, a track for each bone entry, and
 * turns stored rotations into matrices. Keyframes stay in the file's order, and a bone named in
 * two animations has two tracks.
 */
#include "engine/model/KeyPath.h"

#include "engine/io/Files.h"
#include "engine/model/Glm.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace sortie {

Mat4 Quaternion::matrix() const {
    // glm's constructor takes w first. Normalizing keeps a quaternion of another length from
    // scaling or skewing the matrix.
    return fromGlm(glm::mat4_cast(glm::normalize(glm::quat(w, x, y, z))));
}

KeyPath KeyPath::load(std::string_view path) {
    const Value file = Files::readJson(std::string(path) + (path.ends_with(".json") ? "" : ".json"));
    const auto number = [](const Value& list, std::size_t index) {
        return static_cast<float>(list.at(index).toDouble());
    };
    KeyPath result;
    for (const Value& animation : file["animations"]) {
        for (const Value& bone : animation["bones"]) {
            Track& track = result.tracks.emplace_back(Track{bone["boneId"].toText(), {}});
            // Lives outside the loop so that values carry over: a translation of 1, 2, 3 followed
            // by a keyframe without one gives 1, 2, 3 again. Each bone starts afresh.
            Keyframe keyframe;
            for (const Value& source : bone["keyframes"]) {
                keyframe.keytime = source["keytime"].toDouble();
                if (const Value& place = source["translation"]; place.size() == 3) {
                    keyframe.translation = {number(place, 0), number(place, 1), number(place, 2)};
                }
                if (const Value& turn = source["rotation"]; turn.size() == 4) {
                    keyframe.rotation = {number(turn, 0), number(turn, 1), number(turn, 2), number(turn, 3)};
                }
                track.keyframes.push_back(keyframe);
            }
        }
    }
    return result;
}

const KeyPath::Track* KeyPath::find(std::string_view boneId) const {
    const auto found = std::ranges::find(tracks, boneId, &Track::boneId);
    // Points into tracks, so it holds until that list changes.
    return found == tracks.end() ? nullptr : &*found;
}

} // namespace sortie
