/*
 * Puts up to two named child sprites on a node and finds them again by name, so no list of marks
 * is kept. A separate table maps names to check functions, which `CheckEntry` fills and `check`
 * reads.
 */
#include "app/manager/core/RedPoint.h"

#include "app/lib/Asset.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

#include <map>

namespace sortie::RedPoint {
namespace {

constexpr std::string_view dotName = "red_point", badgeName = "red_reward";
constexpr int markOrder = 999;

using Checks = std::map<std::string, std::function<bool(const Value&)>, std::less<>>;

// Built on first use, so a `CheckEntry` at file scope in another file can register whatever the
// order of static initialisation.
Checks& checks() {
    static Checks byName;
    return byName;
}

bool setMark(Node& node, std::string_view name, std::string_view picture, bool condition, Placement placement) {
    if (node.removed()) {
        diagnostic("a red dot was set on {}, which is gone", node.name());
        return false;
    }
    if (Node* mark = node.child(name)) {
        // Only the visibility changes here; a new placement or picture is ignored.
        mark->setVisible(condition);
    } else if (condition) {
        Sprite& made = node.addChild(makeNode<Sprite>(picture), markOrder);
        made.setName(std::string(name)).setAnchor({0, 1}).setScale(placement.scale);
        // With a node 200 wide, a mark 40 wide and dx 5, the left edge lands at 165. The handle
        // covers a mark removed before its node resizes.
        const auto keepInCorner = [&node, mark = Handle<Node>(made), placement] {
            if (mark) mark->setPosition(node.width() - mark->width() + placement.dx, node.height() + placement.dy);
        };
        keepInCorner();
        node.whenResized(keepInCorner);
    }
    return condition;
}

} // namespace

bool hint(Node& node, bool condition, Placement placement) {
    return setMark(node, dotName, Asset::cityFrame(Asset::REDPOINT), condition, placement);
}

bool reward(Node& node, bool condition, Placement placement) {
    // A false condition does not bring the dot back; that takes another `hint`.
    if (Node* dot = node.child(dotName); dot && condition) dot->setVisible(false);
    return setMark(node, badgeName, Asset::REDREWARD, condition, placement);
}

bool check(std::string_view name, const Value& argument) {
    const auto found = checks().find(name);
    return found != checks().end() && found->second(argument);
}

CheckEntry::CheckEntry(std::string name, bool (*function)()) {
    checks()[std::move(name)] = [function](const Value&) { return function(); };
}

CheckEntry::CheckEntry(std::string name, bool (*function)(const Value&)) {
    checks()[std::move(name)] = function;
}

} // namespace sortie::RedPoint
