/*
 * Gives a scene node its shape and animation from a shared, parsed model file. Files are parsed
 * once and kept in a table by path, while each node has its own frame, look and pose. Changing the
 * frame empties the pose, which is worked out again when a draw or a followed bone asks for it.
 * Drawing queues a callback for each primitive, and the renderer does the work when the list runs.
 */
#include "engine/model/Model.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace sortie {
namespace {

std::map<std::string, std::shared_ptr<const ModelData>>& loadedFiles() {
    static std::map<std::string, std::shared_ptr<const ModelData>> files;
    return files;
}

std::string withExtension(std::string_view path, std::string_view extension) {
    return std::string(path) + std::string(path.ends_with(extension) ? "" : extension);
}

// The reference points into the table, so the parse result lands there directly. A failed load
// leaves a null entry, which counts as not loaded, and the next call for that path tries again.
std::shared_ptr<const ModelData> load(const std::string& path) {
    std::shared_ptr<const ModelData>& data = loadedFiles()[path];
    if (data) return data;
    // A broken copy (an update's) gives way to the next one on the search paths.
    const auto bytes = Files::readChecked(path, [&](const std::string& file, std::string_view content) {
        std::string error;
        data = ModelData::parse(path, content, &error);
        return data ? std::nullopt : std::optional(fmt::format("Broken model {}: {}", file, error));
    });
    // Reports only a path that is nowhere to be found; a file that exists but was refused is not
    // called missing.
    if (!bytes && !Files::exists(path)) diagnostic("Missing model {}", path);
    return data;
}

/// The child that follows a bone. The node that callers get lies inside it, so that they can move that freely.
std::string socketName(std::string_view bone) {
    return "bone:" + std::string(bone);
}

} // namespace

// Each field is passed as its own fallback, so a key that is absent keeps the default from the
// struct.
Material Material::load(std::string_view path) {
    const Value file = Files::readJson(withExtension(path, ".material"));
    Material material;
    material.lit = !file["unlit"].toBool();
    const auto read = [&](std::string_view key, float& field) {
        field = static_cast<float>(file[key].toDouble(field));
    };
    read("fill", material.fill);
    read("highlight", material.highlight);
    read("shininess", material.shininess);
    read("rim", material.rim);
    return material;
}

Model::Model(std::string_view path) : _data(load(withExtension(path, ".glb"))) {}
Model::Model(const Model&) = default;
Model::~Model() = default;

bool Model::exists(std::string_view path) {
    return Files::exists(withExtension(path, ".glb"));
}

void Model::releaseUnused() {
    // A count of one means that the table is the last owner. Null entries of failed loads count
    // zero and go too.
    std::erase_if(loadedFiles(), [](const auto& file) { return file.second.use_count() <= 1; });
}

Model& Model::setTexture(std::string_view path) {
    std::shared_ptr<Texture> texture =
        Texture::load(path.ends_with(".jpg") ? std::string(path) : withExtension(path, ".png"));
    if (texture) {
        texture->setSampling({.mipmaps = true});
        texture->prefetch();
    }
    return setTexture(std::move(texture));
}

// A null texture brings the file's own textures back.
Model& Model::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    return *this;
}

Model& Model::setMaterial(Material material) {
    _material = material;
    return *this;
}

Model& Model::setWater(Water water) {
    // All three textures are read by the water shader, so an incomplete set leaves the model as it
    // was.
    if (!water.normals || !water.bumps || !water.gradient) return *this;
    // The shader scales the coordinates well beyond 1 and shifts them with time, so these two must
    // repeat. It clamps its place in the gradient instead.
    water.normals->setSampling({.repeat = true});
    water.bumps->setSampling({.repeat = true});
    _water = std::move(water);
    // The ripples move by the seconds that update adds up.
    setUpdating(true);
    return *this;
}

Model& Model::setIn2DQueue(bool flat) {
    _in2DQueue = flat;
    return *this;
}

// The pose must be emptied before the sockets move, since they read it through pose(), which would
// otherwise hand back the old frame.
Model& Model::setFrame(double frame) {
    _frame = frame;
    _pose.clear();
    moveSockets();
    return *this;
}

Node* Model::attachNode(std::string_view bone) {
    if (!_data) return nullptr;
    const auto found = std::ranges::find(_data->bones, bone, &ModelData::Bone::name);
    if (found == _data->bones.end()) return nullptr;
    Node* socket = child(socketName(bone));
    if (!socket) {
        socket = &add().setName(socketName(bone));
        const auto index = static_cast<std::size_t>(found - _data->bones.begin());
        // The index may still be listed from a socket that has since been removed, and is not
        // listed twice.
        if (std::ranges::count(_socketNodes, index) == 0) _socketNodes.push_back(index);
        // Puts the new socket at the bone's present place; otherwise it would wait for the next
        // setFrame.
        moveSockets();
    }
    Node* holder = socket->child(bone);
    return holder ? holder : &socket->add().setName(std::string(bone));
}

OrientedBox Model::localBounds() const {
    return _data ? _data->bounds : OrientedBox{};
}

// Needs loaded data, so callers check for it first or, like moveSockets, have nothing to do
// without it. Frame 45 is 1.5 seconds.
const std::vector<Mat4>& Model::pose() {
    if (_pose.empty()) _pose = _data->poseAt(_frame / framesPerSecond);
    return _pose;
}

void Model::moveSockets() {
    for (const std::size_t index : _socketNodes) {
        Node* socket = child(socketName(_data->bones[index].name));
        if (!socket) continue;
        const Mat4& bone = pose()[index];
        // A socket has one scale for all axes, taken from the length of the bone's x axis.
        socket->setPosition3D(bone.origin()).setRotation3D(bone.angles()).setScale(bone.direction({1, 0, 0}).length());
    }
}

Owned<Node> Model::cloneSelf() const {
    return Owned<Node>(new Model(*this));
}

void Model::update(double seconds) {
    _waterSeconds += seconds;
}

// The callbacks refer to the primitives, the texture and the water without owning them, so the
// model must stay alive and unchanged until the list has run.
void Model::draw(DrawList& list) {
    if (!_data) return;
    const ModelLook look{*_data, pose(), _material, _texture.get(), _water ? &*_water : nullptr, _waterSeconds};
    for (const ModelData::Primitive& primitive : _data->primitives) {
        // Fading the node moves even opaque primitives to the transparent pass, unless the model
        // is in the 2D queue, which wins over both.
        const bool seeThrough = primitive.alpha == ModelData::Primitive::Alpha::blend || list.color().a < 255;
        const Pass pass = _in2DQueue ? Pass::Flat : seeThrough ? Pass::Transparent : Pass::Opaque;
        list.custom(pass, [&primitive, look](const DrawContext& context) { drawPrimitive(primitive, look, context); });
    }
}

// Runs backwards when last is below first. From 52 to 101 takes 49 / 30, about 1.63 seconds, and
// half-way through it shows frame 76.5, between two whole frames.
Action act::playFrames(int first, int last) {
    return tweenFrom(std::abs(last - first) / Model::framesPerSecond,
                     [first, last](Node& node) -> std::function<void(float)> {
                         auto* model = dynamic_cast<Model*>(&node);
                         if (!model) diagnostic("playFrames runs on '{}', which is no model", node.name());
                         return [=](float share) {
                             if (model) model->setFrame(first + (last - first) * static_cast<double>(share));
                         };
                     });
}

Action act::playFrames(std::string_view range) {
    int first = 0, last = 0;
    // Takes up to six characters for each number and allows blanks before the comma. Text after
    // the second number is ignored.
    if (std::sscanf(std::string(range).c_str(), "%6d ,%6d", &first, &last) == 2) return playFrames(first, last);
    diagnostic("'{}' is no frame range", range);
    return {};
}

} // namespace sortie
