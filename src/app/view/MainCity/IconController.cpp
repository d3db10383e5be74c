/*
 * Keeps a map from icon id to icon cell and answers the city's requests about those icons by
 * walking it. Icons are built from the icon table with the hooks of IconData, checked for
 * visibility and then placed by IconData::placeIcons. The timers below serve as hooks of single
 * cells: they write the countdown and the ready text, and lay out the activity grid again when
 * their icon appears or goes. A change of visibility has to be followed by a layout, or gaps and
 * overlaps stay.
 */
#include "app/view/MainCity/IconController.h"

#include "app/controller/ActivityController.h"
#include "app/controller/OneTimeGiftController.h"
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/MainCity/IconData.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace sortie::IconController {
namespace {

using IconData::Grid;

// Ids up to and including this one go to the resident panel: 50 is resident, 51 is an activity.
constexpr Int lastResidentId = 50;

struct State {
    std::map<Int, Handle<IconCell>> allIconTbl;
    // The last answer of checkMainCity, kept apart from the icons so that it outlasts their
    // removal.
    bool hasReward = false;
} state;
const StateEntry entry{"IconController", state, StateScope::run};
const SeamEntry removal{Seams::removeAllIcons, removeAllIcons};

bool isResident(Int id) {
    return id <= lastResidentId;
}

// In the order of their ids.
std::vector<IconCell*> allIcons() {
    std::vector<IconCell*> icons;
    for (const auto& [id, icon] : state.allIconTbl)
        if (icon) icons.push_back(icon.get());
    return icons;
}

void adaptIconsByParams(Grid grid) {
    std::vector<IconCell*> icons = allIcons();
    std::erase_if(icons, [grid](IconCell* icon) { return isResident(icon->getPos()) != (grid == Grid::resident); });
    if (icons.empty()) return;
    // Visible icons move to the front without changing their order, so hidden ones leave no holes:
    // A, hidden B, C becomes A, C, B. It also keeps hidden icons from using up places under the
    // grid's limit before visible ones.
    std::ranges::stable_partition(icons, &IconCell::visible);

    // Read after the partition, because placeIcons matches these flags to places by index.
    std::vector<bool> showsText;
    for (const IconCell* icon : icons) showsText.push_back(icon->isTxtBgVisible());
    const Size cell = icons.front()->size();
    const std::vector<Vec2> corners = IconData::placeIcons(grid, icons.front()->parent()->size(), cell, showsText);
    // There may be fewer corners than icons; those beyond the limit keep their old position.
    // Adding half a cell turns a bottom-left corner into the centre that the cell is positioned
    // by.
    for (size_t index = 0; index < corners.size(); ++index) icons[index]->setPosition(corners[index] + cell.center());
}

// Rounds up, so that a rest of 0.2 seconds still counts as 1 and zero is not reached early.
Int wholeSeconds(double seconds) {
    return static_cast<Int>(std::ceil(seconds));
}

// Sets the time first, since showReadyAtZero reads it back from the cell. False at zero ends the
// timer, with the ready text left showing.
bool countDownToDay(IconCell& cell, Int day) {
    cell.setLeftTime(wholeSeconds(ActivityController::getLeftTimeToXthDay(day)));
    showReadyAtZero(cell);
    return cell.getLeftTime() > 0;
}

// These run while their icon is hidden too, so as to bring it out on the day before.
bool laterDayRewardTimer(IconCell& cell, Int day) {
    if (!countDownToDay(cell, day)) return false;
    if (!cell.visible() && isEveOfDay(day)) {
        cell.checkVisible();
        adaptActivityIcons();
    }
    return true;
}

bool isGrandPrizeWaiting() {
    return stateOf(SevenActData.sevenActs, SevenActState::GRAND_PRIZE_TASK) == TaskState::claimable;
}

void setIconTexture(IconCell& cell, const std::string& picture) {
    cell.image("img_picture").setPicture(picture);
}

} // namespace

// Starts from an empty map, so calling it twice does not double the icons. Both grids are laid out
// before captions and texts are handed to their own panels.
void createMainCityIcons(Widget& residentPanel, Widget& activityPanel, Widget& captionPanel, Widget& textPanel) {
    removeAllIcons();
    for (const Row row : SQL::getIcon()) {
        if (row["valid"].toInt() != 1) continue;
        Widget& panel = isResident(row.id()) ? residentPanel : activityPanel;
        IconCell& icon = panel.add<IconCell>(row.id(), IconData::fnData(row["fn"].toInt()));
        state.allIconTbl[row.id()] = icon;
    }
    adaptAllIcons();
    for (IconCell* icon : allIcons()) {
        icon->moveNameToNewPnl(captionPanel);
        icon->moveWidgetsToNewPnl(textPanel);
    }
}

// Leaves hasReward alone, which is what lets checkMainCity answer after the city has closed.
void removeAllIcons() {
    for (IconCell* icon : allIcons()) icon->dispose();
    state.allIconTbl.clear();
}

void adaptAllIcons() {
    // Visibility is settled before either layout, as the layout sorts by it.
    for (IconCell* icon : allIcons()) icon->checkVisible();
    adaptResidentIcons();
    adaptActivityIcons();
}

void adaptResidentIcons() {
    adaptIconsByParams(Grid::resident);
}

void adaptActivityIcons() {
    adaptIconsByParams(Grid::activity);
}

// Walks the icons in id order, so with a name used twice the lowest id wins.
IconCell* getIconCellByName(std::string_view btnName) {
    for (IconCell* icon : allIcons())
        if (icon->sql()["btnName"].toText() == btnName) return icon;
    return nullptr;
}

void refreshIconByName(std::string_view btnName) {
    if (IconCell* icon = getIconCellByName(btnName)) icon->refreshCell();
}

void refreshAllLock() {
    for (IconCell* icon : allIcons()) icon->checkLock();
}

void checkUIHint() {
    for (IconCell* icon : allIcons()) icon->checkUIHint();
    // This text has no timer that would take it away once the prize is claimed.
    if (IconCell* icon = getIconCellByName("sevenActBtn"); icon && icon->isRewardShow() != isGrandPrizeWaiting()) {
        // Done only when the shown state and the prize disagree, which spares a layout on each
        // check. The layout is needed because a text makes its row higher.
        getSevenActRewardShow(*icon);
        adaptActivityIcons();
    }
}

bool checkMainCity() {
    // With no icons the stored answer is left untouched instead of turning false.
    if (const std::vector<IconCell*> icons = allIcons(); !icons.empty())
        state.hasReward =
            std::ranges::any_of(icons, [](IconCell* icon) { return icon->isNeedToVisible() && icon->checkReward(); });
    return state.hasReward;
}

// Stops as soon as its icon is hidden, unlike the two timers for later days.
bool secondDayRewardTimer(IconCell& cell) {
    return cell.visible() && countDownToDay(cell, 2);
}

bool fourthDayRewardTimer(IconCell& cell) {
    return laterDayRewardTimer(cell, 4);
}

bool eighthDayRewardTimer(IconCell& cell) {
    return laterDayRewardTimer(cell, 8);
}

bool oneTimeGiftTimer(IconCell& cell, Int position) {
    if (!cell.visible()) return false;
    // Read before checkVisible, and used for the return value even if the icon has just been
    // hidden. A rest of -0.4 rounds up to 0 and keeps the timer going; -1 ends it.
    const Int left = wholeSeconds(OneTimeGiftController::getLeftTime(position));
    cell.checkVisible();
    // When an earlier offer runs out, the next one moves up to this icon, and its picture with it.
    if (!cell.visible())
        adaptActivityIcons();
    else
        setOneTimeGiftIconTexture(cell, position);
    cell.setLeftTime(left, false, Colors::var_green);
    cell.setRewardShow(cell.getLeftTime() == 0, L(111112));
    // A gift is still open on its deadline itself: the tick after it hides the icon and reports the miss.
    return left >= 0;
}

void showReadyAtZero(IconCell& cell) {
    cell.setRewardShow(cell.getLeftTime() == 0);
}

// Returns nothing despite its name: it switches the text on the cell. The layout is left to the
// caller, as in checkUIHint.
void getSevenActRewardShow(IconCell& cell) {
    cell.setRewardShow(isGrandPrizeWaiting(), L(110993), Colors::g_red);
}

void setOneTimeGiftIconTexture(IconCell& cell, Int position) {
    setIconTexture(cell, OneTimeGiftController::getGiftIcon(position));
}

} // namespace sortie::IconController
