#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace sortie {

struct ParticleEffect;
class Texture;

/// A running effect from `effects/`, which docs/3d.md describes. It starts by itself; `Node::pause` freezes it.
/// A scale along z alone stretches a beam without widening it.
class ParticleSystem : public Node {
public:
    /// A name, or any path whose last part is the name, whatever its extension. A missing or malformed effect is a
    /// diagnostic and gives a system that shows nothing. One that calls itself `flat` starts in the 2D queue.
    explicit ParticleSystem(std::string_view effect);
    ~ParticleSystem() override;

    static bool exists(std::string_view effect);

    bool loaded() const { return _effect != nullptr; }
    /// Drops its particles and plays from the beginning.
    ParticleSystem& restart();
    /// Emits no more; the living particles play out.
    ParticleSystem& stop();
    /// Nothing lives and nothing more will come.
    bool finished() const;
    ParticleSystem& removeWhenFinished();
    std::size_t particleCount() const { return _particles.size(); }

    /// Draws it in its turn among the 2D nodes, where no model hides it.
    ParticleSystem& setIn2DQueue(bool flat);

protected:
    ParticleSystem(const ParticleSystem& other);
    Owned<Node> cloneSelf() const override;
    void entered() override;
    void update(double seconds) override;
    void draw(DrawList& list) override;

private:
    /// How a particle began; all else follows from its age.
    struct Particle {
        std::size_t emitter;
        double birth;
        float life, size, angle, spin, speed;
        Vec3 start, heading;
        /// For one that is left behind: where in the world the system stood at its birth.
        Vec3 anchor;
    };

    void emit(std::size_t emitter, double birth, Vec3 anchor);

    std::shared_ptr<const ParticleEffect> _effect;
    std::shared_ptr<Texture> _shapes;
    std::vector<Particle> _particles;
    Random _random;
    std::optional<Vec3> _lastPlace;
    double _seconds = 0;
    bool _emitting = true, _in2DQueue = false, _removeWhenFinished = false;
};

} // namespace sortie
