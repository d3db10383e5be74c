#pragma once

#include "engine/model/Material.h"
#include "engine/model/OrientedBox.h"
#include "engine/scene/Node.h"

namespace sortie {

struct ModelData;

/// A 3D model from a binary glTF file, with the file's one animation. Models of one file share their data, and nothing
/// reaches the GPU until it is drawn.
class Model : public Node {
public:
    static constexpr double framesPerSecond = 30;

    /// ".glb" may be left out. A missing or broken file is a diagnostic and gives a model that shows nothing.
    explicit Model(std::string_view path);
    ~Model() override;

    static bool exists(std::string_view path);
    /// Forgets the files that no model shows; `Texture::releaseUnused` can then drop their textures.
    static void releaseUnused();

    bool loaded() const { return _data != nullptr; }

    /// Replaces the file's own textures. ".png" may be left out.
    Model& setTexture(std::string_view path);
    Model& setTexture(std::shared_ptr<Texture> texture);
    Model& setMaterial(std::string_view path) { return setMaterial(Material::load(path)); }
    Model& setMaterial(Material material);
    Model& setWater(Water water);
    /// Draws it in its turn among the 2D nodes rather than before them all.
    Model& setIn2DQueue(bool flat);

    /// The animation's position; see `playFrames`.
    double frame() const { return _frame; }
    Model& setFrame(double frame);

    /// A node that follows the bone, made on first use; null when there is no such bone. It may be moved and emptied.
    Node* attachNode(std::string_view bone);

    /// Its box at rest, in its own space and in the world.
    OrientedBox localBounds() const;
    OrientedBox worldBounds() const { return localBounds().transformed(worldTransform()); }

protected:
    Model(const Model& other);
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;
    void update(double seconds) override;

private:
    const std::vector<Mat4>& pose();
    void moveSockets();

    std::shared_ptr<const ModelData> _data;
    std::shared_ptr<Texture> _texture;
    Material _material;
    std::optional<Water> _water;
    /// Each of the file's nodes in the model's space; empty while out of date.
    std::vector<Mat4> _pose;
    /// The file's nodes that a child follows.
    std::vector<std::size_t> _socketNodes;
    double _frame = 0, _waterSeconds = 0;
    bool _in2DQueue = false;
};

inline namespace act {
/// Plays a stretch of a `Model`'s animation once; wrap it in `forever` for a loop.
Action playFrames(int first, int last);
/// The same for a range written "52,101". A malformed one is a diagnostic and plays nothing.
Action playFrames(std::string_view range);
} // namespace act

} // namespace sortie
