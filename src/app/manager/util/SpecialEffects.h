#pragma once

#include "app/data/Goods.h"
#include "app/lib/Callback.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <vector>

namespace sortie {

class Label;
class Widget;

/// Canned effects that all screens share.
namespace SpecialEffects {

/// Opens the "ItemGot" popup, unless the list is empty. The popup finds the list in `_param`, the flag as
/// `isCloseWithClick` in `_extparam`, and `closeCallFunc` in `_callback`.
void showItemGot(const Value& items, Callback closeCallFunc = {}, bool isCloseWithClick = false);
void showItemGot(const std::vector<Goods>& items, Callback closeCallFunc = {}, bool isCloseWithClick = false);

/// Counts a change of the player's power up or down, a little above the middle of the screen or, for a screen whose
/// content lies there, at a point of the screen that it keeps free.
void showUpdateForce(Int change, std::optional<Vec2> onScreen = {});
/// Counts a label from one figure to another.
void runPlaneForceAni(Label& label, Int from, Int to);

/// Grey, normal and glowing drawing. Only pictures can glow.
void setImageGrey(Node& image);
void setImageLight(Node& image);
void setImageHighlight(Node& image);
/// Moving static over a picture.
void runNosieEffect(Node& image);

/// How a frame animation over the scene is played.
struct FrameAnimation {
    enum class Mode { thenFollowUp = 1, withFollowUp = 2, forever = 3 };
    Mode mode = Mode::thenFollowUp;
    Action followUp = {};
    bool forward = true;
    float scale = 1;
};
/// Plays "effect/NAME.plist" at a point of the scene. The sprite stays, empty, unless the follow-up removes it.
void runFrameAnimation(const std::string& name, int frames, double secondsPerFrame, Vec2 position,
                       const FrameAnimation& how = {});

/// A flat particle system that removes itself after its lifetime, if it has one.
[[nodiscard]] Owned<Node> create2DParticle(const std::string& file, std::optional<double> lifetime = {});

/// Runs a child round the edge of its frame, for ever.
void runRectAction(const Node& frame, Node& node, double lapSeconds);
/// Lets a node circle the parent's middle. A later call for the parent only adds to the speed.
void createCircleAction(Node& parent, Owned<Node> node, std::optional<double> period = {});

inline constexpr Vec2 _left{-1, 0}, _right{1, 0}, _up{0, 1}, _down{0, -1};
/// The four legs of a run round a parent.
struct SquareRun {
    std::optional<double> period = {};
    /// In shares of the parent's size.
    Vec2 start = {};
    std::array<Vec2, 4> directions = {_up, _right, _down, _left};
    /// A later call with the same id moves the node that is there.
    int id = 0;
    float scale = 1;
};
void createSqureAction(Node& parent, Owned<Node> node, const SquareRun& run = {});

/// Adds a node that trembles like a bad video link, unless the parent has one. Returns the one that it has.
Node& runShaky3D(Node& parent, Owned<Node> node);
void runFadeInAndOut(Node& node);
/// Flips and pulses a help glyph until it is tapped. The tap still reaches the button under it.
void runHelpAni(Widget& widget);

} // namespace SpecialEffects
} // namespace sortie
