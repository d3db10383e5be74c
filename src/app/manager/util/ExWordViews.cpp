/*
 * Builds text labels, input fields, rising texts, frame animations and polygon clips out of engine
 * nodes. Marked-up text passes through a chain: the slots are filled, the strict tags are parsed
 * into runs, and each run is added to a rich label in its own or the default colour. Nodes
 * returned as `Owned` have no parent yet, so the caller has to add them.
 */
#include "app/manager/util/ExWordViews.h"

#include "app/lib/Text.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "engine/scene/Actions.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie::ExWord {

Owned<Label> createLabel(std::string_view text, float size) {
    return makeNode<Label>(text, size);
}

Owned<Label> createAutoAdaptLable(std::string_view text, float size, float maxWidth) {
    Owned<Label> label = createLabel(text, size);
    label->setWrapWidth(maxWidth).setAnchor({});
    return label;
}

std::vector<Markup::Run> formatMsg(std::string_view text, const std::vector<Value>& args) {
    // The slots are filled first, so that the parser sees the arguments as part of the text.
    return Markup::parseStrict(fillSlots(text, args));
}

Owned<RichText> getRichTextLabel(std::string_view text, const std::vector<Value>& args, float width, float fontSize,
                                 Color defaultColor) {
    const std::vector<Markup::Run> pieces = formatMsg(text, args);
    const auto coloured =
        std::ranges::find_if(pieces, [](const Markup::Run& piece) { return piece.style.has_value(); });
    Owned<RichText> label = makeNode<RichText>();
    // The whole label has one font size, rounded down: size 25 with a scale of 90 gives 22.5,
    // hence 22.
    label->setFontSize(coloured == pieces.end() ? fontSize : std::floor(fontSize * coloured->style->scale / 100));
    label->setWrapWidth(width);
    for (const auto& piece : pieces) label->addRun(piece.content, piece.style ? piece.style->color : defaultColor);
    // A first piece of exactly "[/line]" hides the label, but `getRichTextList` still adds its
    // height. The empty test has to come first, because `front` needs a piece.
    label->setVisible(pieces.empty() || pieces.front().content != "[/line]");
    return label;
}

Owned<Node> getRichTextList(std::string_view text, const std::vector<Value>& args, float width, float fontSize,
                            Color defaultColor) {
    // Filling before the split lets a break inside an argument start a new label. The segments are
    // views into `filled`, which therefore has to outlive the loop.
    const std::string filled = fillSlots(text, args);
    Owned<Node> list = makeNode();
    float total = 0;
    for (const std::string_view segment : Markup::segments(filled)) {
        RichText& label = list->addChild(getRichTextLabel(segment, {}, width, fontSize, defaultColor));
        // Heights of 30 and 20 put the second label at -30 and make the list 50 high.
        label.setAnchor({0, 1}).setPosition(0, -total);
        total += label.height();
    }
    list->setSize({width, total});
    return list;
}

EditBox& editHandler(EditBox& field, int maxUnits, std::string_view placeholder,
                     std::function<void(const std::string&)> onChanged) {
    const int limit = 2 * maxUnits;
    if (!placeholder.empty()) field.setPlaceholder(placeholder);
    return field.setMaxLength(limit).onChanged([limit, onChanged = std::move(onChanged)](const std::string& text) {
        // The width is tested first, so a text that is both too wide and banned gets the first
        // toast. Without `onChanged` the word check is skipped.
        if (getCNENLength(text) > limit)
            Message::show(L(100021));
        else if (onChanged && Seams::holdsBannedWord(text))
            Message::show(L(111375));
        else if (onChanged)
            onChanged(text);
    });
}

void showByListInPanel(const std::vector<FloatingText>& entries, Node& panel) {
    constexpr float fontSize = 26, rise = 200;
    constexpr double riseSeconds = 1.5;
    for (const auto& [text, valueChange] : entries) {
        // An empty text ends the list: entries after it are not shown.
        if (text.empty()) break;
        Owned<Label> label = createLabel(text, fontSize);
        // A change of 0 is red, like a loss.
        label->setTextColor(valueChange > 0 ? Colors::pure_green : Colors::pure_red).setFloating(true);
        label->setAnchor({0.5, 0.5}).setPosition(panel.size().center());
        // The label is removed 2.5 seconds after it starts: 1.5 for rising and fading together,
        // then 1 of waiting.
        label->run(sequence(together(moveBy(riseSeconds, {0, rise}), fadeOut(riseSeconds)), delay(1), removeSelf()));
        panel.addChild(std::move(label), ZOrder::effects);
    }
}

std::vector<Picture> loadFrames(std::string_view folder, std::string_view name, int frames) {
    std::vector<Picture> pictures;
    // Without the sheet the result is empty, which `createAnimation` answers with a blank sprite.
    if (loadSpriteSheet(fmt::format("{}{}.plist", folder, name)).empty()) return pictures;
    for (int frame = 1; frame <= frames; ++frame)
        pictures.push_back(Picture::load(fmt::format("{}_{}.png", name, frame)));
    return pictures;
}

Owned<Sprite> createAnimation(std::string_view folder, std::string_view name, int frames, double framesPerSecond,
                              int loops) {
    const std::vector<Picture> pictures = loadFrames(folder, name, frames);
    if (pictures.empty()) return makeNode<Sprite>();
    Owned<Sprite> sprite = makeNode<Sprite>(pictures.front());
    const Action round = animate(pictures, framesPerSecond);
    // A negative `loops` also plays for ever, since a positive count is what leads to
    // `removeSelf`.
    sprite->run(loops > 0 ? sequence(repeat(round, loops), removeSelf()) : forever(round));
    return sprite;
}

Owned<ClipNode> createRectClipNode(const std::vector<Vec2>& points) {
    Owned<ClipNode> clip = makeNode<ClipNode>();
    createDrawNode(clip->shape(), points);
    return clip;
}

DrawNode& createDrawNode(DrawNode& node, const std::vector<Vec2>& points) {
    // Clearing first makes a repeated call replace the polygon instead of adding to it.
    return node.clear().fillPolygon(points, Color::white()).strokePolygon(points, 1, Color::white());
}

} // namespace sortie::ExWord
