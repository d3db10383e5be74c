/*
 * Holds what the growth tabs share: a registry of panel factories, the side-by-side comparison,
 * cost slots, and the path of a growth step from request to result. A step takes hold of the power
 * change, sends its message and hands the caller the old record with the reply. The caller can
 * then play the effects and open the result popup, and showHeldForceChange finally lets the held
 * change appear.
 */
#include "app/view/PlaneTrain/GrowthPanel.h"

#include "app/controller/PlaneController.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/Airport.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneEffects.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace sortie {

GrowthColumn::GrowthColumn(Int ofLevel, const GrowthRules::Attributes& numbers) : level(ofLevel) {
    for (const Int number : numbers) values.push_back(std::to_string(number));
}

// The map is created on first use, so panels registered from file scope in other files find it
// ready whatever their order of initialisation. Looking up an unknown pair inserts a null factory,
// which is the answer for a tab that the unit lacks. References into the map stay valid as it
// grows.
GrowthPanel::Factory& GrowthPanel::factoryFor(Int unitType, GrowthKind kind) {
    static std::map<std::pair<Int, GrowthKind>, Factory> factories;
    return factories[{unitType, kind}];
}

std::string GrowthPanel::attackTypeName() const {
    const Row row = PlaneController::getUnitRow(unit().code);
    return PlaneController::getAttackNameByPlaneType(row["type"].toInt(), row["attackType"].toInt());
}

// The values go to numbered labels, lbl_pre1 and lbl_next1 onwards, so the layout needs one for
// each value in the column.
void GrowthPanel::showComparison(const GrowthColumn& present, const std::optional<GrowthColumn>& next) {
    const auto fill = [this](std::string_view side, const GrowthColumn& column) {
        label(fmt::format("lbl_lv_{}", side)).setText(column.level);
        int line = 1;
        for (const std::string& value : column.values) label(fmt::format("lbl_{}{}", side, line++)).setText(value);
    };
    fill("pre", present);
    widget("pnl_next").setVisible(next.has_value());
    if (next) fill("next", *next);
}

Int GrowthPanel::ownedOf(const Goods& cost) const {
    if (cost.type == TOOL_TYPE::PLANE || cost.type == TOOL_TYPE::UAV)
        return PlaneController::getPlaneNumCanAbsorb(cost.code, curPlaneId);
    return BagController::getItemNumInBagData(cost.code, cost.type);
}

// The order of the list decides which lack is reported: owning 100 of 100 gold and 3 of 5 items
// returns the items. The result is a copy, so callers may pass a temporary list.
std::optional<Goods> GrowthPanel::firstShortOf(const std::vector<Goods>& costs) const {
    const auto found = std::ranges::find_if(costs, [this](const Goods& cost) { return ownedOf(cost) < cost.num; });
    return found == costs.end() ? std::nullopt : std::optional(*found);
}

// Pairs costs with child widgets in order: three costs in five slots fill the first three and hide
// the other two. Costs beyond the last slot are not shown.
void GrowthPanel::showCosts(const std::vector<Goods>& costs, std::function<void(const Goods&)> onTapped,
                            CostSlotOptions options) {
    std::size_t index = 0;
    for (Widget* slot : widget("row_costs").childWidgets()) {
        slot->setVisible(index < costs.size());
        if (index >= costs.size()) continue;
        const Goods cost = costs[index++];
        // A price alone leaves the owned count empty, which also switches off the colouring and
        // the greying below.
        const bool pricedOnly = cost.code == ATTR_CODE::GOLD && !options.showsGoldOwned;
        const auto owned = pricedOnly ? std::nullopt : std::optional(ownedOf(cost));
        ItemCell& cell = BagController::addRichNumText(*slot, owned, cost);
        cell.setMark("img_battle", false);
        cell.setMark("img_chain", false);
        // The comparison itself is the index: owning 3 of 5 gives false and the first colour, 5 of
        // 5 gives true and the second.
        if (options.countColours && owned)
            for (const char* count : {"lbl_1", "lbl_2"})
                cell.label(count).setColor((*options.countColours)[*owned >= cost.num]);
        if (options.greysWhenNoneOwned)
            for (const char* layer : {"img_item", "img_bg_empty"}) cell.widget(layer).setGrey(owned && *owned <= 0);
        // The handler keeps its own copy of the cost, as the list may be gone by the time of the
        // tap.
        onTap(*slot, [onTapped, cost] { onTapped(cost); });
    }
}

void GrowthPanel::openDropGuide(Int code) {
    openPopup("DropGuide", {.param = {{"code", code}}});
}

void GrowthPanel::openDropGuide(const Goods& needed) {
    openPopup(
        "DropGuide",
        {.param = {{"code", needed.code}, {"type", needed.type}, {"needNum", needed.num}, {"from", "PlaneTrain"}}});
}

// The hold starts before the message leaves, so that a change arriving with the reply is already
// covered. The record is copied at the same moment, because the reply may alter it. After a reply
// the hold stays on until showHeldForceChange ends it; just the last callback releases it here.
void GrowthPanel::sendStep(std::string_view message, const Value& content,
                           std::function<void(const Plane&, const Value&)> onReply) {
    PlayerController::holdForceChange();
    send(
        message, content, [old = unit(), onReply](const Value& reply) { onReply(old, reply); },
        [] { PlayerController::releaseForceChange(); });
}

// Without an airport or its camera there is nothing to play, and onDone runs at once.
void GrowthPanel::playReformShow(std::function<void()> onDone) {
    Airport* airport = Airport::current();
    if (!airport || !airport->camera3D()) return onDone();
    _mask = MaskLayer::addon(stage().scene());
    // The panel may be gone when the effects end, so its life is checked before any member is
    // touched. The mask goes last, which keeps touches blocked until onDone has finished.
    const auto finish = [this, owner = life(), onDone] {
        if (!owner.alive()) return;
        onDone();
        if (_mask) _mask->removeFromParent();
    };
    PlaneController::playPlaneReformAnimation(*this, *airport->camera3D(), Airport::CAMERA_FLAG, Camera3D::showSpeed,
                                              finish);
}

// Each column must hold at least four values, in the order of the names below, since they are read
// by position without a check. The new record is read here, so call this after the reply has
// updated it.
void GrowthPanel::showResult(std::string_view kind, const Plane& old, const GrowthColumn& before,
                             const GrowthColumn& after, const std::vector<std::string>& activations) {
    Value comparison{{"realAttackName", attackTypeName()}, {"nextActivation", Value::listOf(activations)}};
    std::size_t line = 0;
    for (const std::string attribute : {"Hp", "RealAttack", "PhysicalDefense", "MagicDefense"}) {
        comparison.set("cur" + attribute, before.values[line]).set("next" + attribute, after.values[line]);
        ++line;
    }
    open("PlaneStrength",
         {.param = {{"type", kind}, {"old", old.toValue()}, {"new", unit().toValue()}}, .extparam = comparison});
}

// The mask hangs on the scene and not on this panel, so it would outlive the panel and go on
// blocking touches.
void GrowthPanel::onExit() {
    if (_mask) _mask->removeFromParent();
}

// The release stands first in the condition, so the hold ends even when the stored change is zero.
void showHeldForceChange(std::optional<Vec2> onScreen) {
    // The hold ends here even when the step left the power as it was, or no later change would show its figure.
    if (PlayerController::releaseForceChange() && PlayerData.cForce != 0)
        SpecialEffects::showUpdateForce(PlayerData.cForce, onScreen);
}

} // namespace sortie
