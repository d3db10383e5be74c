#pragma once

#include "engine/core/Int.h"

#include <string>

namespace sortie {

class Widget;

/// Fills a `<server-line>`: the name, and a lamp and a word that are green for the newest server and red for the
/// others.
void showServerLine(Widget& line, Int sid, const std::string& text);

} // namespace sortie
