#pragma once

namespace sortie {

class Widget;

/// Writes oil, energy, gold and diamonds into the labels that the city's header and the top bar both have. With
/// `pulse`, those that changed pop.
void showGameCoins(Widget& root, bool pulse);

} // namespace sortie
