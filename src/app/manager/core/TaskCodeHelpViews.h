#pragma once

#include "app/lib/Colors.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/core/Unlock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"

#include <set>

namespace sortie {
class PicturesAhead;
}

/// The routines of `TaskCodeHelp` that animate and arrange nodes. Every animation ends with its node.
namespace sortie::TaskCodeHelp {

// ---- Effects

/// How a frame animation or particle effect sits on its parent, whose middle is its place unless told otherwise.
struct EffectOptions {
    /// Frame animations: 0 plays for ever, and is reused by the next call of that name.
    int loops = 0;
    float yOffset = 0;
    std::optional<CameraMask> cameraMask = {};
    Vec2 scale = {1, 1};
    float rotation = 0;
    std::string folder = "effect/";
};
/// Plays a sprite sheet on the parent. An endless one that is there already is shown again, not restarted.
Sprite& runPlistAni(Node& parent, const std::string& name, int frames, double framesPerSecond,
                    const EffectOptions& options = {});

/// Where a particle effect sits on its parent, whose middle is its place unless told otherwise.
struct ParticleOptions {
    float scale = 1;
    std::optional<CameraMask> cameraMask = {};
    std::optional<Vec3> position = {}, rotation = {};
};
/// Starts a 3D or a flat particle effect on the parent, or restarts the one that is there.
Node& createPuEffect(Node& parent, const std::string& name, const ParticleOptions& options = {});
Node& create2DParticleQuad(Node& parent, const std::string& file, const ParticleOptions& options = {});
/// Ends the effect of that name that `createPuEffect` started on the parent, if one is there.
void removePuEffect(Node& parent, const std::string& name);

/// Plays frames of a layout's timeline on a node. With a tag, they replace those that run under it.
void playLayoutAni(Node& node, std::string_view layoutName, Playback playback = {}, int tag = Node::noTag);

enum class Stamp { Union, Science, Decompose, Reborn, Raider, Eat };
/// The stamp of success, which removes itself.
void playAniAfterReaserach(Node& parent, Stamp kind);
/// A pointing arrow, made once under that name.
void playArrorwAnimation(Node& parent, bool loop, const std::string& childName);
/// Gives an item of the red grade its glow, and takes it from any other.
void addRedBgAni(Node& node, Int grade, float scale = 1);
/// Decodes that glow's frames ahead, for a screen about to show red items.
void decodeRedBgAhead(PicturesAhead& ahead);
/// Makes a help button pulse, unless the player has read that screen's help.
void runHelpAni(Widget& widget, std::string_view screenName);
RichText& addHelpTips(Node& parent, std::string_view text, float width, float fontSize, Vec2 anchor = {1, 0.5},
                      Color color = Colors::normal);
/// Pops a figure, and calls the function when it is largest.
void showResChangeAni(Node& node, std::function<void()> atPeak = {});
void delayFuntion(Node& node, std::function<void()> function, double seconds);
/// Types a plain text into a label, a character every second frame.
void typeOut(Label& label, const std::string& text, bool animate = true);
/// Fades in and out in small steps, once or for ever.
void setBlink(Node& node, double stepDelay = 0, int tag = 0, bool repeat = false);
/// Draws the button grey with a lock while the check fails. It still answers taps, so that it can say why.
void addBtnLock(Widget& button, const Unlock::Check& isOpen);
/// Moves a bar one percent a step.
void playLoadingBarGrowAni(int from, int to, ProgressBar& bar, double secondsPerStep);

// ---- Rows of nodes. Within a layout, a `row` does the same by itself.

/// Sets the nodes edge to edge from the left, and makes their parent as wide as they are.
void handleCenter(const std::vector<Node*>& nodes);
/// Centres the visible ones, edge to edge, in their parent.
void handleCenterWithoutChangingParent(const std::vector<Node*>& nodes);
/// Lines up the visible nodes, children or siblings of the frame, and fits the frame's width round them.
void centerAlignment(Node& frame, const std::vector<Node*>& nodes, float gap = 8, std::optional<float> margin = {});

/// Where an icon stands when all of its row are shown.
struct IconPosition {
    Handle<Node> node;
    float pX = 0;
};
std::vector<IconPosition> getPosList(const std::vector<Node*>& nodes);
/// Closes the gaps that hidden icons leave, keeping the row's middle and spacing.
void setIconPosition(std::vector<IconPosition> icons);

/// Shows or hides all children. With names, hiding spares those and showing touches only those.
void setChildrenVisible(Node& node, const std::optional<std::set<std::string>>& names, bool visible);
/// Fills a leaderboard row's head cell and tints it by rank.
void createRankPlayerCell(Widget& cell, const Value& player, Int rank, bool isSelf = false);

// ---- Lists. Here cells count from 1.

/// Reloads and keeps the rows in view.
void reloadList(RecyclingView& list);
/// The offset that shows a cell: from the left for a horizontal list, from the bottom for a vertical one.
float getOffset(const ScrollView& list, int index, int count, bool centre = false);
void setOffset(ScrollView& list, int index, int count, bool centre = false);

/// Where the view starts and ends, in cells from the start of the list.
struct CellRange {
    float first = 0, last = 0;
};
CellRange getShownCellsIndexRange(const ScrollView& list, int count);

/// The tabs of a strip that are mostly out of view: cells [0, `before`) on the left and [`after`, count) on the right,
/// counted from 0. A tab is hidden on the left once 88 % of it has left, and shown on the right once 78 % is in.
struct HiddenTabs {
    int before = 0, after = 0;
};
/// Shows each arrow while the strip can scroll further towards its side.
HiddenTabs showStripArrows(const ScrollView& strip, int count, Node& leftArrow, Node& rightArrow);

} // namespace sortie::TaskCodeHelp
