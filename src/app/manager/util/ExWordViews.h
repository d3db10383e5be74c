#pragma once

#include "app/lib/Colors.h"
#include "app/lib/text/Markup.h"
#include "app/lib/util/ExWord.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"

/// The labels, input fields and effects of `ExWord`.
namespace sortie::ExWord {

[[nodiscard]] Owned<Label> createLabel(std::string_view text, float size);
/// Wraps at the width, and is anchored at its bottom left corner.
[[nodiscard]] Owned<Label> createAutoAdaptLable(std::string_view text, float size, float maxWidth);

/// Fills the "#s#" slots and splits the text at its strict colour tags.
std::vector<Markup::Run> formatMsg(std::string_view text, const std::vector<Value>& args = {});
/// A wrapped label of those pieces. The scale of the first coloured piece holds for all of it.
[[nodiscard]] Owned<RichText> getRichTextLabel(std::string_view text, const std::vector<Value>& args, float width,
                                               float fontSize, Color defaultColor = Colors::normal);
/// One such label for each break segment, hanging below the node's origin. The node's height is their total.
[[nodiscard]] Owned<Node> getRichTextList(std::string_view text, const std::vector<Value>& args, float width,
                                          float fontSize, Color defaultColor = Colors::normal);

/// Holds a field to a display width of twice `maxUnits`. `onChanged` hears each new text that is neither too wide nor
/// banned; a toast explains the others. An empty placeholder leaves the layout's.
EditBox& editHandler(EditBox& field, int maxUnits, std::string_view placeholder = {},
                     std::function<void(const std::string& text)> onChanged = {});

/// A change of some value, in words.
struct FloatingText {
    std::string text;
    double valueChange = 0;
};
/// Lets the texts rise from the middle of the panel and fade: gains in green, losses in red.
void showByListInPanel(const std::vector<FloatingText>& entries, Node& panel);

/// The frames "NAME_1.png" to "NAME_N.png" of the sheet "NAME.plist". The folder ends in a slash.
std::vector<Picture> loadFrames(std::string_view folder, std::string_view name, int frames);
/// A sprite that plays such frames: for ever with 0 loops, else that often, after which it removes itself.
[[nodiscard]] Owned<Sprite> createAnimation(std::string_view folder, std::string_view name, int frames,
                                            double framesPerSecond, int loops = 0);

/// Shows its children only inside the polygon.
[[nodiscard]] Owned<ClipNode> createRectClipNode(const std::vector<Vec2>& points);
/// Clears the node and draws the polygon in white.
DrawNode& createDrawNode(DrawNode& node, const std::vector<Vec2>& points);

} // namespace sortie::ExWord
