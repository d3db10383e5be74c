/*
 * Shows who holds a point of the map and what beating them brings, then starts the fight. The
 * point's number arrives as the screen's parameter; refreshUI joins the enemy in BattlefieldData
 * with the point's table row, and btnFight hands the number to BattleManager.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/BagController.h"
#include "app/controller/BattlefieldController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

#include <cmath>

namespace sortie {
namespace {

/// The card of one battlefield point: its holder, the reward for beating it, its planes, and the fight.
class BattlefieldFighter final : public Screen {
    void controlRegister() override {
        onTap("pnl_UAVfight", Sound::windowClose, [this] { close(); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
        onTap("btn_fight", Sound::baseButton, [this] { btnFight(); });
    }

    void onEnter() override {
        // Has to be set before refreshUI, which looks up both the enemy and the table row by it.
        _point = _param.toInt();
        refreshUI();
    }

    void refreshUI() override {
        const auto found = BattlefieldData.enemies.find(_point);
        // With no enemy at the point the texts and pictures stay as the layout has them.
        if (found == BattlefieldData.enemies.end()) return;
        const BattlefieldEnemy& enemy = found->second;
        const Row row = SQL::getBattlefieldPoint(_point);
        const Goods random = Goods::from(row["randReward"]);
        const auto item = BagController::getItemRecordFromAllTblByCodeType(random.code, random.type);
        label("lbl_random").setText(random.num);
        image("img_random").setPicture(BagController::getGoodsIconPathByType(item.row["picture"], item.goodsType));
        // The row's coins are scaled by the enemy's ratio and rounded up: 50 coins at 1.25 make
        // 62.5, shown as 63.
        label("lbl_fixed").setText(static_cast<Int>(std::ceil(enemy.coinRatio * row["coinNum"].toInt())));
        label("lbl_force").setText(enemy.force);
        label("lbl_name").setText(L(111402, {PlayerText::name(enemy.name), enemy.sid}));
        image("img_head").setPicture(Asset::getRoleHead(enemy.image));

        std::vector<Plane> planes;
        for (const BattlefieldPlane& plane : enemy.planes) planes.push_back(plane);
        Value records = Value::list();
        for (const Plane& plane : planes) records.push(plane.toValue());
        Plane6Cells::in(widget("pnl_planebg")).refreshCells(Plane6Cells::lineUpOf(records));
    }

    void btnFight() {
        // The number is copied into the callback, so the fight that is confirmed is for the point
        // that was checked.
        const Int point = _point;
        const auto fight = [this, point] {
            BattleManager.enterBattlefieldFight(point);
            close();
        };
        // A change of enemy is confirmed first; otherwise the same callback runs at once.
        if (BattlefieldController::isChangeEnemy(point)) return void(confirm(L(29032), L(111254), fight));
        fight();
    }

    Int _point = 0;
};

const ScreenEntry<BattlefieldFighter> entry{"BattlefieldFighter", {.layout = "Battlefield_fight", .popup = true}};

} // namespace
} // namespace sortie
