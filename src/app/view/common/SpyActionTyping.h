#pragma once

#include <functional>
#include <string>

namespace sortie {

class Widget;

namespace SpyActionController {

/// Writes a line of dialogue into the panel's label "lbl_dialogue", which wraps at its width: at once, or a character
/// at a time behind a cursor. A line that is still being typed there is dropped, along with its `onDone`.
void typeOut(Widget& panel, std::string text, bool animated, std::function<void()> onDone = {});

} // namespace SpyActionController
} // namespace sortie
