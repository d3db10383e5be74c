/*
 * Draws one row a base with its plane and patrol length, adds up the energy, and sends the patrols
 * that are ready together. Each row combines two sources: the base record, which says how the base
 * stands, and the patrol plan, which holds the plane and length picked for it. A tap on a length
 * changes the plan through MilitaryBaseController and redraws from it, so the screen keeps no copy
 * of the choice. Confirming reads the plans once more, drops the bases that cannot start, and
 * checks the energy before anything is sent.
 */
#include "app/controller/MilitaryBaseController.h"
#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

// Patrol lengths are numbered from 1 to this, matching the names img_choose1 to img_choose3 and
// btn_choose1 to btn_choose3. A cruiseType of 0 means that no length is chosen.
constexpr Int typeCount = 3;
// What a row shows. stateOf picks exactly one of these for a base, and drawRow turns it into
// visible widgets.
enum class RowState { locked, toOpen, planeReady, attacked, patrolling, rewards, empty };

/// Patrols on several of the player's own bases with one request. The length chosen on a row goes into that base's
/// patrol plan at once, so it is there again the next time, until a reply replaces the plans.
class MilitaryBaseAKeyCruise final : public Screen {
    void controlRegister() override {
        onTap("Button_2", [this] { btnOk(); });
    }

    void noticeRegister() override { refreshOn({Notice::MILITARY_BASE_AKEY_CRUISE}); }

    // Returns a copy, and a default record for a code that is not in the map, so callers need no
    // check of their own.
    static BaseRecord recordOf(Int code) {
        const auto found = MilitaryBaseData.militaryBases.find(code);
        return found == MilitaryBaseData.militaryBases.end() ? BaseRecord{} : found->second;
    }
    static const PatrolPlan& planOf(Int code) { return MilitaryBaseController::patrolPlanOf(code); }
    static Int costOf(Int code, Int type) { return MilitaryBaseController::getBaseEntry(code).termsOf(type).energy; }

    // The tests run in order and the first match wins, so the order is part of the result: an open
    // base that is both cruising and holding rewards reads as patrolling. A closed base is settled
    // first and never reaches the later tests.
    static RowState stateOf(Int code) {
        const BaseRecord base = recordOf(code);
        const PatrolPlan& plan = planOf(code);
        if (!base.isOpen)
            return MilitaryBaseController::isBaseReached(code, MilitaryBaseData.highestInstanceCode) ? RowState::toOpen
                                                                                                     : RowState::locked;
        // A plane counts whether it stands in the record or just in the plan, so a plane picked
        // but not yet sent out already makes the row ready.
        if ((base.battlePlane != 0 || plan.battlePlane != 0) && !base.isCruising && !base.rewards)
            return RowState::planeReady;
        if (base.isAttacked) return RowState::attacked;
        if (base.isCruising) return RowState::patrolling;
        if (base.rewards) return RowState::rewards;
        return RowState::empty;
    }

    void refreshUI() override {
        const auto count = static_cast<int>(std::max<std::size_t>(MilitaryBaseData.militaryBases.size(), 0));
        // The list counts from 0 and base codes from 1, so the row at index 0 draws base 1. This
        // relies on the codes running without gaps.
        get<RecyclingView>("lsv_1").setItems(count, [this](Widget& cell, int index) { drawRow(cell, index + 1); });
        refreshSpyAll();
    }

    void drawRow(Widget& cell, Int code) {
        // Cells are reused as the list scrolls and redraws, so whatever the last state showed is
        // hidden before the new state shows its own parts.
        for (const auto* part : {"btn_add", "lbl_lock", "lbl_state", "pnl_plane", "btn_replace", "Image_39", "Panel_6",
                                 "lbl_waveCondition_0"})
            cell.widget(part).setVisible(false);
        const Int chosen = planOf(code).cruiseType;
        // With no length chosen the cost is written as 0 directly, since type 0 has no terms to
        // look up.
        cell.label("lbl_spy").setText(std::to_string(chosen == 0 ? 0 : costOf(code, chosen)));
        for (Int type = 1; type <= typeCount; ++type) {
            cell.widget(fmt::format("img_choose{}", type)).setVisible(chosen == type);
            onTap(cell.button(fmt::format("btn_choose{}", type)), Sound::baseButton, [this, code, type] {
                // The plan changes first; the full redraw then moves the mark on this row and
                // brings the total at the foot up to date.
                MilitaryBaseController::togglePatrolLength(code, type);
                refreshUI();
            });
        }
        cell.get<BitmapLabel>("fnt_basenumber").setText(std::to_string(code));
        const Row row = SQL::getMilitaryBase(code);
        cell.label("lbl_baseName").setText(row["name"].toText());
        Label& state = cell.label("lbl_state");
        state.setTextColor(Colors::white);
        // Holds the label by reference, so it may be used only while this cell is being drawn.
        const auto showState = [&state](Int text, Color color) {
            state.setText(L(text)).setTextColor(color);
            state.setVisible(true);
        };
        switch (stateOf(code)) {
        case RowState::locked:
            cell.label("lbl_lock").setText(L(60006, {F(SQL::getInstanceWave(row["instanceWaveCode"])["waveName"])}));
            cell.label("lbl_lock").setVisible(true);
            break;
        case RowState::toOpen: showState(110644, Colors::white); break;
        case RowState::planeReady:
            for (const auto* part : {"lbl_waveCondition_0", "btn_replace", "Panel_6"})
                cell.widget(part).setVisible(true);
            drawPlane(cell, code, true);
            break;
        case RowState::attacked:
            showState(110642, Colors::c_red);
            drawPlane(cell, code, true);
            break;
        case RowState::patrolling:
            showState(111365, Colors::lightgreen);
            drawPlane(cell, code, false);
            break;
        case RowState::rewards: showState(110643, Colors::lightyellow); break;
        case RowState::empty:
            for (const auto* part : {"lbl_waveCondition_0", "btn_add", "Panel_6", "Image_39"})
                cell.widget(part).setVisible(true);
            drawPlane(cell, code, true);
            break;
        }
        for (const auto* control : {"btn_add", "btn_replace"})
            onTap(cell.widget(control), Sound::baseButton, [this, code] { choosePlane(code); });
    }

    // Draws the plane of the plan, not that of the record; with id 0 the card stays empty. Old
    // children go first, because a reused cell still carries the card of another base.
    void drawPlane(Widget& cell, Int code, bool touchable) {
        Widget& panel = cell.widget("pnl_plane");
        panel.setVisible(true);
        Widget& card = cell.widget("pnl_card");
        card.removeAllChildren();
        if (const Int id = planOf(code).battlePlane; id != 0) {
            PlaneCell::in(card, PlaneCell::TYPE_4).show(PlaneController::getPlaneInfoById(id));
        }
        if (touchable)
            onTap(panel, Sound::baseButton, [this, code] { choosePlane(code); });
        else
            onTap(panel, Sound::none, [] {});
    }

    // Passes the plane now in the plan along with the base, so the opened screen knows the current
    // choice; 0 stands for none.
    void choosePlane(Int code) {
        open("PlaneCross",
             {.param = {{"baseId", code}, {"type", "MilitaryBase"}, {"battlePlane", planOf(code).battlePlane}}});
    }

    /// Counts the lengths chosen on bases that are neither patrolling nor holding rewards, planes or not.
    void refreshSpyAll() {
        Int total = 0;
        for (const auto& [code, plan] : MilitaryBaseData.militaryBasesPatrol) {
            const BaseRecord base = recordOf(code);
            if (plan.cruiseType != 0 && !base.isCruising && !base.rewards) total += costOf(code, plan.cruiseType);
        }
        label("lbl_spy_all").setText(std::to_string(total));
    }

    // Sums up fewer bases than the label does: a base also needs a plane and must not be under
    // attack. If two bases have lengths costing 10 and 20 and the second has no plane, the label
    // reads 30 but 10 is needed here.
    void btnOk() {
        Value plans = Value::map();
        Int needed = 0;
        for (const auto& [code, plan] : MilitaryBaseData.militaryBasesPatrol) {
            const BaseRecord base = recordOf(code);
            if (base.isCruising || base.isAttacked || plan.battlePlane == 0 || plan.cruiseType == 0 || base.rewards)
                continue;
            plans.set(std::to_string(code), {{"battlePlane", plan.battlePlane}, {"cruiseType", plan.cruiseType}});
            needed += costOf(code, plan.cruiseType);
        }
        // Comes before the check for an empty plan. With nothing to send, needed is 0, so a player
        // with no energy left still gets the message rather than the purchase screen.
        if (PlayerData.energy < needed) return void(open("BuySpy"));
        if (plans.empty()) return void(Message::show(L(111466)));
        send("MilitaryBase_AKeyCruise", {{"mapCodeAndType", plans}}, [this] {
            // The hub listens for this notice and fetches its bases again with the fly-over;
            // refresh then brings this popup's own rows up to date.
            Global::UIPushNotice(Notice::MILITARY_BASE_PATROL);
            refresh();
        });
    }
};

const ScreenEntry<MilitaryBaseAKeyCruise> entry{"MilitaryBaseAKeyCruise",
                                                {.layout = "MilitaryBasePatrol", .popup = true}};

} // namespace
} // namespace sortie
