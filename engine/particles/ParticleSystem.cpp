/*
 * Plays an effect by recording births and deriving everything else from age. `update` moves the
 * clock, adds the particles whose birth falls into the frame and drops those whose life is over.
 * `draw` then computes place, size and colour directly from the age, so no particle is altered
 * after its birth. It builds the cards in world space for the camera at hand and hands them to the
 * draw list as one command that runs later. A finished system switches its own updates off, and
 * `restart` switches them on again.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/io/Files.h"
#include "engine/model/Program.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace sortie {
namespace {

// While this many live, `emit` drops further births and does not make up for them later.
constexpr std::size_t mostParticles = 1000;
constexpr int shapesPerRow = 4;

/// Particles have a random source of their own, so that showing one never changes what the game's rules draw.
Random nextRandom() {
    static Random seeds;
    return Random(seeds.next());
}

float drawFrom(Random& random, glm::vec2 range) {
    return static_cast<float>(random.real(range.x, range.y));
}

glm::vec3 headingOf(const Emitter& emitter, Random& random) {
    const glm::vec3 ahead = glm::normalize(emitter.direction);
    // Any direction square to `ahead` would do for the cone, but planar headings need one within x
    // and y. Crossing with z gives that: straight up, (0, 1, 0), yields (1, 0, 0). Near the z axis
    // that product would shrink to nothing, so y steps in.
    const glm::vec3 side =
        glm::normalize(glm::cross(ahead, std::abs(ahead.z) < .9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0)));
    const float spread = toRadians(emitter.spread);
    if (emitter.planar) {
        const float angle = drawFrom(random, {-spread, spread});
        return ahead * std::cos(angle) + side * std::sin(angle);
    }
    // Drawing the cosine evenly, not the angle, spreads headings evenly over the cap of the
    // sphere; even angles would crowd round the middle. A spread of 180 draws from -1 to 1 and
    // covers the whole sphere.
    const float along = drawFrom(random, {std::cos(spread), 1}), around = drawFrom(random, {0, 2 * pi});
    const float aside = std::sqrt(std::max(1 - along * along, 0.f));
    return ahead * along + (side * std::cos(around) + glm::cross(ahead, side) * std::sin(around)) * aside;
}

/// Calls `visit` with every multiple of `period` from `from` up to, but not including, `to`.
template <class Visit>
void forEachBeat(double period, double from, double to, Visit visit) {
    // Both ends are rounded alike, so that a beat on the border of two frames falls into exactly one.
    const double end = std::ceil(to / period);
    // Counts whole beats instead of adding up periods, so no error builds up. With a period of
    // 0.5, from 0.9 to 1.6 visits beats 2 and 3, at 1.0 and 1.5. A `to` of 0 or less visits
    // nothing.
    for (double beat = std::ceil(std::max(from, 0.0) / period); beat < end; ++beat) visit(beat * period);
}

/// Premultiplied; an additive colour is one without opacity.
glm::vec4 colorAt(const Emitter& emitter, float share, glm::vec4 tint) {
    // Needs at least one colour. With three, a share of 0.75 gives place 1.5, halfway between the
    // second and the third. At a share of 1 the index is already the last, so the next one is held
    // there too.
    const float place = share * static_cast<float>(emitter.colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const glm::vec4 next = emitter.colors[std::min(index + 1, emitter.colors.size() - 1)];
    const glm::vec4 color = glm::mix(emitter.colors[index], next, glm::fract(place)) * tint;
    return {glm::vec3(color) * color.a, color.a * (1 - emitter.additive)};
}

/// A particle in the world: its centre, and from there to the middles of its right and top sides.
struct Card {
    glm::vec3 center, right, up;
};

/// Turns the places and sizes of a system's particles into cards for one camera.
class CardLayout {
public:
    // The inverse of the view holds the camera's axes and place in the world. The scale comes from
    // the system's x axis alone, so stretching along z does not reach a card's width.
    explicit CardLayout(const DrawList& list)
        : _world(toGlm(list.world())), _camera(glm::inverse(toGlm(list.camera().view()))),
          _scale(glm::length(_world[0])) {}

    Card cardOf(const Emitter& emitter, glm::vec3 center, glm::vec3 heading, float size, float degrees) const {
        const float half = size / 2;
        if (emitter.align == Emitter::Align::heading || emitter.align == Emitter::Align::beam) {
            const glm::vec3 up = _world * heading * (half * emitter.length);
            // Square to both the heading and the line to the eye, so the card turns about its
            // heading to show its face. If the heading points straight at the eye, this is zero
            // and the floor below keeps the division finite.
            const glm::vec3 side = glm::cross(up, glm::vec3(_camera[3]) - center);
            const glm::vec3 right = side * (half * _scale / std::max(glm::length(side), 1e-6f));
            return {emitter.align == Emitter::Align::beam ? center + up : center, right, up};
        }
        const bool lying = emitter.align == Emitter::Align::ground;
        // The camera's axes have length 1 and need the scale; the system's own axes already carry
        // it.
        const glm::vec3 x = lying ? _world[0] : glm::vec3(_camera[0]) * _scale;
        const glm::vec3 y = lying ? _world[2] : glm::vec3(_camera[1]) * _scale;
        const float cosine = std::cos(toRadians(degrees)) * half, sine = std::sin(toRadians(degrees)) * half;
        return {center, x * cosine - y * sine, (x * sine + y * cosine) * emitter.length};
    }

private:
    glm::mat3 _world;
    glm::mat4 _camera;
    float _scale;
};

void addCard(std::vector<StreamVertex>& vertices, const Card& card, Emitter::Shape shape, glm::vec4 color) {
    // Column and row follow from the order of the enum: `cone` is number 9, so column 1, row 2.
    const glm::vec2 cell(static_cast<int>(shape) % shapesPerRow, static_cast<int>(shape) / shapesPerRow);
    constexpr glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2 corner : corners) {
        // The y of a corner is negated because rows count from v = 0 and the card's top takes the
        // smaller v.
        const glm::vec2 uv = (cell + .5f + corner * glm::vec2(.5f, -.5f)) / static_cast<float>(shapesPerRow);
        vertices.push_back({card.center + card.right * corner.x + card.up * corner.y, uv, color});
    }
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view effect) : _effect(ParticleEffect::load(effect)), _random(nextRandom()) {
    if (!_effect) return;
    _in2DQueue = _effect->flat;
    setUpdating(true);
}

// The copy shares the effect but has no particles, starts at second 0 and draws its own random
// numbers. A stopped system gives a stopped copy.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Node(other), _effect(other._effect), _random(nextRandom()), _emitting(other._emitting),
      _in2DQueue(other._in2DQueue), _removeWhenFinished(other._removeWhenFinished) {}

ParticleSystem::~ParticleSystem() = default;

// Looks only for the file, so a malformed effect exists too.
bool ParticleSystem::exists(std::string_view effect) {
    return Files::exists(ParticleEffect::fileOf(effect));
}

ParticleSystem& ParticleSystem::restart() {
    _particles.clear();
    // Otherwise the first births would be strewn between the old place and the new one.
    _lastPlace.reset();
    _seconds = 0;
    _emitting = true;
    setUpdating(true);
    return *this;
}

ParticleSystem& ParticleSystem::stop() {
    _emitting = false;
    return *this;
}

bool ParticleSystem::finished() const {
    // Strictly later, because a single burst without delay ends at 0 and must not count as spent
    // before the first update.
    const auto spent = [this](const Emitter& emitter) { return _seconds > emitter.end(); };
    return !_effect || (_particles.empty() && (!_emitting || std::ranges::all_of(_effect->emitters, spent)));
}

ParticleSystem& ParticleSystem::removeWhenFinished() {
    _removeWhenFinished = true;
    // A system that has already finished needs one more update to notice that it should go.
    setUpdating(true);
    return *this;
}

ParticleSystem& ParticleSystem::setIn2DQueue(bool flat) {
    _in2DQueue = flat;
    return *this;
}

Owned<Node> ParticleSystem::cloneSelf() const {
    return Owned<Node>(new ParticleSystem(*this));
}

void ParticleSystem::entered() {
    _lastPlace.reset();
    // Particles leave no depth, so on a model that is drawn early the scenery behind would paint over them.
    if (globalOrder() < 0 && !_in2DQueue) setGlobalOrder(1);
}

void ParticleSystem::emit(std::size_t index, double birth, Vec3 anchor) {
    // Among particles of one emitter the newest goes last, and is so drawn over the older ones.
    if (_particles.size() >= mostParticles) return;
    const Emitter& emitter = _effect->emitters[index];
    const auto pick = [this](glm::vec2 range) { return drawFrom(_random, range); };
    const glm::vec3 heading = headingOf(emitter, _random);
    const glm::vec3 scatter{pick({-.5f, .5f}), pick({-.5f, .5f}), pick({-.5f, .5f})};
    const glm::vec3 start = emitter.at + emitter.area * scatter + heading * pick(emitter.radius);
    // Kept in the order of their emitters, which is the order of drawing.
    _particles.insert(std::ranges::upper_bound(_particles, index, {}, &Particle::emitter),
                      {index, birth, pick(emitter.life), pick(emitter.size), pick(emitter.angle), pick(emitter.spin),
                       pick(emitter.speed), fromGlm(start), fromGlm(heading), anchor});
}

void ParticleSystem::update(double seconds) {
    // Checked before the clock moves: when the last particle dies in one update, the next one ends
    // the system.
    if (finished()) {
        setUpdating(false);
        if (_removeWhenFinished) removeFromParent();
        return;
    }
    const double before = _seconds;
    _seconds += seconds;
    const Vec3 place = worldTransform().origin(), lastPlace = _lastPlace.value_or(place);
    _lastPlace = place;
    for (std::size_t index = 0; _emitting && seconds > 0 && index < _effect->emitters.size(); ++index) {
        const Emitter& emitter = _effect->emitters[index];
        // Times on the emitter's own clock, which starts after its delay. Past the duration `to`
        // falls behind `from`, and no beat is left.
        const double from = before - emitter.delay, to = std::min<double>(_seconds - emitter.delay, emitter.duration);
        const auto emitOne = [&](double time) {
            // Each birth gets its exact time and the place the system had passed by then, so a
            // fast one leaves no clumps. With a delay of 1, a frame from 0.9 to 1.1 puts time 0
            // halfway along the move.
            emit(index, time + emitter.delay,
                 lastPlace + (place - lastPlace) * static_cast<float>((time - from) / seconds));
        };
        const auto emitBurst = [&](double time) {
            for (float count = 0; count < emitter.burst; ++count) emitOne(time);
        };
        if (emitter.every > 0) {
            forEachBeat(emitter.every, from, to, emitBurst);
        } else if (from <= 0 && to > 0) {
            // Just one frame has `from` at or before 0 and `to` after it, so this burst comes
            // once.
            emitBurst(0);
        }
        if (emitter.rate > 0) forEachBeat(1.0 / emitter.rate, from, to, emitOne);
    }
    // Comes after the births, so that a long frame also drops what was born and died within it.
    std::erase_if(_particles, [this](const Particle& particle) { return _seconds - particle.birth >= particle.life; });
}

void ParticleSystem::draw(DrawList& list) {
    if (_particles.empty()) return;
    if (!_shapes) _shapes = Texture::load("effects/shapes.png");
    if (!_shapes) return;
    const CardLayout layout(list);
    std::vector<StreamVertex> vertices;
    vertices.reserve(6 * _particles.size());
    for (const Particle& particle : _particles) {
        const Emitter& emitter = _effect->emitters[particle.emitter];
        const float age = std::max(static_cast<float>(_seconds - particle.birth), 0.f),
                    share = std::min(age / particle.life, 1.f);
        // Drag makes the speed decay exponentially, and this is the distance covered. Speed 100
        // with drag 2 gets about 43 far in the first second and approaches 50. Without drag the
        // formula would divide by zero.
        const float travel =
            particle.speed * (emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age);
        const Vec3 offset = particle.start + particle.heading * travel + fromGlm(emitter.gravity) * (age * age / 2);
        // A trailing particle keeps only the place of its birth; the system's present rotation and
        // scale still act on its offset.
        const Vec3 center = (emitter.trail ? particle.anchor : list.world().origin()) + list.world().direction(offset);
        // Growth is quick at first and then eases off: size 10 with `grow` 3 reaches 25 at half
        // its life.
        const float size = particle.size * glm::mix(1.f, emitter.grow, share * (2 - share));
        const Card card =
            layout.cardOf(emitter, toGlm(center), toGlm(particle.heading), size, particle.angle + particle.spin * age);
        addCard(vertices, card, emitter.shape, colorAt(emitter, share, toGlm(list.color())));
    }
    list.custom(_in2DQueue ? Pass::Flat : Pass::Transparent,
                [this, vertices = std::move(vertices)](const DrawContext& context) {
                    glActiveTexture(GL_TEXTURE0);
                    _shapes->bind();
                    // The vertices are in world space already, so the node's transform must not be
                    // applied again.
                    drawStream(GL_TRIANGLES, vertices, context.projection * context.view, true);
                });
}

} // namespace sortie
