/*
 * Builds the models, pads and effects of a formation's 3D stage and works out which slot a model
 * or a touch meets. Except on iOS, plane models are cloned from a cache that keeps one original
 * for each plane code, so showing a plane again need not load its file again. For picking,
 * createOBB measures a box for each slot, isIntersectBetweenOBBs tests a model against those
 * boxes, and a touch becomes a ray that is cut with the slots' plane.
 */
#include "app/view/Formation/Formation3D.h"

#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/common/Plane3DNew.h"
#include "engine/model/Lines3D.h"
#include "engine/model/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace sortie::Formation3D {
namespace {

/// The planes that have been loaded, by code.
struct ModelCache {
    struct Entry {
        /// Outside the scene, so that it keeps the file loaded whatever becomes of the copy on show.
        std::shared_ptr<Model> original;
        // The copy belongs to the scene, so this handle is tested before use.
        Handle<Model> shown;
    };
    std::map<Int, Entry> planeModels;
};
ModelCache cache;
const StateEntry entry{"Formation3D", cache};

// Keeps the cache small: once it holds more than MAX_PLACE planes, the originals of those not in
// the formation are dropped.
void limitplaneModelsNum() {
    if (std::ssize(cache.planeModels) <= FormationState::MAX_PLACE) return;
    std::erase_if(cache.planeModels, [](const auto& kept) { return !PlaneController::isPlaneOn(kept.first); });
}

Owned<Model> fromCache(const std::string& path, Int code) {
    ModelCache::Entry& kept = cache.planeModels[code];
    if (!kept.original) kept.original = std::make_shared<Model>(path);
    // A code has at most one copy on show, so the earlier one leaves its parent before the next is
    // made.
    if (kept.shown) kept.shown->removeFromParent();
    Owned<Model> model = kept.original->cloneAs<Model>();
    kept.shown = model.get();
    // This has to come last, since it may erase the very entry that kept refers to when the plane
    // is not in the formation.
    limitplaneModelsNum();
    return model;
}

Vec3 toVec3(FormationState::Position position) {
    return {position.x, position.y, position.z};
}

std::string stagePart(std::string_view name) {
    return fmt::format("ui/PlaneOn/{}", name);
}

Vec3 axisOf(const Mat4& transform, Vec3 axis) {
    return transform.direction(axis).normalized();
}

} // namespace

// ---- Models

Model& createBackgroundModels(Node& parent) {
    Model* frame = nullptr;
    for (const auto& [name, position] : FormationState::_backgroundModels) {
        Model& model = parent.add<Model>(stagePart(name));
        model.setPosition3D(toVec3(position)).setName(std::string(name));
        // The first model is returned by reference, so _backgroundModels must not be empty.
        if (!frame) frame = &model;
    }
    return *frame;
}

Model& createPlane(Row plane, Vec3 position, Node& parent) {
    const std::string path = "plane3D/" + SQL::getPuppet(plane["puppet"])["model"].toText();
    Model& model = parent.addChild(initData(path, true, plane.id()));
    // This position replaces the height that initData has set, so the caller's position has to
    // include the height.
    model.setName(path).setRotation3D({0, 180, 0}).setPosition3D(position);
    // The scale is stored in percent: 80 becomes 0.8.
    model.setScale(float(plane["formationScale"].toDouble() / 100));
    return model;
}

Owned<Model> initData(const std::string& path, bool withLight, Int code) {
    Owned<Model> model = DeviceProp::isIOS() ? makeNode<Model>(path) : fromCache(path, code);
    OrientedBox box = getOBB(*model);
    // The box is centred on the model's own position before its corner is read. With the model at
    // 0 and the corner at -12, the model is raised to 12.
    box.center = model->position3D();
    const Vec3 bottomCorner = box.corners()[1];
    model->setPosition3D({0, -bottomCorner.y, 0});
    if (withLight) model->setMaterial(TaskCodeHelp::getPlaneLightMatPath());
    return model;
}

Model& createImagePlus(Node& parent, Vec3 position, std::optional<Int> look, Int slot) {
    constexpr std::string_view pictures[] = {
        "",          "aboard_type_g", "aboard_type_b", "aboard_type_p", "aboard_type_y", "aboard_type_r",
        "aboardAdd", "aboardlock"};
    constexpr float padScale = 3, padDrop = 90, numberScale = 0.2f;
    const std::string padName = fmt::format("plus{}", slot);
    // The pad is found by its name, so a later call for the same slot restyles it instead of
    // adding another.
    if (!parent.child(padName)) parent.add<Model>(stagePart("aboardAdd")).setName(padName);
    Model& pad = dynamic_cast<Model&>(*parent.child(padName));

    // Looks count from 1 and the array from 0: look 7 picks entry 6, "aboardAdd". Values outside
    // the range are clamped, so 0 acts as 1 and 9 as 8.
    const std::string_view picture = pictures[std::clamp<Int>(look.value_or(emptyPad), 1, lockedPad) - 1];
    // Look 1 has no picture, so the texture is cleared instead of building a path without a name.
    if (picture.empty())
        pad.setTexture(std::shared_ptr<Texture>());
    else
        pad.setTexture(stagePart(picture));
    pad.setScale(padScale).setPosition3D(position - Vec3{0, padDrop, 0}).setRotation3D({-90, 0, 0});
    // The number is added once, on a call without a look, and later calls leave it in place.
    if (!look && !pad.child("img_num")) {
        Model& number = pad.add<Model>(stagePart("aboardAdd")).setTexture(stagePart(fmt::format("addNum{}", slot)));
        number.setScale(numberScale).setPosition3D({0, 10, 10}).setName("img_num");
    }
    return pad;
}

int createParabola(Node& parent, Vec2 start, Vec2 end, float degrees, float lift) {
    constexpr int trailTag = 3001;
    constexpr double flightSeconds = 1, lingerSeconds = 0.3, pauseSeconds = 0.2;
    const float slope = std::cos(degrees * std::numbers::pi_v<float> / 180);
    const auto controlAt = [=](float share) {
        // The height follows x itself, not the distance from the start. From (0, 0) to (400, 0)
        // with 60 degrees and a lift of 100, the slope is 0.5 and the control points are (100,
        // 150) and (200, 200).
        const float x = start.x + (end.x - start.x) * share;
        return Vec2{x, lift + start.y + slope * x};
    };
    const Action flight =
        sequence(bezierTo(flightSeconds, controlAt(0.25f), controlAt(0.5f), end), delay(lingerSeconds), removeSelf());
    // The start and the flight are captured by value, because launches go on after this function
    // has returned.
    const auto launch = [start, flight](Node& holder) {
        TaskCodeHelp::createPuEffect(holder, "varnel_lizituowei",
                                     {.position = Vec3{start.x, start.y, 0}, .rotation = Vec3{0, 90, 0}})
            .setLocalOrder(std::numeric_limits<int>::max())
            .run(flight);
    };
    // A trail lives 1.3 seconds and a new one starts every 0.2, so six or seven are in the air at
    // once. The tag is the same for every call, so two curves on one parent share it.
    parent.run(forever(sequence(call(launch), delay(pauseSeconds))), trailTag);
    return trailTag;
}

void drawModelOutline(Node& parent, Vec3 position, const std::array<Vec3, 8>& corners) {
    if (!TaskCodeHelp::isDevelop()) return;
    Lines3D& lines = parent.add<Lines3D>();
    lines.setPosition3D(position);
    // The first four corners go round one face, and the last four mirror them on the opposite one.
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const std::size_t next = (corner + 1) % 4;
        // Each round adds an edge of either face and one that joins them. Corner 3 gives 3-0, 4-7
        // and 3-4, and four rounds make the box's twelve edges.
        for (const auto& [from, to] : {std::pair(corner, next), {7 - corner, 7 - next}, {corner, 7 - corner}})
            lines.addLine(corners[from], corners[to], Color{0, 255, 0});
    }
}

void dispose() {
    // The cache is not emptied here, so the files of its originals remain in use.
    releaseUnusedModels();
}

// ---- Picking

OrientedBox getOBB(const Model& model) {
    OrientedBox box = model.worldBounds().upright();
    const Mat4 world = model.worldTransform();
    // The axes follow the model's world rotation and are normalised, so its scale does not enter
    // them.
    box.axes = {axisOf(world, {1, 0, 0}), axisOf(world, {0, 1, 0}), axisOf(world, {0, 0, -1})};
    return box;
}

SlotBoxes createOBB(Node& parent, BoxSize size) {
    constexpr float fill = 0.8f;
    SlotBoxes slots;
    for (const FormationState::Position position : FormationState::_plane3DModels) {
        Model& box = parent.add<Model>(stagePart("box"));
        // Extents are half sizes, hence the doubling. A natural length of 50 and a wanted length
        // of 100 give a scale of 100 / 50 * 0.8 = 1.6, which makes the box 80 long.
        const Vec3 natural = box.localBounds().extents * 2;
        box.setScale3D(Vec3{size.length / natural.x, size.height / natural.y, size.width / natural.z} * fill);
        box.setPosition3D(toVec3(position)).setVisible(false);
        slots.models.push_back(&box);
        // Measured only after scale and position are set, since getOBB reads the world transform.
        // The stored box does not follow later moves of the model.
        slots.boxes.push_back(getOBB(box));
    }
    return slots;
}

// The lowest overlapping index wins, not the nearest box. As indexes start at 1, a skipped value
// of 0 leaves none out.
Int isIntersectBetweenOBBs(const std::vector<OrientedBox>& boxes, const Model& model, Int skipped) {
    const OrientedBox own = getOBB(model);
    for (Int index = 1; index <= std::ssize(boxes); ++index) {
        if (index != skipped && own.intersects(boxes[index - 1])) return index;
    }
    return 0;
}

Vec3 unproject(const Mat4& viewProjection, Size view, Vec3 point) {
    // Maps the view to the range -1 to 1 and flips y, which is measured from the top. In a view of
    // 800 by 600, the point (400, 150) becomes (0, 0.5).
    const Vec3 device{2 * point.x / view.width - 1, 2 * (view.height - point.y) / view.height - 1, 2 * point.z - 1};
    return viewProjection.inverse().value_or(Mat4{}).point(device);
}

Ray calculateRayByLocationInView(Vec2 location, const Camera& camera) {
    const Size view = Stage::current()->visibleSize();
    const Vec3 nearPoint = unproject(camera.viewProjection(), view, {location.x, location.y, -1});
    const Vec3 farPoint = unproject(camera.viewProjection(), view, {location.x, location.y, 1});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

std::optional<Vec3> getPositionInsectWithPlane(Vec2 location) {
    // The plane is horizontal and passes through the first slot, so the slots are taken to share
    // that one's height.
    return intersectPlane(calculateRayByLocationInView(location, Stage::current()->defaultCamera()),
                          toVec3(FormationState::_plane3DModels.front()), {0, 1, 0});
}

} // namespace sortie::Formation3D
