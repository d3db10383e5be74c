#pragma once

namespace sortie {

class Widget;

/// The chat button that floats over the screens. The player drags it along either edge, and a popup beside it tells of
/// the latest notice.
namespace ChatButton {

/// Takes the button out of the main city's layout.
void create(Widget& button);
void dispose();
/// Null while there is none.
Widget* widget();

void setChatBtnVisible(bool visible);
/// While it is not enabled it can only be dragged.
void setBtnEnabled(bool enabled);

} // namespace ChatButton
} // namespace sortie
