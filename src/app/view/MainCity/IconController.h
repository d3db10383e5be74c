#pragma once

#include "app/controller/IconRules.h"

#include <string_view>

namespace sortie {

class IconCell;
class Widget;

/// Builds the main city's icons from the icon table, lays them out in two grids and runs their countdowns.
namespace IconController {

/// Captions and texts go into panels of their own, so that they are drawn over every icon.
void createMainCityIcons(Widget& residentPanel, Widget& activityPanel, Widget& captionPanel, Widget& textPanel);
void removeAllIcons();

/// Has every icon check whether it shows, and lays out both grids.
void adaptAllIcons();
void adaptResidentIcons();
void adaptActivityIcons();

/// By the `btnName` of its row. Null, or nothing done, when that icon is not built.
IconCell* getIconCellByName(std::string_view btnName);
void refreshIconByName(std::string_view btnName);
void refreshAllLock();
void checkUIHint();
/// Whether an icon that shows has a reward to claim. Without a main city, the last answer stands.
bool checkMainCity();

// ---- Hooks of single icons. A timer answers whether it wants the next second too.

bool secondDayRewardTimer(IconCell& cell);
bool fourthDayRewardTimer(IconCell& cell);
bool eighthDayRewardTimer(IconCell& cell);
bool oneTimeGiftTimer(IconCell& cell, Int position);
/// The ready text shows exactly when the countdown has run out.
void showReadyAtZero(IconCell& cell);
void getSevenActRewardShow(IconCell& cell);
void setOneTimeGiftIconTexture(IconCell& cell, Int position);

} // namespace IconController
} // namespace sortie
