#pragma once

#include "app/db/Row.h"
#include "engine/model/OrientedBox.h"
#include "engine/scene/Node.h"

namespace sortie {

class Model;

/// A 3D stage for a formation of six slots: its models and pads, and the picking of them by touch. Slots and box
/// indexes count from 1, and a touch location is measured from the top left of the window.
namespace Formation3D {

// ---- Models

/// Returns the first of them, the frame.
Model& createBackgroundModels(Node& parent);
Model& createPlane(Row plane, Vec3 position, Node& parent);
/// An unturned model whose underside lies at height 0. A code's earlier model leaves its parent, except on iOS.
[[nodiscard]] Owned<Model> initData(const std::string& path, bool withLight, Int code);

/// What a slot's pad shows: 1 nothing, 2 to 6 a grade, and these.
inline constexpr Int emptyPad = 7, lockedPad = 8;
/// Without a look, the pad is an empty one and carries its slot's number from then on.
Model& createImagePlus(Node& parent, Vec3 position, std::optional<Int> look, Int slot);
/// Sends a trail of sparks along a curve again and again. Returns the tag with which the parent stops it.
int createParabola(Node& parent, Vec2 start, Vec2 end, float degrees, float lift);
/// On the desktop only.
void drawModelOutline(Node& parent, Vec3 position, const std::array<Vec3, 8>& corners);

/// Frees the model data and the textures that nothing uses.
void dispose();

// ---- Picking

OrientedBox getOBB(const Model& model);

struct BoxSize {
    float length, height, width;
};
struct SlotBoxes {
    std::vector<Model*> models;
    std::vector<OrientedBox> boxes;
};
/// A hidden box on every slot, a little smaller than the size.
SlotBoxes createOBB(Node& parent, BoxSize size);
/// The first box but the skipped one that the model overlaps, or 0.
Int isIntersectBetweenOBBs(const std::vector<OrientedBox>& boxes, const Model& model, Int skipped);

/// From a point of the view, with a depth from 0 to 1, into the world.
Vec3 unproject(const Mat4& viewProjection, Size view, Vec3 point);
Ray calculateRayByLocationInView(Vec2 location, const Camera& camera);
/// Where a touch meets the height of the slots, as the default camera sees it; absent if it points away.
std::optional<Vec3> getPositionInsectWithPlane(Vec2 location);

} // namespace Formation3D
} // namespace sortie
