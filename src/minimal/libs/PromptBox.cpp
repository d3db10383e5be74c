/*
 * Fills the prompt's layout from the options and adds a button for each choice, whose pictures are
 * found by comparing its title with a small table. The network error prompt goes the same way with
 * preset options. A released button takes the prompt down before its callback runs.
 */
#include "minimal/libs/PromptBox.h"

#include "engine/host/Host.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

namespace sortie::PromptBox {
namespace {

std::string faceOf(const Lang::Text& title) {
    constexpr std::pair<Lang::Text, const char*> faces[] = {
        {Lang::UPDATE, "update"}, {Lang::RETRY, "retry"},     {Lang::EXIT, "quit"},
        {Lang::DROP, "giveup"},   {Lang::CONFIRM, "confirm"},
    };
    // Compares the English texts alone. A title outside the table gives an empty face, and its
    // button is then given no pictures.
    for (const auto& [text, face] : faces)
        if (text.en == title.en) return face;
    return {};
}

} // namespace

void showPrompt(const Options& options) {
    Widget& prompt = stage().scene().addChild(Layout::load("minimal/prompt"), options.priority);
    prompt.image("img_panel").setPicture(options.bgImg);
    prompt.label("lbl_title").setText(options.title).setColor(options.titleColor);
    prompt.label("lbl_text").setText(options.text);
    for (const Choice& choice : options.buttons) {
        const std::string face = faceOf(choice.title);
        Button& button = prompt.widget("row_buttons").add<Button>();
        button.setName("btn_" + face);
        if (!face.empty()) button.setPictures(Lang::getFonts(face + "_n"), Lang::getFonts(face + "_h"));
        // Holds a copy of the callback, as the options may be gone by the time of the release.
        button.onClick([&prompt, callback = choice.callback] {
            prompt.removeFromParent();
            if (callback) callback();
        });
    }
}

void showNetworkError(std::string text, std::function<void()> retry) {
    showPrompt({.title = Lang::NET_ERROR,
                .titleColor = {255, 0, 0},
                .text = std::move(text),
                .buttons = {{Lang::EXIT, host::quit}, {Lang::RETRY, std::move(retry)}}});
}

} // namespace sortie::PromptBox
