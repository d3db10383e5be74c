// The commands that know of screens, alerts, toasts and red dots.
#include "app/manager/core/Screen.h"
#include "engine/core/Json.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

namespace sortie::drive {
namespace {

// Joins the words as written, quotes included, because JSON needs them. No words give an absent
// value, and text that doesn't parse is a Mistake.
Value jsonFrom(const Words& words, std::size_t first) {
    std::string text;
    for (std::size_t index = first; index < words.size(); ++index) text += words[index] + " ";
    if (text.empty()) return {};
    std::string error;
    if (std::optional<Value> value = Json::parse(text, &error)) return *value;
    throw Mistake("not JSON: " + error);
}

// Builds the command around `show`, so that "open" and "popup" differ only in the function that
// they pass in.
Command::Run opening(Screen* (*show)(std::string_view, ScreenOptions)) {
    return [show](Journey& journey, const Words& words) {
        // A journey that has not started the client gets the little that screens need of it.
        ui_scene(stage().scene());
        Clock::start();
        const Value given = jsonFrom(words, 1);
        // Only "extparam" tells the two forms apart. {"param":5,"extparam":1} is split into its
        // two parts, but {"param":5} alone reaches the screen whole, as its param.
        const bool hasBoth = given.has("extparam");
        // settle() runs inside the reaction, so that what opens while the game settles still
        // counts as opened by name.
        journey.react(Journey::Cause::name, [&] {
            show(words.text(0), {.param = hasBoth ? given["param"] : given, .extparam = given["extparam"]});
            journey.settle();
        });
    };
}

void pushNotice(Journey& journey, const Words& words) {
    Global::UIPushNotice(words.text(0), jsonFrom(words, 1));
    journey.settle();
}

// Accepts the current dialog and the popups. A screen further down the stack doesn't satisfy it,
// although the message lists the whole stack.
std::string checkScreen(Journey&, const Words& words) {
    std::vector<std::string> onTop = Dialogs::popupNames();
    onTop.push_back(Dialogs::getCurDialogName());
    if (std::ranges::count(onTop, words.text(0))) return "";
    return fmt::format("the screens are [{}]", Strings::join(Dialogs::stackedNames(), ", "));
}

// Without words the part is empty, which makes it optional for toasts and alerts. Several words
// need no quotes.
std::string partOf(const Words& words) {
    return words.empty() ? "" : words.rest(0);
}

std::string checkToast(Journey&, const Words& words) {
    for (const Node* node : stage().scene().children()) {
        const bool isToast = node->localOrder() == ZOrder::toast;
        // The texts of a toast are joined without blanks, those of an alert with one: labels "Buy"
        // and "now" read "Buynow" here and "Buy now" in checkAlert.
        if (isToast && Strings::contains(Strings::join(textsWithin(*node), ""), partOf(words))) return "";
    }
    return Message::history().empty() ? "there has been no toast" : "the last toast was: " + Message::history().back();
}

std::string checkAlert(Journey&, const Words& words) {
    const Screen* alert = Alerts::newestGeneric();
    if (!alert) return "no alert is open";
    const std::string text = Strings::join(textsWithin(*alert), " ");
    return Strings::contains(text, partOf(words)) ? "" : "the alert reads: " + text;
}

// One match is enough: any visible widget found for the target that has the mark as a visible
// direct child. Marks deeper inside don't count here, unlike in markedWithin().
Expectation::Check checkMark(std::string markName) {
    return [markName](Journey&, const Words& words) -> std::string {
        const std::vector<Node*> nodes = findVisible(words[0]);
        for (const Node* node : nodes)
            if (const Node* mark = node->child(markName); mark && mark->visible()) return "";
        return nodes.empty() ? explainAbsence(words[0]) : words[0] + " has none";
    };
}

/// The paths of what carries a red dot or reward badge that can be seen inside the target.
std::vector<std::string> markedWithin(const std::string& target) {
    std::vector<std::string> carriers;
    for (Node* scope : findVisible(target))
        scope->forEachInTree([&](Node& node) {
            // Searches the whole tree under each target and makes one entry for each mark that can
            // be seen, named by the path of the mark's parent.
            const bool isMark = node.name() == "red_point" || node.name() == "red_reward";
            if (!isMark || !node.parent() || !canBeSeen(node)) return;
            carriers.push_back(pathOf(*node.parent()) + (node.name() == "red_reward" ? " (badge)" : ""));
        });
    return carriers;
}

std::string checkMarkCount(Journey&, const Words& words) {
    words.allowAtMost(2);
    // An absent target has to fail first. Otherwise it would have no marks, and "dots TARGET 0"
    // would pass for a widget that isn't there.
    if (findVisible(words[0]).empty()) return explainAbsence(words[0]);
    const std::vector<std::string> carriers = markedWithin(words[0]);
    if (std::ssize(carriers) == static_cast<std::ptrdiff_t>(words.number(1))) return "";
    return fmt::format("{} carry a mark: {}", carriers.size(), Strings::join(carriers, ", "));
}

const Command commands[] = {
    {"open", "SCREEN [JSON]", "opens a screen with that param, or with {\"param\":..., \"extparam\":...}",
     opening(Dialogs::showDialog)},
    {"popup", "NAME [JSON]", "the same for a popup outside the stack, such as ItemTip",
     opening(Dialogs::showMultiDialog)},
    {"notice", "NAME [JSON]", "pushes a notice", pushNotice},
};

// Each check returns "" when it holds; any other text is the reason that the script's author gets
// to read.
const Expectation expectations[] = {
    {"screen", "NAME", "it is the top screen, or a popup over that", checkScreen},
    {"toast", "[PART]", "a toast that holds the text is showing", checkToast},
    {"alert", "[PART]", "the top alert holds the text", checkAlert},
    {"dot", "TARGET", "it carries a red dot", checkMark("red_point")},
    {"badge", "TARGET", "it carries a reward badge", checkMark("red_reward")},
    {"dots", "TARGET COUNT", "so many widgets inside it carry a red dot or a reward badge that can be seen",
     checkMarkCount},
};

} // namespace
} // namespace sortie::drive
