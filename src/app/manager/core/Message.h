#pragma once

#include "engine/scene/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

class Node;

/// How a toast differs from the plain one in the middle of the display.
struct ToastOptions {
    /// Stands in for the display's size when the toast is placed, and with a `kind` selects the result panels.
    std::optional<Size> area = {};
    /// Kinds 0 and 1: with the glowing icon.
    bool withImage = false;
    /// 0 to 3, from the highest line to the lowest.
    std::optional<int> kind = {};
    /// The plain look although an area is given.
    bool plain = false;
    bool shiftLeft = false;
    /// Result panels only.
    bool red = false;
};

/// Toasts: short texts that rise, stay a second and fade, without blocking input.
namespace Message {

/// Returns the toast's node, or null when there is no stage to show it on. A toast that is on show already is not
/// shown again, and a flood shows only its newest few. Plain toasts on show move up to make room for the new one.
Node* show(std::string_view text, const ToastOptions& options = {});
/// The area of the result toasts: the display's width and four fifths of its height.
Size resultArea();

/// The texts of the latest toasts, oldest first. Tests read it and may clear it.
std::vector<std::string>& history();

} // namespace Message
} // namespace sortie
