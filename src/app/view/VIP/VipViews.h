#pragma once

#include "app/controller/VipController.h"

namespace sortie {

class Component;
class ListView;

/// What the recharge screen, the privileges screen and the VIP popups draw alike.
namespace VipViews {

/// Lights "img_vip" from behind.
void addBadgeGlow(Component& screen);
/// Fills parts/vip-progress.xml and the level, "lbl_vip".
void refreshVipInfo(Component& screen);
/// How full the bar is at that score.
double percentAt(double score);
/// Replaces the rows of parts/vip-privileges.xml.
void showPrivileges(ListView& list, const std::vector<VipController::Privilege>& privileges);

} // namespace VipViews
} // namespace sortie
