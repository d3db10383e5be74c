/*
 * Turns the tracks and events of a timeline element into poses of nodes. The constructor parses
 * the element into a Content that stays unchanged afterwards and is shared by copies of the
 * timeline and by the actions made from it. An action binds the tracks to nodes by name when it is
 * given its root, then poses the bound nodes for each share of its duration and fires the events
 * it has passed. showFrame takes the same path for one frame, without events.
 */
#include "engine/ui/Timeline.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace sortie {

namespace {

constexpr float defaultFramesPerSecond = 60;

// The order counts twice: it indexes propertyNames, and parseKeys reads a number for everything
// before Color.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Width, Height, Percent, Color, Visible, Picture };
constexpr std::string_view propertyNames[] = {"x", "y", "scale",   "scale-x", "scale-y", "rotation", "opacity",
                                              "w", "h", "percent", "color",   "visible", "src"};

/// The value of one property at one frame.
struct Keyframe {
    float frame = 0;
    float number = 0;
    Color color;
    std::string text;
    /// The way from the key before; absent for a jump.
    std::optional<Ease> ease = Ease::Linear;
};

/// The keyframes of one property of one node.
struct Track {
    std::string node;
    Property property;
    // Sorted by frame and never empty, since pose reads a key without checking: readTrack skips a
    // property that has none.
    std::vector<Keyframe> keys;
};

std::optional<Ease> parseEase(const LayoutElement& element, std::string_view name) {
    constexpr std::string_view families[] = {"sine", "quad", "cubic", "expo", "back", "elastic", "bounce"};
    constexpr std::string_view ends[] = {"In", "Out", "InOut"};
    if (name == "step") return {};
    // `Ease` lists the families in this order after `Linear`.
    int value = static_cast<int>(Ease::SineIn);
    for (const auto family : families)
        for (const auto end : ends) {
            // "quadOut" comes after the three sine names and "quadIn", so it is SineIn + 4.
            if (name.starts_with(family) && name.substr(family.size()) == end) return static_cast<Ease>(value);
            ++value;
        }
    if (name != "linear") element.complain(fmt::format("\"{}\" is no easing", name));
    return Ease::Linear;
}

std::vector<Keyframe> parseKeys(const LayoutElement& element, Property property, std::string_view text) {
    std::vector<Keyframe> keys;
    for (const auto word : splitWords(text)) {
        // "10:0.5~quadOut" splits into frame 10, text "0.5" and an ease. Without a tilde the
        // length computed below is huge, and substr then takes the rest of the word.
        const auto colon = word.find(':'), tilde = word.find('~', colon);
        if (colon == word.npos) {
            element.complain(fmt::format("\"{}\" is not FRAME:VALUE", word));
            continue;
        }
        Keyframe& key = keys.emplace_back();
        key.frame = element.parseNumber(word.substr(0, colon));
        key.text = word.substr(colon + 1, tilde - colon - 1);
        if (tilde != word.npos) key.ease = parseEase(element, word.substr(tilde + 1));
        if (property < Property::Color) key.number = element.parseNumber(key.text);
        if (property == Property::Color) key.color = element.parseColor(key.text);
    }
    // The sort is stable, so two keys at one frame keep their written order: the motion runs up to
    // the first and goes on from the second, which makes a jump.
    std::ranges::stable_sort(keys, {}, &Keyframe::frame);
    return keys;
}

// Moves a widget relative to its arranged place, and keeps the other axis because another track
// may drive it. Nodes that are not widgets stay where they are.
void displace(Node& node, Property axis, float distance) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget) return;
    const Vec2 now = widget->displacement();
    widget->setDisplacement(axis == Property::X ? Vec2{distance, now.y} : Vec2{now.x, distance});
}

void pose(const Track& track, Node& node, float frame) {
    // The next key is the first one after the frame. Before the first key and after the last, both
    // ends are the same key, so its value is held.
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Keyframe::frame);
    const Keyframe& from = next == track.keys.begin() ? *next : *(next - 1);
    const Keyframe& to = next == track.keys.end() ? from : *next;
    // Without an ease the share stays 0 and the earlier value holds until the next key. Otherwise
    // from.frame <= frame < to.frame, so the divisor is above 0. Linear from 10 at frame 0 to 50
    // at frame 20, frame 15 has share 0.75 and number 40.
    const float share =
        &from != &to && to.ease ? applyEase(*to.ease, (frame - from.frame) / (to.frame - from.frame)) : 0;
    const float number = from.number + (to.number - from.number) * share;
    switch (track.property) {
    case Property::X:
    case Property::Y: displace(node, track.property, number); break;
    case Property::Scale: node.setScale(number); break;
    case Property::ScaleX: node.setScaleX(number); break;
    case Property::ScaleY: node.setScaleY(number); break;
    case Property::Rotation: node.setRotation(number); break;
    // Back and elastic easings run past their keys, so the number can leave the range.
    case Property::Opacity: node.setOpacity(std::clamp(static_cast<int>(std::lround(number)), 0, 255)); break;
    case Property::Width: node.setSize({std::max(0.f, number), node.height()}); break;
    case Property::Height: node.setSize({node.width(), std::max(0.f, number)}); break;
    // Text values cannot be blended, so the earlier key counts until the next is reached.
    case Property::Visible: node.setVisible(from.text != "false" && from.text != "0"); break;
    case Property::Percent:
        if (auto* bar = dynamic_cast<ProgressBar*>(&node)) bar->setPercent(number);
        break;
    case Property::Picture:
        if (auto* image = dynamic_cast<Image*>(&node)) image->setPicture(from.text);
        break;
    case Property::Color:
        if (auto* label = dynamic_cast<Label*>(&node))
            label->setTextColor(Color::mix(from.color, to.color, share));
        else
            node.setColor(Color::mix(from.color, to.color, share));
        break;
    }
}

using Bindings = std::vector<std::pair<const Track*, Handle<Node>>>;

// A track is bound to every node of its name, the root included. The bindings point into the
// tracks, so these must outlive them and not move.
Bindings bindTracks(const std::vector<Track>& tracks, Node& root) {
    Bindings bindings;
    root.forEachInTree([&](Node& node) {
        for (const Track& track : tracks)
            if (track.node == node.name()) bindings.emplace_back(&track, &node);
    });
    return bindings;
}

void poseAll(const Bindings& bindings, float frame) {
    // The handle is tested at every pose, because a node can go away while the action runs.
    for (const auto& [track, node] : bindings)
        if (node) pose(*track, *node, frame);
}

// Looks at all direct children before going deeper, so a timeline right under the root wins over
// one nested in an earlier child.
const LayoutElement* findTimeline(const LayoutElement& root) {
    const auto own = std::ranges::find(root.children, "timeline", &LayoutElement::kind);
    if (own != root.children.end()) return &*own;
    for (const LayoutElement& child : root.children)
        if (const LayoutElement* found = findTimeline(child)) return found;
    return nullptr;
}

} // namespace

/// A timeline as read from its layout: its tracks and the events at their frames.
struct Timeline::Content {
    std::vector<Track> tracks;
    std::multimap<float, std::string> events;
    float framesPerSecond = defaultFramesPerSecond;
    float lastFrame = 0;

    void readTrack(const LayoutElement& element) {
        const std::string nodes = element.string("node");
        const float stagger = element.number("stagger");
        if (nodes.empty()) element.complain("a track needs a node");
        for (std::size_t index = 0; index < std::size(propertyNames); ++index) {
            const auto property = static_cast<Property>(index);
            auto keys = parseKeys(element, property, element.string(propertyNames[index]));
            if (keys.empty()) continue;
            // Each node gets its own copy of the keys, later by the stagger than the node before:
            // with 5, a key at frame 10 lands at 10, 15 and 20 for three nodes. lastFrame is
            // raised inside the loop to take in the delayed copies.
            for (const auto node : splitWords(nodes)) {
                tracks.push_back({std::string(node), property, keys});
                lastFrame = std::max(lastFrame, keys.back().frame);
                for (Keyframe& key : keys) key.frame += stagger;
            }
        }
    }
};

Timeline Timeline::load(std::string_view layoutName) {
    const auto layout = LayoutReader::read(layoutName);
    const LayoutElement* element = findTimeline(*layout);
    if (!element) diagnostic("{} has no timeline", LayoutReader::pathOf(layoutName));
    return element ? Timeline(*element) : Timeline(LayoutElement());
}

Timeline::Timeline(const LayoutElement& element) {
    auto content = std::make_shared<Content>();
    for (const LayoutElement& child : element.children) {
        if (child.kind == "track") {
            content->readTrack(child);
        } else if (child.kind == "event") {
            content->events.emplace(child.number("frame"), child.string("name"));
            content->lastFrame = std::max(content->lastFrame, child.number("frame"));
        } else {
            child.complain("a timeline holds only tracks and events");
        }
        // Comes after the reading, which is what marks attributes as used.
        child.reportUnreadAttributes();
    }
    // Kept at 1 or more because play divides by it.
    content->framesPerSecond = std::max(1.f, element.number("fps", defaultFramesPerSecond));
    // A given length replaces the one found from keys and events, even if it is shorter.
    content->lastFrame = element.number("frames", content->lastFrame);
    _content = std::move(content);
}

int Timeline::lastFrame() const {
    return static_cast<int>(std::ceil(_content->lastFrame));
}

double Timeline::framesPerSecond() const {
    return _content->framesPerSecond;
}

void Timeline::showFrame(Node& root, float frame) const {
    poseAll(bindTracks(_content->tracks, root), frame);
}

Action Timeline::play(Playback playback) const {
    // An end before the start is raised to the start, so the duration is never negative.
    const float first = playback.from, last = std::max(playback.from, playback.to.value_or(lastFrame()));
    // The captured content keeps alive the tracks and events that the bindings and the iterator
    // point into. lower_bound skips events before the first frame but keeps those exactly on it.
    const auto begin = [content = _content, first, last, onEvent = std::move(playback.onEvent)](Node& root) {
        return [=, bindings = bindTracks(content->tracks, root), host = Handle<Node>(root),
                event = content->events.lower_bound(first)](float share) mutable {
            const float frame = first + (last - first) * share;
            poseAll(bindings, frame);
            // One step can pass several events, and they fire in frame order. A listener may
            // remove the root, so the host is tested again before each. The iterator moves on
            // before the call, so no event fires twice.
            while (onEvent && host && event != content->events.end() && event->first <= frame)
                onEvent((event++)->second);
        };
    };
    Action round = tweenFrom((last - first) / framesPerSecond(), begin);
    // Placed inside the loop, so that the callback belongs to the round and not to the whole.
    if (playback.onLastFrame) round = sequence(round, call(std::move(playback.onLastFrame)));
    if (playback.loop) round = forever(round);
    return playback.speed == 1 ? round : round.atSpeed(playback.speed);
}

} // namespace sortie
