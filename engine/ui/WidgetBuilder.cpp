/*
 * Turns a tree of layout elements into a tree of widgets. `buildRoot` starts it; `build` then sets
 * up one widget and hands its child elements to `buildChild`, which makes each child and calls
 * `build` again, while timelines are attached last. Two tables decide which elements can become
 * widgets: the fixed one of built-in kinds, and the one that `registerElement` fills with
 * factories. A kind has to be registered before a layout that uses it is built, or its element is
 * complained about and skipped.
 */
#include "engine/ui/WidgetBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/WebView.h"
#include "engine/ui/Widgets.h"

#include <map>

namespace sortie {

namespace {

using Maker = Owned<Widget> (*)();

template <class T>
Owned<Widget> make() {
    return makeNode<T>();
}

const std::map<std::string_view, Maker>& makers() {
    static const std::map<std::string_view, Maker> table = {
        {"layout", make<Widget>},       {"template", make<Widget>},      {"panel", make<Widget>},
        {"row", make<Widget>},          {"column", make<Widget>},        {"grid", make<Widget>},
        {"space", make<Widget>},        {"image", make<Image>},          {"label", make<Label>},
        {"button", make<Button>},       {"rich-text", make<RichText>},   {"bitmap-label", make<BitmapLabel>},
        {"check-box", make<CheckBox>},  {"slider", make<Slider>},        {"bar", make<ProgressBar>},
        {"edit-box", make<EditBox>},    {"radial-bar", make<RadialBar>}, {"scroll", make<ScrollView>},
        {"list", make<ListView>},       {"pages", make<PageView>},       {"table", make<RecyclingTable>},
        {"tiles", make<RecyclingGrid>}, {"web-view", make<WebView>}};
    return table;
}

// A local static, so the table exists even if `registerElement` is called during static
// initialisation. `std::less<>` lets it be searched by a `string_view` without making a string.
std::map<std::string, ElementFactory, std::less<>>& factories() {
    static std::map<std::string, ElementFactory, std::less<>> table;
    return table;
}

Flow flowOf(std::string_view kind, Flow otherwise) {
    return kind == "row" ? Flow::Row : kind == "column" ? Flow::Column : kind == "grid" ? Flow::Grid : otherwise;
}

/// The side that a label's text keeps to when it does not say: the one that the label itself keeps to.
TextAlign alignByPlace(const Placement& placement, const Arrangement& around) {
    // A floating label stands outside the flow, so the direction of its parent does not count. In
    // a row an edge is ignored and the text keeps to 0.
    const Flow flow = placement.floats ? Flow::Free : around.flow;
    const float usual = flow == Flow::Row ? 0 : flow == Flow::Column ? around.align : 0.5f;
    const float side = placement.edge && flow != Flow::Row ? placement.edge->x : usual;
    // Maps 0, 0.5 and 1 to the enumerators 0, 1 and 2. Values between are cut down: an edge at 0.7
    // gives 1.4, hence 1.
    return static_cast<TextAlign>(static_cast<int>(side * 2));
}

void alignLabel(Label& label, const LayoutElement& element, const Arrangement& around) {
    if (!element.has("align")) label.setAlign(alignByPlace(label.placement(), around), label.format().verticalAlign);
    // Puts the anchor on the side of the text: alignment 0, 1 or 2 gives x 0, 0.5 or 1. It reads
    // the alignment back from the format, so it must follow the line above.
    if (!element.has("anchor")) label.setAnchor({0.5f * static_cast<int>(label.format().align), 0.5f});
}

} // namespace

void registerElement(const std::string& kind, ElementFactory factory) {
    factories()[kind] = std::move(factory);
}

bool WidgetBuilder::isKnownKind(std::string_view kind) {
    return makers().contains(kind) || factories().contains(kind) || kind == "timeline" || kind == "track" ||
           kind == "event";
}

void WidgetBuilder::buildRoot(Widget& root, const LayoutElement& element, Size room) {
    {
        // Lasts until the end of this block, so it is over before `fitInto` sizes the finished
        // tree.
        const Arranger::Pause pause;
        if (element.kind == "layout") {
            build(root, element, {});
        } else {
            // Any other element becomes a child, with `root` as its wrapper. On an axis where the
            // child takes a share of its parent, the wrapper has to fill its own parent too.
            buildChild(root, element);
            for (const Widget* only : root.childWidgets())
                for (const int axis : {0, 1})
                    if (only->_placement.size[axis].share != 0) root._placement.size[axis] = Length::fill();
        }
        makePortable(root, element);
    }
    root.fitInto(room);
}

void WidgetBuilder::build(Widget& widget, const LayoutElement& element, const Arrangement& around) {
    const bool isBareSpace = element.kind == "space" && !element.has("w") && !element.has("h");
    // Set before `configure`, so that a size which the element states wins. A space with just one
    // of `w` and `h` does not get this default.
    if (element.kind == "layout" || isBareSpace) widget._placement.size = {Length::fill(), Length::fill()};
    widget._arrangement.flow = flowOf(element.kind, widget._arrangement.flow);
    widget.setAnchor({0.5f, 0.5f});
    widget.configure(element);
    // Needs the placement and format that `configure` has read. It may move the anchor, so the
    // placement takes its copy only afterwards.
    if (auto* label = dynamic_cast<Label*>(&widget)) alignLabel(*label, element, around);
    widget._placement.anchor = widget.anchor();

    // Runs before unread attributes are reported, so that those the factory reads can count as
    // read. A factory may return null, which leaves the panel without a node.
    if (const auto custom = factories().find(element.kind); custom != factories().end()) {
        if (Owned<Node> node = custom->second(element)) widget.addChild(std::move(node));
        widget._centersNodes = true;
    }
    element.reportUnreadAttributes();
    for (const LayoutElement& child : element.children)
        if (child.kind != "timeline") buildChild(widget.container(), child);
    // Timelines wait until the children exist, because `attachTimeline` looks for the nodes they
    // name in this subtree.
    for (const LayoutElement& child : element.children)
        if (child.kind == "timeline") attachTimeline(widget, child);
}

void WidgetBuilder::buildChild(Widget& parent, const LayoutElement& element) {
    const auto maker = makers().find(element.kind);
    if (maker == makers().end() && !factories().contains(element.kind)) {
        element.complain(fmt::format("<{}> does not belong here", element.kind));
        return;
    }
    // A kind that has only a factory gets a plain widget as its panel; `build` puts the factory's
    // node into it.
    Owned<Widget> child = maker != makers().end() ? maker->second() : make<Widget>();
    build(*child, element, parent._arrangement);
    if (element.kind == "template") {
        // A template is kept beside the children, not among them, so walking the parent's tree
        // does not reach it.
        makePortable(*child, element);
        parent._templates.emplace_back(std::move(child));
    } else {
        // Has to come before `addChild`, since `child` is empty once it has been moved.
        Arranger::welcome(parent, *child);
        parent.addChild(std::move(child));
    }
}

void WidgetBuilder::makePortable(Widget& widget, const LayoutElement& element) {
    // Replaces the centred anchor that `build` set, unless the element states one. The placement's
    // copy was taken before this change and has to be renewed.
    if (!element.has("anchor")) widget.setAnchor({0, 0});
    widget._placement.anchor = widget.anchor();
    widget._placement.portable = true;
}

void WidgetBuilder::attachTimeline(Widget& widget, const LayoutElement& element) {
    // The enumerators must stay in the order of the words given to `choice`.
    enum Start { byCode, once, looping };
    const int start = element.choice("play", {"no", "once", "loop"}, byCode);
    const Timeline timeline(element);
    for (const LayoutElement& track : element.children) {
        const std::string names = track.string("node");
        for (const auto name : splitWords(names)) {
            bool exists = false;
            // Descends into templates as well, nested ones included, since a track may name a node
            // that exists only in them. A name that is not found is complained about, but the
            // timeline is still used.
            const std::function<void(Node&)> search = [&](Node& node) {
                exists = exists || node.name() == name;
                if (const auto* holder = dynamic_cast<Widget*>(&node))
                    for (const auto& prototype : holder->_templates) prototype->forEachInTree(search);
            };
            widget.forEachInTree(search);
            if (!exists) track.complain(fmt::format("no node \"{}\" to move", name));
        }
    }
    if (start != byCode) widget._ambientMotion = std::make_shared<Action>(timeline.play({.loop = start == looping}));
}

} // namespace sortie
