#pragma once

#include "engine/scene/Geometry.h"

namespace sortie {

class Node;

/// Short named actions with fixed times and distances, each started with one call.
namespace SpriteAction {

enum class PushOut { fromCenter = 1, fromBelow = 2 };
Node& setPushOutAction(PushOut kind, Node& node, double seconds);

/// Blinks endlessly, or once. A new blink replaces a running one of its kind.
void setBlink(Node& node, double seconds, int times);
void setBlinkOnce(Node& node, double seconds, int times, bool flashGreen = false, bool hideAfter = false);

/// A copy of the widget pops over it for a moment. Returns the copy.
Node& setWidghtTipAction(Node& widget);
/// Breathes between the scale and 1.
Node& setScaleToAction(Node& node, double seconds = 1, float scale = 0.8f);
/// Bobs up and down, like an upgrade arrow.
Node& setUpgradeTrait(Node& node, bool keepScale = false);
/// Sways sideways by dx.
Node& setButtonAction(Node& node, bool keepScale, float dx);
Node& setNetTipPanel(Node& node);
Node& setHeartBeatAction(Node& node);

Node& setMoveOutAction(Node& node, Vec2 position, double seconds);
Node& setMoveInAction(Node& node, Vec2 position, double seconds);

enum class MoveMode { thenHide = 1, showMirroredY = 2, showMirroredX = 3 };
void Move(Node& node, double seconds, Vec2 offset, MoveMode mode);

void moveAndRotateToPosition(Node& node, Vec2 position);
void moveZoomRotateToPosition(Node& node, Vec2 position, float fromScale, float toScale);
void moveZoomToPosition(Node& node, Vec2 position, float fromScale, float toScale);
/// Moves right by its own width.
void easeMoveFromLeft(Node& node, double seconds);
void easeMoveFromBottom(Node& node, double seconds, float y);

} // namespace SpriteAction
} // namespace sortie
