#pragma once

#include "app/battleX/consts.h"
#include "engine/core/Int.h"
#include "engine/scene/Geometry.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sortie {

/// Where the battle grid lies on the screen.
namespace consts {

/// The height of the actor layer, set at the start of each battle.
extern float HEIGHT;

/// How much taller the screen is than the design's shape.
float getRatio();
/// The points of a camp's places in the actor layer, by row and column.
std::array<std::array<Vec2, 5>, 3> getPlace(Int camp);
/// The settings' view-angle switch. The battle has one view, so this changes nothing.
inline void changeRotation(std::string_view /*angleOfView*/) {}

} // namespace consts

/// The geometry and keys of the battle scene.
namespace Algorithm {

bool isPlace(Int place);
/// The point of a place from 1 to 15.
Vec2 convert2Pos(Int place, Int camp);
/// +1 for the camp that flies up the screen, -1 for the other.
float forwardOf(Int camp);
/// The rotation that points a node's x axis from one point to another.
float headingOf(Vec2 from, Vec2 to);

/// The key that pairs a projectile with its impact. The record is the attack or its effect.
std::string createSkillId(Int round, const auto& record, std::string_view target) {
    std::string key;
    for (const Int part : {round, record.unicode, record.camp, record.skillCode}) key += std::to_string(part) + '_';
    return key += target;
}

/// The point at `t`, from 0 to 1, of the Bezier curve with these control points.
Vec2 bezieerat(std::span<const Vec2> controls, double t);

} // namespace Algorithm
} // namespace sortie
