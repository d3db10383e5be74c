#pragma once

/// The screen of the first week, for the popups over it.
namespace sortie::SevenAct {

/// Renews the boxes' shine and the bar of completed tasks, if the screen is open.
void refreshProcessBar();

} // namespace sortie::SevenAct
