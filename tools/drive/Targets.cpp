/*
 * Resolves a written target into nodes of the stage. The target is split at its slashes, and the
 * nodes that one step finds become the places where the next step searches, starting from the
 * root. Looking can move things: a step into a recycling list may scroll it to bring in a cell
 * that has not been made, so even asking why a target is absent can scroll. The visible matches
 * and the explanation both rest on that same search.
 */
#include "tools/drive/Targets.h"

#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/ui/RecyclingView.h"
#include "tools/drive/Script.h"
#include "tools/drive/Tree.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie::drive {

namespace {

using Nodes = std::vector<Node*>;

/// One part of a target between slashes.
struct Step {
    std::string word;
    bool isText = false;
    /// Which of the matches, from 0.
    std::optional<int> index;
};

// The index is cut off before the quotes are looked at, so `"Bob"[2]` is the text Bob with index
// 1, and `[3]` alone is an empty word with index 2. A bracket inside the quotes stays text, as the
// step then ends with a quote.
Step parseStep(std::string_view written) {
    Step step;
    if (const auto bracket = written.rfind('['); bracket != written.npos && written.ends_with(']')) {
        const auto number = Strings::toInt(written.substr(bracket + 1, written.size() - bracket - 2));
        if (!number || *number < 1) throw Mistake(fmt::format("the number in {} counts from 1", written));
        step.index = static_cast<int>(*number - 1);
        written = written.substr(0, bracket);
    }
    step.isText = written.starts_with('"');
    step.word = unquote(written);
    return step;
}

Nodes below(Node& scope, const std::function<bool(Node&)>& matches) {
    Nodes found;
    scope.forEachInTree([&](Node& node) {
        if (&node != &scope && matches(node)) found.push_back(&node);
    });
    return found;
}

// Names must match whole, and hidden nodes count, so that an absence can be explained. Texts match
// in part, and only where shown.
Nodes matchesIn(Node& scope, const Step& step) {
    if (!step.isText) return below(scope, [&](Node& node) { return node.name() == step.word; });
    Nodes found = below(scope, [&](Node& node) { return Strings::contains(textOf(node), step.word) && node.shown(); });
    // Exact texts come first, the rest keep their order: for "Go", the texts "Go on", "Go" become
    // "Go", "Go on", and index 1 means the exact one.
    std::ranges::stable_partition(found, [&](const Node* node) { return textOf(*node) == step.word; });
    return found;
}

/// Leafs through a list until a cell shows the text, and goes back if none does.
Nodes searchCells(RecyclingView& list, const Step& step) {
    const Vec2 start = list.scrolled();
    for (int index = 0; index < list.count() && list.dragEnabled(); ++index) {
        // Cells that exist were searched already, by the caller or after an earlier scroll.
        if (list.cellAt(index)) continue;
        list.scrollToCell(index);
        if (Nodes found = matchesIn(list, step); !found.empty()) return found;
    }
    if (list.scrolled() != start) list.scrollTo(start);
    return {};
}

Nodes follow(Node& scope, const Step& step, bool afterText) {
    auto* list = dynamic_cast<RecyclingView*>(&scope);
    // Directly in a list, `cell[2]` or `[2]` means the list's own second entry, whatever the
    // cell's node is called.
    if (list && step.index && !step.isText && (step.word == "cell" || step.word.empty())) {
        if (!list->cellAt(*step.index) && *step.index < list->count() && list->dragEnabled() && !list->moving())
            list->scrollToCell(*step.index, scrollSeconds(*list));
        return list->cellAt(*step.index) ? Nodes{list->cellAt(*step.index)} : Nodes{};
    }
    Nodes found = matchesIn(scope, step);
    if (found.empty() && list && step.isText && !list->moving()) found = searchCells(*list, step);
    // A text has nothing below it, so what follows one is looked for around it.
    for (Node* around = scope.parent(); afterText && found.empty() && around; around = around->parent())
        found = matchesIn(*around, step);
    if (!step.index) return found;
    // An index counts shown nodes only: if the first of three is hidden, `[1]` gives the second.
    std::erase_if(found, [](const Node* node) { return !node->shown(); });
    return *step.index < std::ssize(found) ? Nodes{found[*step.index]} : Nodes{};
}

} // namespace

Nodes findTargets(const std::string& target) {
    Nodes scopes{&stage().root()};
    bool afterText = false;
    for (const std::string& written : splitOutsideQuotes(target, "/")) {
        const Step step = parseStep(written);
        Nodes next;
        // Nested scopes can reach the same node twice, so each is kept once.
        for (Node* scope : scopes)
            for (Node* node : follow(*scope, step, afterText))
                if (std::ranges::count(next, node) == 0) next.push_back(node);
        scopes = std::move(next);
        afterText = step.isText;
    }
    return scopes;
}

double scrollSeconds(const ScrollView& list) {
    return list.paged() ? frameSeconds : 0;
}

Nodes findVisible(const std::string& target) {
    Nodes nodes = findTargets(target);
    std::erase_if(nodes, [](const Node* node) { return !canBeSeen(*node); });
    return nodes;
}

std::string explainAbsence(const std::string& target) {
    const Nodes nodes = findTargets(target);
    if (nodes.empty()) return fmt::format("there is no {}", target);
    // Speaks of the last match only, and names the nearest hidden node from it upwards.
    for (const Node* node = nodes.back(); node; node = node->parent()) {
        if (node->visible()) continue;
        return node == nodes.back() ? fmt::format("{} is hidden", pathOf(*node))
                                    : fmt::format("{} is hidden with {}", target, pathOf(*node));
    }
    return fmt::format("{} is transparent or off the screen", pathOf(*nodes.back()));
}

} // namespace sortie::drive
