#pragma once

#include "app/sdk/Lang.h"
#include "engine/scene/Color.h"

#include <functional>
#include <vector>

/// The modal dialog of the start-up screens, which run before the screen stack and its alerts.
namespace sortie::PromptBox {

/// A button of the prompt, and what it does.
struct Choice {
    /// `Lang::UPDATE`, `RETRY`, `EXIT`, `DROP` or `CONFIRM`, which picks the button's face.
    Lang::Text title;
    std::function<void()> callback;
};

/// What the prompt shows.
struct Options {
    std::string bgImg = "minimal/hot_update/bg.png";
    std::string title = Lang::UPDATE_RESOURCE;
    Color titleColor{255, 255, 255};
    std::string text = "????";
    int priority = 99999;
    /// One to three.
    std::vector<Choice> buttons;
};

/// The prompt stays until one of its buttons is released.
void showPrompt(const Options& options);
/// A red "network error" prompt that offers to exit or to retry.
void showNetworkError(std::string text, std::function<void()> retry);

} // namespace sortie::PromptBox
