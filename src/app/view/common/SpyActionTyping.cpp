/*
 * Turns a tween's progress into a growing prefix of the text, and ends in the same closure that
 * the immediate path calls.
 */
#include "app/view/common/SpyActionTyping.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"

namespace sortie::SpyActionController {
namespace {

constexpr int typingTag = 1;
constexpr double secondsPerCharacter = 2.0 / 60;
constexpr std::string_view cursor = "|";

} // namespace

void typeOut(Widget& panel, std::string text, bool animated, std::function<void()> onDone) {
    Label& label = panel.label("lbl_dialogue");
    // Needed on both paths: a tween left running would overwrite even a line shown at once.
    label.stopAction(typingTag);
    const auto finish = [&label, text, onDone = std::move(onDone)] {
        // The text is set before the callback, so a callback may start the next line here.
        label.setText(text);
        if (onDone) onDone();
    };
    if (!animated) return finish();

    const auto length = static_cast<double>(Utf8::length(text));
    const auto type = [&label, text, length](float progress) {
        // Of 40 characters, progress 0.5 shows 20; at least one is shown.
        const auto shown = static_cast<std::size_t>(std::max(1.0, progress * length));
        label.setText(std::string(Utf8::prefix(text, shown)).append(cursor));
    };
    label.setText(Utf8::prefix(text, 1));
    label.run(sequence(tween(length * secondsPerCharacter, type), call(std::function<void()>(finish))), typingTag);
}

} // namespace sortie::SpyActionController
