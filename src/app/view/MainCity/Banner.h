#pragma once

#include "app/manager/core/DialogsData.h"

namespace sortie {

class Widget;

/// The strip of currencies across the top of the feature screens, 72 high. The screen stack makes, shows and hides it
/// by the screens' traits; these do nothing while there is none.
namespace Banner {

/// Chooses what it counts. A shop page may push "SHOP_COIN_CHANGED" with its name instead.
void setCoinVisible(BannerCoin coin);
/// Hides gold, diamonds, oil and energy.
void setResourceInvisible(bool invisible);
/// Where a reward flies to: "pnl_btgold", "pnl_oil" or "pnl_spy".
Widget* panel(std::string_view name);

} // namespace Banner
} // namespace sortie
