#include "tools/drive/Finger.h"

#include "engine/ui/ScrollView.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

#include <algorithm>

namespace sortie::drive::Finger {

namespace {

Vec2 lastPosition;

/// Where a target can be touched, or why it cannot.
struct Aim {
    std::optional<Vec2> point;
    std::string problem;
};

/// The middle first, then outwards.
std::vector<Vec2> sharesToTry() {
    std::vector<Vec2> shares;
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f})
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f}) shares.emplace_back(x, y);
    std::ranges::stable_sort(shares, {}, [](Vec2 share) { return (share - Vec2{0.5f, 0.5f}).length(); });
    return shares;
}

/// The nodes that a touch would reach, as far as that is known without touching.
std::vector<Node*> reachedAt(Vec2 point) {
    std::vector<Node*> nodes = stage().input().nodesAt(point);
    const auto last = std::ranges::find_if(nodes, [](const Node* node) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        return widget && widget->swallowsTouches();
    });
    if (last != nodes.end()) nodes.erase(last + 1, nodes.end());
    return nodes;
}

/// A target that takes no touches itself is served by what it is a part of, as a caption by its button, or by what it
/// holds. A list is served by its cells.
bool serves(const Node& taker, const Node& target) {
    if (&taker == &target) return true;
    if (!target.touchEnabled()) return target.isInside(taker) || taker.isInside(target);
    return dynamic_cast<const ScrollView*>(&target) && taker.isInside(target);
}

std::string problemAt(Vec2 point, const Node& target) {
    const std::vector<Node*> reached = reachedAt(point);
    const auto taker = std::ranges::find_if(reached, [&](const Node* node) { return serves(*node, target); });
    if (taker == reached.end()) {
        // Nothing in the way: a listener may yet take the touch.
        if (reached.empty()) return "";
        const std::vector<Node*> under = stage().input().nodesAt(point);
        const bool isServed = std::ranges::any_of(under, [&](const Node* node) { return serves(*node, target); });
        return fmt::format("{} {} {}", pathOf(target), isServed ? "is covered by" : "takes no touches; they go to",
                           pathOf(*reached.back()));
    }
    const auto* widget = dynamic_cast<const Widget*>(*taker);
    return widget && !widget->responsive() ? fmt::format("{} is disabled", pathOf(*widget)) : "";
}

Aim aimAt(const Node& target, const std::vector<Vec2>& shares) {
    Aim aim;
    for (const Vec2 share : shares) {
        const Vec2 point = target.localToScreen({target.width() * share.x, target.height() * share.y});
        if (!Rect({0, 0}, stage().visibleSize()).contains(point) || !target.hitTest(point)) continue;
        std::string problem = problemAt(point, target);
        if (!problem.empty()) {
            if (aim.problem.empty()) aim.problem = std::move(problem);
            continue;
        }
        // Rather beside a button inside the target than on it.
        const std::vector<Node*> reached = reachedAt(point);
        if (reached.empty() || target.isInside(*reached.front())) return {point};
        if (!aim.point) aim.point = point;
    }
    if (aim.problem.empty()) aim.problem = fmt::format("{} is off the screen or cut off", pathOf(target));
    return aim;
}

/// Scrolls the lists that a node is in, if the player could.
void bringIntoView(Node& target) {
    for (Node* ancestor = target.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* list = dynamic_cast<ScrollView*>(ancestor);
        if (!list || !list->dragEnabled() || list->screenBox().contains(target.screenBox().center())) continue;
        const bool isInAnother = !list->hitTest(list->screenBox().center());
        if (!list->moving() && (isInAnother || aimAt(*list, sharesToTry()).point))
            list->scrollIntoView(target, scrollSeconds(*list));
    }
}

bool isScrolling(const Node& target) {
    for (const Node* ancestor = target.parent(); ancestor; ancestor = ancestor->parent())
        if (const auto* list = dynamic_cast<const ScrollView*>(ancestor); list && list->moving()) return true;
    return false;
}

/// Puts the finger down for good unless a listener, which cannot be seen beforehand, keeps the touch from the target.
std::string tryPress(Vec2 point, Node& target) {
    const std::string path = pathOf(target);
    const Handle<Node> aimedAt = target;
    const Node* sceneBefore = &stage().scene();
    pressAt(point);
    // A touch that has put another scene in front was taken, though its listener went with the scene set aside.
    if (&stage().scene() != sceneBefore) return "";
    const std::vector<Node*> claimants = stage().input().claimants();
    const auto isServed = [&](const Node* node) { return serves(*node, target) || target.isInside(*node); };
    if (!aimedAt || !target.shown() || std::ranges::any_of(claimants, isServed)) return "";
    if (!target.touchEnabled() && !claimants.empty() && reachedAt(point).empty()) return "";
    stage().input().touchCancel();
    return claimants.empty() ? fmt::format("nothing at {} takes the touch", path)
                             : fmt::format("{} is covered by {}", path, pathOf(*claimants.back()));
}

} // namespace

void press(Journey& journey, const std::string& target, std::optional<Vec2> share) {
    const std::vector<Vec2> shares = share ? std::vector{*share} : sharesToTry();
    journey.await([&] {
        std::string problem;
        for (Node* node : findTargets(target)) {
            if (!node->shown()) continue;
            bringIntoView(*node);
            const Aim aim = isScrolling(*node) ? Aim{{}, "its list does not come to rest"} : aimAt(*node, shares);
            problem = aim.point ? tryPress(*aim.point, *node) : aim.problem;
            if (problem.empty()) return problem;
        }
        return problem.empty() ? explainAbsence(target) : problem;
    });
}

void pressAt(Vec2 point) {
    lastPosition = point;
    stage().input().touchDown(point);
}

void moveTo(Journey& journey, Vec2 point, double seconds) {
    const Vec2 start = lastPosition;
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        lastPosition = start + (point - start) * frame / frames;
        stage().input().touchMove(lastPosition);
        journey.tick();
    }
}

void lift(Journey& journey) {
    journey.react(Journey::Cause::touch, [&] {
        stage().input().touchUp(lastPosition);
        journey.settle();
    });
}

Vec2 position() {
    return lastPosition;
}

} // namespace sortie::drive::Finger
