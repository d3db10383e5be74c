// The actions that change one property of a node.
#include "engine/core/Random.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Node.h"

namespace sortie {
namespace {

/// Exact at both ends.
template <class T>
T between(T from, T to, float share) {
    // In the form `from + (to - from) * share`, rounding could miss `to` at the end.
    return from * (1 - share) + to * share;
}

Vec3 onBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

/// Takes a property from what it is as the step starts to `goal(that)`.
template <class Goal>
Action change(double seconds, Vec3 (Node::*get)() const, Node& (Node::*set)(Vec3), Goal goal) {
    return tweenFrom(seconds, [=](Node& node) {
        // Read once as the step starts. Later changes by others to a coordinate that this action
        // moves are overwritten, so two such actions on one coordinate don't add up.
        const Vec3 from = (node.*get)(), to = goal(from);
        // A coordinate that the action leaves alone stays free for another action to change.
        return [&node, get, set, from, to](float share) {
            // Going from (0, 5) to (10, 5), share 0.5 sets x to 5 and writes back whatever y is
            // now. A goal equal to the start therefore doesn't hold a coordinate in place.
            const Vec3 now = (node.*get)(), next = between(from, to, share);
            (node.*
             set)({from.x == to.x ? now.x : next.x, from.y == to.y ? now.y : next.y, from.z == to.z ? now.z : next.z});
        };
    });
}

template <class Goal>
Action changeScale(double seconds, Goal goal) {
    return change(seconds, &Node::scale3D, &Node::setScale3D, goal);
}

template <class Goal>
Action changeRotation(double seconds, Goal goal) {
    return change(seconds, &Node::rotation3D, &Node::setRotation3D, goal);
}

/// Moves a node by `offsetAt(share)` from where it starts, on top of whatever else moves it meanwhile.
Action displace(double seconds, std::function<Vec3(float)> offsetAt) {
    return tweenFrom(seconds, [offsetAt = std::move(offsetAt)](Node& node) {
        return [&node, offsetAt, start = node.position3D(), expected = node.position3D()](float share) mutable {
            // Whatever moved the node since the last call is added to the start. If this action
            // wrote x = 5 and something else made it 8, the start shifts by 3 and so does the end.
            start += node.position3D() - expected;
            expected = start + offsetAt(share);
            node.setPosition3D(expected);
        };
    });
}

/// Puts a node's visibility back when a blink ends or is stopped.
class VisibilityKeeper {
public:
    explicit VisibilityKeeper(Node& node) : _node(node), _visible(node.visible()) {}
    // A copy would restore the visibility when it is destroyed, in the middle of the blink.
    VisibilityKeeper(const VisibilityKeeper&) = delete;
    ~VisibilityKeeper() { restore(); }

    void restore() {
        if (_node) _node->setVisible(_visible);
        // Lets go of the node, so that the destructor doesn't undo a visibility set after the
        // blink has ended.
        _node.reset();
    }

private:
    Handle<Node> _node;
    bool _visible;
};

} // namespace

inline namespace act {

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return call([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action moveTo(double seconds, Vec2 position) {
    // Keeping `from.z` as the goal leaves the depth free for other actions.
    return change(seconds, &Node::position3D, &Node::setPosition3D, [=](Vec3 from) { return Vec3(position, from.z); });
}

Action moveTo3D(double seconds, Vec3 position) {
    return change(seconds, &Node::position3D, &Node::setPosition3D, [=](Vec3) { return position; });
}

Action moveBy(double seconds, Vec2 offset) {
    return moveBy3D(seconds, Vec3(offset));
}

Action moveBy3D(double seconds, Vec3 offset) {
    return displace(seconds, [offset](float share) { return offset * share; });
}

// The points are positions in the parent's space, and each frame sets the position outright, so
// other movement meanwhile is lost. `bezierBy` takes offsets from the start and adds to such
// movement.
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tweenFrom(seconds, [=](Node& node) {
        return [=, &node, start = Vec3(node.position())](float share) {
            node.setPosition(onBezier(start, Vec3(control1), Vec3(control2), Vec3(end), share).xy());
        };
    });
}

Action bezierTo3D(double seconds, Vec3 control1, Vec3 control2, Vec3 end) {
    return tweenFrom(seconds, [=](Node& node) {
        return [=, &node, start = node.position3D()](float share) {
            node.setPosition3D(onBezier(start, control1, control2, end, share));
        };
    });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return displace(seconds,
                    [=](float share) { return onBezier({}, Vec3(control1), Vec3(control2), Vec3(end), share); });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return displace(seconds, [=](float share) {
        // `phase` runs from 0 to 1 in each jump, and 4 * phase * (1 - phase) peaks at 1 halfway.
        // With 2 jumps of height 40, share 0.25 gives phase 0.5 and the full 40; at share 1 the
        // phase is 0 again, so the node lands on the offset.
        const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
        return Vec3(offset * share + Vec2{0, height * 4 * phase * (1 - phase)});
    });
}

// The source is seeded when the action is made and `displace` copies it for each run, so a
// repeated shake goes through the same random numbers.
Action shake(double seconds, Vec2 strength) {
    // Its own random source, so that looks never change what the game's rules draw.
    return displace(seconds, [strength, random = Random(currentFrame())](float share) mutable {
        // The last offset is zero, which leaves the node where it would be without the shake.
        return share >= 1 ? Vec3{} : Vec3{random.real(-1, 1) * strength.x, random.real(-1, 1) * strength.y, 0};
    });
}

Action scaleTo(double seconds, float scale) {
    return changeScale(seconds, [=](Vec3) { return Vec3{scale, scale, scale}; });
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return changeScale(seconds, [=](Vec3 from) { return Vec3{scaleX, scaleY, from.z}; });
}

Action scaleBy(double seconds, float factor) {
    // The factor applies to the scale at the start: 2 by 1.5 ends at 3.
    return changeScale(seconds, [=](Vec3 from) { return from * factor; });
}

Action scaleBy(double seconds, float factorX, float factorY) {
    return changeScale(seconds, [=](Vec3 from) { return Vec3{from.x * factorX, from.y * factorY, from.z}; });
}

Action resizeTo(double seconds, Size size) {
    return tweenFrom(seconds, [size](Node& node) {
        return [&node, size, from = node.size()](float share) {
            node.setSize({between(from.width, size.width, share), between(from.height, size.height, share)});
        };
    });
}

Action rotateTo(double seconds, float degrees) {
    return tweenFrom(seconds, [degrees](Node& node) {
        // Takes the shorter way round by shifting the start by full turns. From 350 to 10 the
        // remainder of -340 is 20, so the node turns from -10 to 10 and ends on exactly the given
        // number.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.f);
        return [&node, from, degrees](float share) { node.setRotation(between(from, degrees, share)); };
    });
}

Action rotateBy(double seconds, float degrees) {
    return rotateBy3D(seconds, {0, 0, degrees});
}

Action rotateTo3D(double seconds, Vec3 degrees) {
    // Follows the plain numbers, unlike `rotateTo`: from 350 to 10 it turns back through 340
    // degrees.
    return changeRotation(seconds, [=](Vec3) { return degrees; });
}

Action rotateBy3D(double seconds, Vec3 degrees) {
    // Offsets beyond 360 make whole turns, so 720 goes round twice.
    return changeRotation(seconds, [=](Vec3 from) { return from + degrees; });
}

Action fadeTo(double seconds, int opacity) {
    return tweenFrom(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float share) {
            // Rounds instead of cutting off, so halfway from 255 to 0 gives 128.
            node.setOpacity(static_cast<int>(std::lround(between<double>(from, opacity, share))));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}
Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tweenFrom(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](float share) { node.setColor(Color::mix(from, color, share)); };
    });
}

Action blink(double seconds, int times) {
    return tweenFrom(seconds, [times](Node& node) {
        // Shared, so that copies of this function have one keeper. It restores the node when the
        // last copy goes, which covers a blink stopped early.
        return [&node, times, keeper = std::make_shared<VisibilityKeeper>(node)](float share) {
            if (share >= 1) return keeper->restore();
            // Each blink is hidden for its first half and shown for its second: with 2 blinks,
            // hidden up to share 0.25 and shown from there to 0.5.
            node.setVisible(std::fmod(share * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

} // namespace act
} // namespace sortie
