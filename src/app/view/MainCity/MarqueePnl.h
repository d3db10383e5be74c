#pragma once

namespace sortie {

class Widget;

/// The strip over all screens that scrolls the lines of `MarqueeData.marquees`, one after the other.
namespace MarqueePnl {

/// Takes the strip out of the main city's layout, and plays the lines that are waiting.
void create(Widget& strip);
/// Ends the run and drops its lines.
void hide();

} // namespace MarqueePnl
} // namespace sortie
