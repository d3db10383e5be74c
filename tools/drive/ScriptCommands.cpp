// Time, the flow of a script, and looking at the screen.
#include "engine/core/Strings.h"
#include "engine/host/Host.h"
#include "engine/ui/Layout.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

namespace sortie::drive {
namespace {

/// "$n" in the command is the round, from 1, so that rounds can fill a list with rows of their own.
void repeat(Journey& journey, const Words& words) {
    // Joins the words with their quotes, because the line is split anew for each round. "repeat 2
    // tap row$n" runs "tap row1" and then "tap row2"; a count below 1 runs nothing.
    std::string command;
    for (std::size_t index = 1; index < words.size(); ++index) command += (index > 1 ? " " : "") + words[index];
    for (int round = 1; round <= words.number(0); ++round)
        journey.run(Words(Strings::replaceAll(command, "$n", std::to_string(round))));
}

void fails(Journey& journey, const Words& words) {
    const double patience = journey.patience();
    // Without patience the command fails at once instead of waiting for its target to turn up.
    journey.setPatience(0);
    std::optional<std::string> message;
    try {
        journey.run(words.from(1));
    } catch (const Failure& failure) {
        // The message is only kept here and judged after the try. Thrown inside it, "it did not
        // fail" would be caught as if it were the command's own failure.
        message = failure.what();
    }
    // Comes before both checks, so that the old patience is back even when this command throws.
    journey.setPatience(patience);
    if (!message) throw Failure("it did not fail");
    if (!Strings::contains(*message, words.text(0))) throw Failure("it failed for another reason: " + *message);
}

void tree(Journey&, const Words& words) {
    for (const Node* root : words.empty() ? std::vector{&stage().root()} : findTargets(words[0]))
        fmt::print("{}", describeTree(*root));
}

void shot(Journey&, const Words& words) {
    const std::filesystem::path file = words.text(0);
    // A bare file name has no parent path, and then there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!host::screenshot(stage(), static_cast<float>(words.number(1, 1))).savePng(file))
        throw Failure(fmt::format("{} cannot be written", file.string()));
}

void showLayout(Journey& journey, const Words& words) {
    constexpr std::string_view name = "shown_layout";
    // Takes away the holder of an earlier call, so that a second layout replaces the first instead
    // of lying on top of it.
    stage().overlay().removeChild(name);
    Node& holder = stage().overlay().add<Node>().setName(std::string(name));
    holder.addChild(Layout::load(words.text(0)));
    journey.tick();
}

// Only the height changes; the width stays that of the design. The tick lets a frame run at the
// new size.
void resize(Journey& journey, const Words& words) {
    stage().setVisibleSize({designSize.width, words.number(0)});
    journey.tick();
}

// "include" passes on the words after the file name, so in "include FILE 5" the script's $1 is 5.
// "patience" stays in force for later commands, whereas "fails" changes it only for the one that
// it runs.
const Command commands[] = {
    {"wait", "SECONDS", "lets time pass",
     [](Journey& journey, const Words& words) { journey.advance(words.number(0)); }},
    {"patience", "SECONDS", "how long later taps and expectations wait (10 at first)",
     [](Journey& journey, const Words& words) { journey.setPatience(words.number(0)); }},
    {"include", "FILE [ARGUMENT...]", "runs another script, in which $1, $2, ... are the arguments",
     [](Journey& journey, const Words& words) { journey.include(words.text(0), words.from(1)); }},
    {"repeat", "TIMES COMMAND", "runs the command again and again; $n in it is the round, from 1", repeat},
    {"fails", "PART COMMAND", "the command fails at once, with a message that holds the text", fails},
    {"tree", "[TARGET]", "prints the visible widgets with their texts and boxes", tree},
    {"shot", "FILE.png [SCALE]", "draws the screen into a file", shot},
    {"layout", "NAME", "shows a layout by itself, over everything", showLayout},
    {"resize", "HEIGHT", "makes the screen 750 by that height", resize},
    {"background", "", "sends the game to the background", [](Journey&, const Words&) { host::setInBackground(true); }},
    {"foreground", "", "brings it back", [](Journey&, const Words&) { host::setInBackground(false); }},
};

} // namespace
} // namespace sortie::drive
