/*
 * Turns recipes into aircraft, either as a model with its texture or as a picture. Both paths load
 * the catalogue, let `orderOf` settle what to build and call `buildAircraft`. Only the model path
 * then applies a role, which may replace the motions or drop the bones; pictures keep the original
 * motions and rely on them for the flight frame.
 */
#include "tools/art/mesh/Aircraft.h"
#include "tools/art/mesh/Studio.h"

#include <filesystem>

namespace sortie::art::mesh {
namespace {

const std::string catalogueFile = "models/aircraft.model";
constexpr float unitsPerScale = 1.5f;

/// A plane code is 10, the class (three digits), the grade, the nation and a serial (two digits).
AircraftOrder orderFromCode(const Entry& catalogue, const std::string& code) {
    if (code.size() != 9 || code.find_first_not_of("0123456789") != std::string::npos)
        catalogue.fail("'" + code + "' is no plane code and has no airframe line");
    AircraftOrder order;
    // For example, 101234567 has class 123, grade 4, nation 5 and serial 67.
    order.grade = code.substr(5, 1);
    order.nation = code.substr(6, 1);
    order.seed = seedOf(code);
    const auto pick = [](const Entry& entry, const std::string& key, std::size_t turn) {
        const auto choices = entry.list(key);
        if (choices.empty()) entry.fail("needs " + key + "=");
        // The turn wraps round the list: with three choices, turn 7 takes the second. The check
        // above also keeps the divisor from being 0.
        return choices[turn % choices.size()];
    };
    // Serials run on within a nation, so neighbours take designs and schemes in turn.
    const std::size_t serial = std::stoul(code.substr(7)), nation = std::stoul(order.nation);
    order.design = pick(catalogue.child("pool", code.substr(2, 3)), "grade" + order.grade, serial + 3 * nation);
    // The extra step after every four serials keeps pairs from repeating: with four designs and
    // four schemes, serial 4 returns to the design of serial 0 but takes the next scheme.
    order.scheme = pick(catalogue.child("nation", order.nation), "grade" + order.grade, serial + serial / 4);
    return order;
}

AircraftOrder orderOf(const Entry& catalogue, const Recipe& recipe) {
    const std::string code = recipe.text("code");
    const Entry* airframe = catalogue.find("airframe", code);
    // An airframe line leaves the seed at 0, so its design is built as drawn; an aircraft derived
    // from its code varies by that code.
    AircraftOrder order = airframe ? AircraftOrder{} : orderFromCode(catalogue, code);
    // The default comes to 180 units; a `size` on the airframe line overrides the recipe's scale.
    order.size = unitsPerScale * recipe.number("scale", 120);
    if (airframe) {
        order.design = airframe->text("design");
        order.scheme = airframe->text("scheme");
        order.nation = airframe->text("nation", "0");
        order.grade = airframe->text("grade", "3");
        order.size = airframe->number("size", order.size);
    }
    return order;
}

/// The aircraft that rolls in through the hangar gate has that for its only motion.
void makeTaxi(Shape& shape, float distance) {
    constexpr float heightOfOrigin = 10;
    shape.lastFrame = 119;
    for (Bone& bone : shape.bones) bone.motion = {};
    // The lift puts the lowest point at y = -10: a low point of -25 is raised by 15. The half turn
    // points the nose along -z, the direction of travel.
    shape.bones[0].motion = [distance, lift = -shape.bounds().low.y - heightOfOrigin,
                             last = shape.lastFrame](int frame) {
        return Pose{.offset = {0, lift, -distance * ramp(0, float(last), float(frame))},
                    .turn = eulerTurn({0, 180, 0})};
    };
}

/// A store under a wing has no bones, and a hovering helicopter loops from its first frame.
void applyRole(Shape& shape, const std::string& role) {
    if (role == "taxi") {
        makeTaxi(shape, 900);
    } else if (role == "store") {
        shape.bones.clear();
    } else if (role == "hover") {
        constexpr int flightLength = 49;
        shape.lastFrame = 100;
        // Attachment bones have an empty motion, and calling one would throw, so they are left
        // alone.
        for (Bone& bone : shape.bones)
            if (bone.motion)
                bone.motion = [motion = bone.motion](int frame) {
                    // Frames 0 to 49 map to 52 to 101, then repeat. Frame 100 gives 52 again, so
                    // the loop ends in the pose it began with.
                    return motion(flightFrame + frame % (flightLength + 1));
                };
    } else if (!role.empty()) {
        throw SourceError("unknown role '" + role + "'");
    }
}

void writeAircraft(const Recipe& recipe, Job& job) {
    const Entry catalogue = Entry::load(job, catalogueFile);
    const auto texturePath = std::filesystem::path(recipe.output).replace_extension(".png");
    AircraftOrder order = orderOf(catalogue, recipe);
    // The model names its texture without a folder, as both files are written side by side.
    order.textureFile = texturePath.filename();
    order.textureSize = recipe.integer("texture", order.textureSize);
    Shape shape = buildAircraft(catalogue, order);
    applyRole(shape, recipe.text("role", ""));
    job.write(recipe.output, shape.toGlb());
    job.writePicture(texturePath, shape.meshes[0].texture);
}

Image paintAircraft(const Recipe& recipe, Job& job) {
    /// The side of the shadow model, which the game scales by `shadowScale` percent.
    constexpr float shadowModelSide = 128;
    const Entry catalogue = Entry::load(job, catalogueFile);
    const glm::ivec2 size = recipe.size({128, 128});
    AircraftOrder order = orderOf(catalogue, recipe);
    // Decides by width alone: a picture 128 wide gets a texture of 256.
    order.textureSize = size.x > 200 ? 512 : 256;
    const Shape shape = buildAircraft(catalogue, order);
    const std::string view = recipe.text("view", "portrait");
    if (view == "portrait") return studio::portrait(shape, flightFrame, size.x, size.y);
    if (view == "top") return studio::topView(shape, flightFrame, size.x);
    // A `shadowScale` of 50 makes the picture span 64 units. This view and the top view use only
    // the width of the requested size.
    if (view == "shadow") return studio::shadow(shape, shadowModelSide * recipe.number("shadowScale") / 100, size.x);
    throw SourceError("unknown view '" + view + "'");
}

const Kind aircraft{"aircraft", writeAircraft};
const Kind aircraftPicture{"aircraft-picture", paintAircraft};

} // namespace
} // namespace sortie::art::mesh
