/*
 * Draws a formation as tokens on a grid and lets the player rearrange them by dragging. A token
 * carries its place in its name, so no separate list of tokens has to be kept in step. A drop
 * swaps the cells in FormationData at once, renames the tokens concerned and lets checkPlaneOn()
 * send the layout if it differs from the baseline. Whoever learns that the server holds a new
 * layout must therefore take a new baseline. For another player's formation no drag is attached
 * and isFormationChanged() is false, so nothing is sent.
 */
#include "app/view/Formation/FormationScreen.h"

#include "app/controller/FormationController.h"
#include "app/controller/PlacementController.h"
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/view/Formation/Formation3D.h"
#include "app/view/Formation/PlaneToken.h"
#include "app/view/Plane/PlaneInfo.h"
#include "app/view/common/UavBuffGrid.h"

#include <algorithm>

namespace sortie {
namespace {

using PlacementController::Lineup;

constexpr Int gridCells = FormationState::GRID_CELLS;
constexpr std::string_view tokenStem = "planeImg_";
constexpr std::string_view freeSlot = "ui/Formation/slot.png", takenSlot = "ui/Formation/slot_taken.png";
// The higher order keeps a carried token in front of the ones it passes over.
constexpr int restingOrder = 1, carriedOrder = 2;

/// A token's name is its only link to its cell.
std::string tokenName(Int place) {
    return fmt::format("{}{}", tokenStem, place);
}

Int placeOf(const Widget& token) {
    // Reverses tokenName(): "planeImg_7" without its stem leaves 7. The name must begin with the
    // stem.
    return Value(token.name().substr(tokenStem.size())).toInt();
}

} // namespace

void FormationScreen::controlRegister() {
    for (Int place = 1; place <= gridCells; ++place)
        onTap(slot(place), Sound::baseButton, [this, place] { openPlaneOn(place); });
    // The slots are arranged after their grid has its new size.
    grid().whenResized([this] { after(0, [this] { fitTokensToSlots(); }); });
}

void FormationScreen::onEnter() {
    // An arrangement that the server refused on an earlier visit is still in the cells.
    PlaneController::formatPlanesOn();
    // Copies the cells as just rebuilt, so a visit without a drag has nothing to save.
    takeBaseline();
    refresh();
}

void FormationScreen::onExit() {
    Formation3D::dispose();
}

void FormationScreen::btnClose() {
    checkPlaneOn();
    close();
}

// ---- Drawing

Widget& FormationScreen::slot(Int place) {
    return grid().widget(fmt::format("pnl_{}", place));
}

Widget* FormationScreen::tokenAt(Int place) {
    return grid().find<Widget>(tokenName(place));
}

void FormationScreen::setPlaneState() {
    // A redraw also replaces a token that is being dragged, so its markers are cleared here rather
    // than left to a drop that may not come.
    for (const char* marker : {"img_stay", "img_new"}) showMarker(marker, 0);
    const ShownFormation formation = shown();
    // Places count from 1 and the units from 0: place 5 is main[4].
    for (Int place = 1; place <= gridCells; ++place) {
        // The old token goes even if the cell is now empty. Otherwise a unit taken off would stay
        // on the grid, and two tokens could share the name by which tokenAt() finds them.
        grid().removeChild(tokenName(place));
        if (const Plane& unit = formation.main[place - 1]) addToken(place, unit);
    }
    fitTokensToSlots();
}

void FormationScreen::addToken(Int place, const Plane& unit) {
    PlaneToken& token = grid().addChild(makeNode<PlaneToken>(tokenName(place)), restingOrder);
    token.setAnchor({0.5f, 0.5f});
    token.reloadPlaneCell(unit);
    // The id is copied, because the unit belongs to a formation value that is gone once
    // setPlaneState() returns.
    const auto showDetails = [this, id = unit.id] { btnPlaneInfo(id); };
    const std::string sound(Sound::windowOpen);
    if (isOwn()) {
        Global::addTouchDrag(token, {.onDrop = [this, &token](Vec2 point) { touchPlaneOnEnd(token, point); },
                                     .onDrag = [this, &token](Vec2 point) { touchPlaneOnMove(token, point); },
                                     .onTap = showDetails,
                                     .sound = sound,
                                     .holdTicks = 0});
    } else {
        Global::addTouch(token, {.onTap = showDetails, .sound = sound});
    }
    // Keeps a touch from going on to the slot beneath, which has a tap handler of its own.
    token.setSwallowTouches(true);
}

void FormationScreen::fitTokensToSlots() {
    for (Int place = 1; place <= gridCells; ++place) {
        if (Widget* token = tokenAt(place))
            token->setSize(slot(place).size()).setPosition(convertToParentSpace(slot(place)));
    }
}

void FormationScreen::refreshUavBuff() {
    // The UAV at the lowest place decides and ends the search: with one at place 2 and one at
    // place 6, the background is drawn for place 2. Without any, the slots get their plain
    // pictures.
    const ShownFormation formation = shown();
    for (Int place = 1; place <= gridCells; ++place) {
        if (const Row uav = SQL::getUAV(formation.main[place - 1].code))
            return FormationController::addUavBuffBg(grid(), place, uav);
    }
    // Hiding another player's slots leaves the units in sight, since the tokens are children of
    // the grid and not of the slots.
    for (Int place = 1; place <= gridCells; ++place)
        slot(place).setBackground(formation.main[place - 1] ? takenSlot : freeSlot).setVisible(isOwn());
}

Vec2 FormationScreen::convertToParentSpace(Widget& slot) {
    // A slot's box is in the slot's own space, while tokens and markers are placed in the grid's.
    // World coordinates are the step between the two.
    return grid().toLocal(slot.toWorld(slot.localBox().center()));
}

void FormationScreen::showMarker(std::string_view marker, Int place) {
    Widget& frame = grid().widget(marker);
    // Place 0 stands for no slot, as in placeAt(), and hides the marker without looking for a slot
    // of that number.
    frame.setVisible(place != 0);
    if (place != 0) frame.setSize(slot(place).size()).setPosition(convertToParentSpace(slot(place)));
}

// ---- Dragging

Int FormationScreen::placeAt(Vec2 point) {
    for (Int place = 1; place <= gridCells; ++place) {
        Widget& panel = slot(place);
        // The reverse way of convertToParentSpace(): from the grid through the world into the
        // slot. Should two boxes overlap, the lower place wins.
        if (panel.localBox().contains(panel.toLocal(grid().toWorld(point)))) return place;
    }
    return 0;
}

void FormationScreen::touchPlaneOnMove(Widget& token, Vec2 point) {
    // A token picked up while it still glides from its last drop would otherwise be pulled away
    // from the finger.
    token.stopAllActions();
    token.setPosition(point).setLocalOrder(carriedOrder);
    const Int source = placeOf(token), target = placeAt(point);
    showMarker("img_stay", source);
    // Over its own slot or outside all slots a drop moves nothing, so no target is marked.
    showMarker("img_new", target != source ? target : 0);
}

void FormationScreen::touchPlaneOnEnd(Widget& token, Vec2 point) {
    for (const char* marker : {"img_stay", "img_new"}) showMarker(marker, 0);
    const Int source = placeOf(token), target = placeAt(point);
    if (target != 0 && target != source) {
        FormationController::swapMainPlaces(source, target);
        // The displaced token is looked up before the carried one takes over its name. For a drop
        // from 2 on 5, planeImg_5 glides to 2 as planeImg_2, and the carried token then becomes
        // planeImg_5. An empty target has no token to move.
        if (Widget* displaced = tokenAt(target)) glideTo(*displaced, source);
    }
    // Dropped outside all slots, the token returns to where it came from.
    glideTo(token, target != 0 ? target : source);
    refreshUavBuff();
    checkPlaneOn();
}

void FormationScreen::glideTo(Widget& token, Int place) {
    constexpr double glideSeconds = 0.2;
    token.stopAllActions();
    // The new name applies from the start of the glide, so a lookup by place is right while the
    // token is still on its way.
    token.setName(tokenName(place)).setLocalOrder(restingOrder);
    token.run(moveTo(glideSeconds, convertToParentSpace(slot(place))).eased(Ease::SineOut));
}

// ---- Taps

void FormationScreen::btnPlaneInfo(Int planeId) {
    ViewedLineup lineup;
    // The id serves as the predicate, so cells with id 0 are left out. For the player's own
    // formation the list stays empty.
    if (!isOwn()) std::ranges::copy_if(shown().main, std::back_inserter(lineup.units), &Plane::id);
    open("PlaneInfo", {.param = {{"planeId", planeId}}, .data = lineup});
}

void FormationScreen::openPlaneOn(Int place) {
    if (!isOwn() || FormationData.planesOn.at(place)) return;
    if (!FormationController::admitsOneMore(Lineup::ofCells().toValue()["onPlanes"])) return;
    // The chooser places its plane beside the units where the server has them, so a drop that the server has not
    // taken yet goes first: the cell may be empty only on this grid.
    checkPlaneOn([this, place] {
        // This runs after the save has gone through, or at once if nothing had changed. If the
        // save fails, the hook is not called and no chooser opens.
        beforeChoosing();
        open("PlaneCross", {.param = {{"type", "Formation"}, {"subtype", "fighter"}, {"place", place}}});
    });
}

// ---- Saving

void FormationScreen::takeBaseline() {
    _baseline = FormationData.planesOn.main;
}

bool FormationScreen::isFormationChanged() const {
    // Ids are compared cell by cell. Swapping units 101 and 205 is a change, swapping them back
    // undoes it, and a unit that merely gained strength in its cell is none.
    return isOwn() &&
           !std::ranges::equal(FormationData.planesOn.main, _baseline, {}, &FormationCell::id, &FormationCell::id);
}

void FormationScreen::checkPlaneOn(std::function<void()> followUp) {
    if (!isFormationChanged()) {
        if (followUp) followUp();
        return;
    }
    // If the screen has closed before the reply comes, this part is dropped, follow-up included,
    // while the notice below still goes out.
    const auto onSaved = whileAlive([this, followUp] {
        refreshUavBuff();
        if (followUp) followUp();
    });
    // Without an owner: the other screens must hear of the save that closing sends.
    Requests::send("Plane_Place", Lineup::ofCells().toValue().merge(extraSaveFields()), [onSaved] {
        // Sent without a payload, which tells listeners that units were rearranged and no new
        // plane was placed.
        Global::UIPushNotice(Notice::PLANE_PLACE_SUCCESS);
        onSaved();
    });
}

} // namespace sortie
