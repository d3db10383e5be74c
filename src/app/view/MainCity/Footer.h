#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace sortie {

class Widget;

/// The bar of six tabs along the bottom, 112 high. Each handler opens its tab's screen and closes every other one, and
/// any screen may call them.
namespace Footer {

void btnMainCity();
void btnPlaneMain(const Value& param = {});
/// The place is a record of `map`, `section` and `mapType`; without one the campaign opens on its normal map.
void btnChapter(const Value& place = {});
void btnAthletics(const Value& param = {});
void btnMission();
void btnLottery();

/// Closes every screen but the top one, and marks a tab ("btn_maincity").
void goCallback(std::string_view tabName);
/// Marks the tab of that screen, or none.
void resetState(std::string_view screen);
/// Null before the first login.
Widget* tab(std::string_view tabName);

} // namespace Footer
} // namespace sortie
