/*
 * Shows the point at the page and position given as parameters and lets the player take it.
 * onEnter fills the popup from one copy of the record, while the buttons call current() again and
 * so act on the record as it is when tapped. An empty uid means that nobody holds the point, and
 * this decides the texts, the visible buttons and the way btnFight goes. After onEnter just the
 * protection mark is kept up to date, once a second.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/EquipController.h"
#include "app/controller/ResourcePointController.h"
#include "app/data/PlayerData.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

using namespace ResourcePointController;

/// One point of the resource map: what it yields, who holds it, and the way to occupy it or take it by force.
class ResourcePointInfo final : public Screen {
    void controlRegister() override {
        onTap("btn_fight", Sound::windowOpen, [this] { btnFight(); });
        onTap("btn_formation", Sound::windowOpen, [this] {
            if (const PointRecord* point = current())
                PlayerController::openPlayerCard(point->uid, {}, Sound::windowOpen);
        });
    }

    void addGuide() override { addStepUI("Btn_fight", "btn_fight"); }

    void onEnter() override {
        widget("pnl_2").setVisible(false);
        const PointRecord* point = current();
        if (!point) return;
        // A copy, so that the popup is filled from one consistent record whatever happens to the
        // one behind the pointer.
        const PointRecord shown = *point;
        label("lbl_title").setText(L(111174));
        button("btn_formation").setText(L(110815));
        BagController::createItemCellByCode(widget("pnl_item"), {shown.itemCode, shown.itemType, 0},
                                            {.count = "", .tappable = false, .frameGrade = shown.grade});
        const bool isMine = shown.uid == PlayerData.uid, isHeld = !shown.uid.empty();
        // A holder's name is another player's words: it goes in as plain text, never as markup.
        const std::string tip = isMine   ? L(111193, {Markup::literal(PlayerText::name(PlayerData.name))})
                                : isHeld ? L(111175, {Markup::literal(PlayerText::name(shown.name))})
                                         : L(111176);
        setMarkup("pnl_1/lbl_tip", tip);
        widget("lbl_force").parent()->setVisible(isHeld);
        // A record without a force shows the player's own. On a free point the whole row is hidden
        // by the line before.
        label("lbl_force").setText(shown.force.value_or(PlayerData.force));
        button("btn_formation").setVisible(isHeld && !isMine);
        // The text depends on whether the point has to be fought for or can simply be occupied; on
        // the player's own point the button is disabled.
        button("btn_fight").setText(L(isHeld ? 111177 : 111178)).setEnabled(!isMine);
        const Int hourly = calPointRewards(shown.id, true);
        label("lbl_rate").setText(L(111180, {hourly}));
        label("lbl_income").setText(L(111179, {hourly * HOLDING_HOURS}));
        label("lbl_item").setText(shown.itemName).setColor(EquipController::getEquipMaterialColor(shown.grade));
        // ResourcePointGet fills this label in the shared layout; here it has no use.
        label("lbl_time").setVisible(false);
        widget("img_protect").setVisible(false);
        if (isHeld) {
            // The end of protection is captured by value, because shown is gone when the timer
            // fires.
            const auto tick = [this, safeTime = shown.safeTime] {
                widget("img_protect").setVisible(PlayerData.KAV_SERVER_TIME < safeTime);
            };
            tick();
            everySecond(tick);
        }
    }

    // Null when the map has no point at that place, in which case the popup stays unfilled and the
    // buttons do nothing.
    const PointRecord* current() const { return getDataByPageAndPos(_param["page"].toInt(), _param["pos"].toInt()); }

    void btnFight() {
        const PointRecord* point = current();
        if (!point) return;
        if (!point->uid.empty()) {
            // A held point means a battle, which BattleManager takes over, so the popup closes
            // without waiting for a result.
            BattleManager.enterResourcePoint(point->id);
            return close();
        }
        // A free point needs no battle, just the request. The lesson moves on and the popup closes
        // when it has succeeded, so after a refusal the player can try again.
        send("ResourcePoint_Fight", {{"pointId", point->id}}, [this] {
            GuideManager::count();
            close();
        });
    }
};

const ScreenEntry<ResourcePointInfo> entry{"ResourcePointInfo", {.layout = "ResourcePointInfo", .popup = true}};

} // namespace
} // namespace sortie
