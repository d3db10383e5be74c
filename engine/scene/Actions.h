#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace sortie {

class Node;
struct ActionRecipe;

/// The pace of an action over its time. `In` starts slowly, `Out` ends slowly.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// Maps the elapsed share of the time (0 to 1) to the share of the way.
float applyEase(Ease ease, float time);

/// A recipe for changing a node over time. It is a value: copy it, keep it, run it on any number of nodes.
///
///     node.run(sequence(delay(1), moveBy(.3, {0, 80}).eased(Ease::BackOut), fadeOut(.3), removeSelf()));
class Action {
public:
    /// Does nothing and takes no time.
    Action();
    explicit Action(std::shared_ptr<const ActionRecipe> recipe);
    Action(const Action&);
    Action& operator=(const Action&);
    ~Action();

    /// Seconds; infinite for `forever` and `waitUntil`.
    double duration() const;
    [[nodiscard]] Action eased(Ease ease) const;
    [[nodiscard]] Action eased(std::function<float(float)> curve) const;
    [[nodiscard]] Action atSpeed(double factor) const;

    const ActionRecipe& recipe() const { return *_recipe; }

private:
    std::shared_ptr<const ActionRecipe> _recipe;
};

/// Write `act::show()` where a member of the same name hides the short form.
inline namespace act {

/// One after another. Time left over by a step goes to the next, so many short steps fit into one frame.
Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}
/// All at once; ends with the longest.
Action together(std::vector<Action> parts);
template <class... More>
Action together(const Action& first, const More&... more) {
    return together(std::vector<Action>{first, more...});
}
/// A round that takes no time runs once a frame.
Action repeat(const Action& action, int times);
Action forever(const Action& action);
/// Runs the action on another node, as a step of this node's sequence. Ends at once when that node is gone.
Action onNode(Node& target, const Action& action);

/// A delay of 0 waits for the next frame.
Action delay(double seconds);
Action waitUntil(std::function<bool()> condition);
Action call(std::function<void()> function);
Action call(std::function<void(Node&)> function);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();
/// Calls `apply` every frame with the share of the way, the last time with exactly 1.
Action tween(double seconds, std::function<void(float)> apply);
/// The same for a change that depends on the node: `begin` is called as the step starts and returns `apply`.
Action tweenFrom(double seconds, std::function<std::function<void(float)>(Node&)> begin);

/// Moves by an offset add up when several run at once.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action moveTo3D(double seconds, Vec3 position);
Action moveBy3D(double seconds, Vec3 offset);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierTo3D(double seconds, Vec3 control1, Vec3 control2, Vec3 end);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);
/// Jitters by up to `strength` along each axis and ends where it began.
Action shake(double seconds, Vec2 strength);

Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action scaleBy(double seconds, float factor);
Action scaleBy(double seconds, float factorX, float factorY);
Action resizeTo(double seconds, Size size);
/// Degrees, clockwise. `rotateTo` takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action rotateTo3D(double seconds, Vec3 degrees);
Action rotateBy3D(double seconds, Vec3 degrees);

Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Hides and shows the node `times` times, and leaves it as visible as it was.
Action blink(double seconds, int times);

} // namespace act
} // namespace sortie
