#pragma once

#include "app/manager/core/Component.h"

/// The tabs of the guild's management screen. Each is made afresh into its panel, and ends when the panel is emptied
/// or the screen closes.
namespace sortie::UnionTabs {

Component& createSet(Component& host, Widget& panel);
Component& createApply(Component& host, Widget& panel);
Component& createMail(Component& host, Widget& panel);

} // namespace sortie::UnionTabs
