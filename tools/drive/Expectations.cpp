// What a player sees.
#include "app/data/MusicData.h"
#include "app/lib/Music.h"
#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/host/Host.h"
#include "engine/ui/Widgets.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <cmath>

namespace sortie::drive {
namespace {

/// Holds when `check` holds for any visible node that the target stands for.
std::string forAnyVisible(const std::string& target, const std::function<std::string(Node&)>& check) {
    std::string problem;
    for (Node* node : findVisible(target)) {
        const std::string found = check(*node);
        if (found.empty()) return "";
        problem = fmt::format("{} {}", pathOf(*node), found);
    }
    return problem.empty() ? explainAbsence(target) : problem;
}

std::string checkVisible(Journey&, const Words& words) {
    words.allowAtMost(1);
    return forAnyVisible(words[0], [](Node&) { return ""; });
}

std::string checkHidden(Journey&, const Words& words) {
    words.allowAtMost(1);
    if (findTargets(words[0]).empty()) return explainAbsence(words[0]);
    const auto visible = findVisible(words[0]);
    return visible.empty() ? "" : pathOf(*visible.front()) + " can be seen";
}

Expectation::Check checkText(bool whole) {
    return [whole](Journey&, const Words& words) {
        const std::string wanted = words.rest(1);
        return forAnyVisible(words[0], [&](Node& node) {
            const auto texts = textsWithin(node);
            const std::string joined = Strings::join(texts, "");
            const bool holds =
                whole ? joined == wanted || std::ranges::count(texts, wanted) > 0 : Strings::contains(joined, wanted);
            return holds ? "" : fmt::format("reads \"{}\"", Strings::join(texts, "\" \""));
        });
    };
}

/// Whether the node, or anything shown inside it, lies partly in the box: a node without a size, such as a battle
/// actor, is what it holds.
bool reachesInto(Node& node, const Rect& box) {
    bool reaches = false;
    node.forEachInTree([&](Node& part) { reaches = reaches || (part.shown() && part.screenBox().intersects(box)); });
    return reaches;
}

/// Holds when a visible node of the first target covers none of the visible nodes of the second on the screen.
std::string checkClearOf(Journey&, const Words& words) {
    words.allowAtMost(2);
    const std::vector<Node*> others = findVisible(words[1]);
    if (others.empty()) return explainAbsence(words[1]);
    return forAnyVisible(words[0], [&](Node& node) {
        for (Node* other : others)
            if (reachesInto(*other, node.screenBox())) return "covers " + pathOf(*other);
        return std::string();
    });
}

/// Holds when a visible node of the first target lies wholly within a visible node of the second on the screen: a
/// line of text within the strip drawn behind it.
std::string checkInside(Journey&, const Words& words) {
    words.allowAtMost(2);
    const std::vector<Node*> others = findVisible(words[1]);
    if (others.empty()) return explainAbsence(words[1]);
    return forAnyVisible(words[0], [&](Node& node) {
        const Rect box = node.screenBox();
        for (Node* other : others) {
            const Rect outer = other->screenBox();
            // Rounded as `tree` prints the boxes.
            if (std::lround(box.x) >= std::lround(outer.x) && std::lround(box.y) >= std::lround(outer.y) &&
                std::lround(box.right()) <= std::lround(outer.right()) &&
                std::lround(box.top()) <= std::lround(outer.top()))
                return std::string();
        }
        const Rect outer = others.front()->screenBox();
        return fmt::format("stands at {:.0f},{:.0f} {:.0f}x{:.0f}, out of {} at {:.0f},{:.0f} {:.0f}x{:.0f}", box.x,
                           box.y, box.width, box.height, pathOf(*others.front()), outer.x, outer.y, outer.width,
                           outer.height);
    });
}

/// The smallest type that the game draws: a text that its box shrank below it is not read on a phone.
constexpr float smallestType = 20;

/// Holds when every text shown inside a visible node of the target is drawn at least at the smallest size.
std::string checkReadable(Journey&, const Words& words) {
    words.allowAtMost(1);
    return forAnyVisible(words[0], [](Node& node) {
        std::string problem;
        node.forEachInTree([&](Node& part) {
            const auto* label = dynamic_cast<const Label*>(&part);
            // A bitmap label draws its own pictures of digits, at no font size.
            if (!problem.empty() || !label || !part.shown() || label->text().empty() || label->fontSize() <= 0) return;
            const float size = label->fontSize() * label->textScale();
            if (std::round(size) < smallestType)
                problem = fmt::format("shows \"{}\" at {:.0f} units", Utf8::prefix(label->text(), 40), size);
        });
        return problem;
    });
}

/// A check on a widget of one class.
template <class T>
Expectation::Check checkWidget(std::string (*check)(T&, const Words&)) {
    return [check](Journey&, const Words& words) {
        return forAnyVisible(words[0], [&](Node& node) {
            auto* widget = dynamic_cast<T*>(&node);
            return widget ? check(*widget, words) : "is not that kind of widget";
        });
    };
}

std::string isEnabled(Widget& widget, const Words&) {
    return widget.responsive() ? "" : "is disabled";
}

std::string isDisabled(Widget& widget, const Words&) {
    return widget.responsive() ? "is enabled" : "";
}

/// A disabled button is drawn dim too.
std::string isDim(Widget& widget, const Words&) {
    const bool dimButton = dynamic_cast<Button*>(&widget) && !widget.enabled();
    return !widget.bright() || widget.grey() || dimButton ? "" : "is bright";
}

std::string showsPicture(Image& image, const Words& words) {
    return Strings::contains(image.pictureName(), words.text(1)) ? "" : "shows " + image.pictureName();
}

std::string hasCells(ScrollView& list, const Words& words) {
    const auto* recycling = dynamic_cast<RecyclingView*>(&list);
    const auto count = recycling ? recycling->count() : std::ssize(list.content().childWidgets());
    return count == words.number(1) ? "" : fmt::format("has {}", count);
}

/// The corner is rounded as `tree` prints it. Without a height, which changes with the screen's, only x is checked.
std::string checkAt(Journey&, const Words& words) {
    words.allowAtMost(3);
    return forAnyVisible(words[0], [&](Node& node) {
        const Rect box = node.screenBox();
        const bool holds = std::lround(box.x) == std::lround(words.number(1)) &&
                           (words.size() < 3 || std::lround(box.y) == std::lround(words.number(2)));
        return holds ? "" : fmt::format("stands at {:.0f},{:.0f}", box.x, box.y);
    });
}

std::string checkClipboard(Journey&, const Words& words) {
    return host::clipboard() == words.rest(0) ? "" : fmt::format("the clipboard holds \"{}\"", host::clipboard());
}

/// An effect is named as the sound table names it: "windowOpen", though it plays the file of "baseButton".
std::string checkSounds(Journey& journey, const Words& words) {
    std::vector<std::string> heard, wanted;
    heard = Music::latestEffects(Music::effectsStarted() - journey.effectsBeforeAction());
    for (std::size_t index = 0; index < words.size(); ++index) wanted.push_back(words.text(index));
    return heard == wanted ? "" : fmt::format("heard \"{}\"", Strings::join(heard, " "));
}

/// Music goes by its name in the sound table, as `homeCity`.
std::string checkMusic(Journey&, const Words& words) {
    words.allowAtMost(1);
    const std::string wanted = MusicData::music(words.text(0));
    if (wanted.empty()) return fmt::format("the sound table has no music \"{}\"", words.text(0));
    const std::string& playing = audio::currentMusic();
    return playing == wanted ? "" : playing.empty() ? "no music plays" : fmt::format("\"{}\" plays", playing);
}

const Expectation expectations[] = {
    {"visible", "TARGET", "it can be seen", checkVisible},
    {"hidden", "TARGET", "it exists but cannot be seen", checkHidden},
    {"clear", "TARGET OTHER", "it covers nothing that the other target stands for", checkClearOf},
    {"inside", "TARGET OTHER", "its box lies within the other target's box on the screen", checkInside},
    {"readable", "TARGET", "every text in it is drawn at 20 units or more, however much it had to shrink",
     checkReadable},
    {"at", "TARGET X [Y]", "its box's lower left corner is there on the screen, as `tree` prints it", checkAt},
    {"text", "TARGET TEXT", "it, or a label in it, reads exactly so", checkText(true)},
    {"contains", "TARGET TEXT", "the text is a part of what it reads", checkText(false)},
    {"enabled", "TARGET", "it reacts to touches", checkWidget(isEnabled)},
    {"disabled", "TARGET", "it does not react", checkWidget(isDisabled)},
    {"dim", "TARGET", "it is grey or not bright", checkWidget(isDim)},
    {"picture", "TARGET PART", "the name of the image's picture holds that", checkWidget(showsPicture)},
    {"cells", "TARGET COUNT", "the list has that many cells or items", checkWidget(hasCells)},
    {"clipboard", "TEXT", "the clipboard holds exactly that", checkClipboard},
    {"sounds", "[NAME...]", "the last line that is not an expectation started exactly these sound effects",
     checkSounds},
    {"music", "NAME", "that music of the sound table plays", checkMusic},
};

void expectNo(Journey& journey, const Words& words) {
    words.allowAtMost(1);
    journey.run("expect no visible " + words[0]);
}

void expectDiagnostic(Journey& journey, const Words& words) {
    journey.await([&] { return journey.acceptDiagnostics(words.rest(0)) ? "" : "there was no such diagnostic"; });
}

const Command commands[] = {
    {"expect no", "TARGET | EXPECTATION", "it cannot be seen, or the expectation does not hold", expectNo},
    {"expect diagnostic", "PART", "the line before causes diagnostics that hold the text", expectDiagnostic},
    {"expect failure", "PART", "the journey passes only if it goes on to fail with that message",
     [](Journey& journey, const Words& words) { journey.expectFailure(words.rest(0)); }},
};

} // namespace
} // namespace sortie::drive
