/*
 * Draws the VIP badge glow, the progress towards the next level and the privilege rows for the
 * screens that share them. The level and score come from PlayerData, and the row after the current
 * level decides between progress and the look of the top level.
 */
#include "app/view/VIP/VipViews.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"

#include <algorithm>

namespace sortie::VipViews {

void addBadgeGlow(Component& screen) {
    constexpr float scale = 60;
    TaskCodeHelp::createPuEffect(screen.widget("img_vip"), "varnel_baoxiang", {.scale = scale}).setLocalOrder(-1);
}

double percentAt(double score) {
    constexpr double full = 100;
    const Int needed = SQL::getVip(PlayerData.vipLv + 1)["score"].toInt();
    // A score of 150 out of 200 gives 75, and a score beyond the need stops at 100. Where no
    // positive score is needed the bar is full, which also avoids a division by zero.
    return needed > 0 ? std::min(score / needed * full, full) : full;
}

void refreshVipInfo(Component& screen) {
    const Row next = SQL::getVip(PlayerData.vipLv + 1);
    const Int score = PlayerData.vipScore, needed = next["score"].toInt();
    screen.label("lbl_vip").setText(PlayerData.vipLv);
    screen.setMarkup("lbl_des",
                     next ? L(4007, {needed - score, next["name"]}) : Colors::span(Colors::var_green, L(21015)));
    screen.bar("bar_loading").setPercent(percentAt(score));
    screen.label("lbl_progress").setText(next ? fmt::format("{}/{}", score, needed) : std::to_string(score));
}

void showPrivileges(ListView& list, const std::vector<VipController::Privilege>& privileges) {
    list.clearItems();
    for (const VipController::Privilege& privilege : privileges) {
        Widget& row = list.pushItem();
        const Color color = privilege.isNew ? Colors::var_green : Colors::var_white;
        row.widget("img_new").setVisible(privilege.hasBadge);
        row.label("lbl_content").setText(privilege.text).setColor(color);
        // A privilege without a state text keeps its row but hides the second label.
        row.label("lbl_state").setText(privilege.state).setColor(color).setVisible(!privilege.state.empty());
    }
    list.scrollToStart();
}

} // namespace sortie::VipViews
