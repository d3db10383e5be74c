/*
 * Runs the popup for a single base, whose id arrives as the screen's parameter. The drawing
 * methods read _baseInfo, a copy of the controller's record, and refreshState renews that copy and
 * redraws. A closed base shows its garrison and opening award; an open one is idle, on patrol or
 * holding rewards, and btnInspectOrGain picks its action by the same state. A patrol runs from
 * startPatrol through the one-second timer to a fetch of the bases after its end, which brings the
 * rewards in.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/controller/PlaneController.h"
#include "app/data/ErrorCodes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/MilitaryBase/MilitaryBaseMain.h"
#include "app/view/MilitaryBase/MilitaryBaseMap.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Time.h"

#include <cmath>
#include <utility>

namespace sortie {
namespace {

// Types run from 1 to 3 and are part of the widget names, btnInspectTime1 to btnInspectTime3 and
// img_choose1 to img_choose3, so the count must agree with the layout.
constexpr Int defaultType = 2, typeCount = 3;
constexpr double pulseScale = 1.3, pulseSeconds = 1;
constexpr std::size_t cellsInView = 5;
constexpr float cellGap = 12;

/// The fragment count that a patrol of that length brings: "1", or "1~2".
std::string fragmentText(const PatrolTerms& terms) {
    if (terms.dropFragMin == terms.dropFragMax) return std::to_string(terms.dropFragMin);
    return fmt::format("{}~{}", terms.dropFragMin, terms.dropFragMax);
}

/// One of the player's own bases: opening it by beating the garrison, posting a plane, and sending it on patrol.
class MilitaryBase final : public Screen {
    void controlRegister() override {
        onTap("btn_plane_change", [this] { choosePlane(); });
        onTap("img_BattlePlane", [this] { choosePlane(); });
        // One handler serves all three buttons, because the action depends on the base's state and
        // not on which button is showing.
        for (const auto* control : {"btn_Inspect_Or_PK", "btn_Gain", "btn_Inspecting"})
            onTap(control, [this] { btnInspectOrGain(); });
        for (Int type = 1; type <= typeCount; ++type) {
            Button& duration = button(fmt::format("btnInspectTime{}", type));
            // The press lights the highlight unless that length is already chosen. Any later phase
            // puts it out, and just began_end and began_canceled go on to choose the length.
            Global::UIEventRegisterSpecial(Global::PressEvent::began, duration, [this, type](Global::PressEvent phase) {
                Widget& highlight = widget(fmt::format("img_choose{}", type));
                if (phase == Global::PressEvent::began) return void(highlight.setVisible(type != _type));
                highlight.setVisible(false);
                if (phase != Global::PressEvent::began_end && phase != Global::PressEvent::began_canceled) return;
                Music::playEffect(Sound::baseButton);
                chooseType(type);
            });
        }
    }

    void noticeRegister() override {
        on(UIEvent::MILITARY_BASE_PLANE_BATTLE, [this] {
            Message::show(L(60019));
            refreshState();
        });
        for (const std::string_view notice :
             {UIEvent::GET_MILITARY_BASE_REWARDS_FINISH, UIEvent::EVENT_MILITARY_BASE_ITEM_DATA_CHANGE,
              Notice::MILITARY_GET_AWARD_SUCCESS})
            on(notice, [this] { refreshState(); });
    }

    void initText() override {
        label("lbl_inspect").setText(L(110634));
        label("lbl_costTitle").setText(L(110635));
        label("lbl_start").setText(L(60001));
    }

    void addGuide() override { addStepUI("Btn_fight", "btn_Gain"); }

    void onEnter() override {
        _baseInfo = MilitaryBaseController::getBaseEntry(_param.toInt());
        Widget& slot = widget("img_BattlePlane");
        // One beat takes two seconds: one to grow to 1.3 and one to shrink back.
        slot.run(forever(sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1))));
        _type = defaultType;
        refreshUI();
    }

    void onExit() override { stopEverySecond(); }

    // A refresh draws the base as the server holds it: a patrol start whose answer was lost may have gone through.
    void refreshData() override {
        // The answer may arrive after the popup has closed, so the redraw is wrapped in
        // whileAlive.
        MilitaryBaseMain::onEnter(whileAlive([this] { refreshState(); }));
    }

    /// Takes the base's state afresh, keeping what the table says.
    void refreshState() {
        // The assignment goes through the BaseRecord part of BaseEntry, so fields that BaseEntry
        // adds to it stay as onEnter read them. The id must be that of the same base, or the two
        // halves would no longer match.
        static_cast<BaseRecord&>(_baseInfo) = MilitaryBaseController::getBaseEntry(_baseInfo.id);
        refreshUI();
    }

    // All three conditions count: a base whose cruiseEndTime is still set is not idle even with
    // isCruising down and no rewards, so no new patrol can start from it.
    bool isIdle() const { return !_baseInfo.isCruising && _baseInfo.cruiseEndTime == 0 && !_baseInfo.rewards; }

    // ---- Drawing

    void refreshUI() override {
        widget("lbl_cost").setVisible(false);
        widget("lbl_costTitle").setVisible(false);
        label("lbl_baseName").setText(_baseInfo.name);
        get<BitmapLabel>("fnt_basenumber").setText(std::to_string(_baseInfo.id));
        // Undoes the zero opacity that an earlier drawing may have left, since the same widgets
        // serve all states.
        widget("img_BattlePlane").setOpacity(255);
        widget("btn_plane_change").setVisible(false);
        // Forgotten before the list is filled again, so that chooseType cannot write to a cell of
        // the previous drawing.
        _fragmentCell = nullptr;
        if (_baseInfo.isOpen)
            drawOpenRewards();
        else
            drawRewards(L(60014), _baseInfo.openAward, true, std::nullopt, _baseInfo.openAward.size());
        // The order matters: drawCommon sets defaults that the state drawing then overrides, such
        // as btn_Gain, shown here and hidden again for an idle base. The rewards come earlier
        // still, because drawOpenRewards sets _hasBattlePlane, which drawOpenState reads.
        drawCommon();
        if (_baseInfo.isOpen)
            drawOpenState();
        else
            drawClosed();
    }

    /// The list is as wide as `sized` cells, up to five; more scroll.
    void drawRewards(const std::string& caption, const std::vector<Goods>& goods, bool withCounts,
                     std::optional<Goods> first, std::size_t sized) {
        label("lbl_listTitle").setText(caption);
        std::vector<Goods> shownGoods;
        if (first) shownGoods.push_back(*first);
        shownGoods.insert(shownGoods.end(), goods.begin(), goods.end());
        Widget& list = widget("lsv_list");
        const std::vector<ItemCell*> cells = showRewards(list, shownGoods);
        for (std::size_t index = 0; index < cells.size(); ++index) {
            // The leading cell shows the fragment range of the chosen length, or no count when it
            // holds the unknown-item placeholder. The other cells keep their counts only if
            // withCounts is set.
            const bool isFirst = first && index == 0;
            if (isFirst && _hasFragment) {
                _fragmentCell = cells[index];
                _fragmentCell->setCount(fragmentText(_baseInfo.termsOf(_type)));
            } else if (isFirst || !withCounts) {
                cells[index]->setCount("");
            }
        }
        // At least one cell and at most five: 0 is taken as 1, 3 gives three sides and two gaps
        // (24 units of gap), and 8 gives five sides and four gaps (48 units).
        const auto shown = static_cast<float>(std::clamp<std::size_t>(sized, 1, cellsInView));
        list.setWidth(shown * ItemCell::side + (shown - 1) * cellGap);
    }

    void drawOpenRewards() {
        _hasBattlePlane = _baseInfo.battlePlane != 0;
        _hasFragment = false;
        // The leading cell has three cases: the placeholder while no plane is posted, the plane's
        // fragment once one is, and no such cell if the plane has no fragment row.
        std::optional<Goods> first = Goods{CNSM_CODE::PFUNKNOWN, TOOL_TYPE::COST, 0};
        Int planeCode = 0;
        if (_hasBattlePlane) {
            planeCode = PlaneController::getPlaneInfoById(_baseInfo.battlePlane).code;
            const Int fragment = SQL::getPlane(planeCode)["fragment"].toInt();
            _hasFragment = bool(SQL::getPlaneFragment(fragment));
            first = _hasFragment ? std::optional(Goods{fragment, TOOL_TYPE::ZJSP, 0}) : std::nullopt;
            // Made transparent and not invisible: drawOpenState still enables the slot on an idle
            // base, and its tap calls choosePlane.
            widget("img_BattlePlane").setOpacity(0);
        } else {
            image("img_BattlePlane").setPicture(Asset::BT_ADD);
        }
        showBasePlane(widget("pnl_middle"), planeCode);
        drawRewards(L(60015), _baseInfo.dropGoods, false, first, _baseInfo.dropGoods.size() + 1);
    }

    void drawCommon() {
        // Enables again what showPatrolling or the rewards state turned off in an earlier drawing.
        widget("pnlInspectInfo").setEnabled(true);
        widget("btn_Inspecting").setEnabled(true);
        widget("btn_Gain").setVisible(true);
        for (Int type = 1; type <= typeCount; ++type) {
            Button& duration = button(fmt::format("btnInspectTime{}", type));
            // The chosen length is the disabled button, so it cannot be picked twice.
            duration.setEnabled(type != _type).setVisible(true);
            // lastTime is in seconds and the label in hours: 7200 reads as 2.
            duration.setText(L(60005, {_baseInfo.termsOf(type).lastTime / 3600}));
        }
        setDurationsShown(true);
        widget("btn_Inspecting").setVisible(false);
    }

    /// Once a patrol has left, its length is no longer chosen: the caption goes with the buttons.
    void setDurationsShown(bool shown) {
        for (Int type = 1; type <= typeCount; ++type) button(fmt::format("btnInspectTime{}", type)).setVisible(shown);
        widget("pnl_durations").setVisible(shown);
        widget("lbl_inspect").setVisible(shown);
    }

    void showPatrolling() {
        widget("btn_Inspect_Or_PK").setVisible(false);
        widget("btn_Gain").setVisible(false);
        widget("btn_Inspecting").setEnabled(false);
        widget("btn_Inspecting").setVisible(true);
        widget("img_BattlePlane").setEnabled(false);
        widget("pnlInspectInfo").setEnabled(false);
        setDurationsShown(false);
    }

    void drawOpenState() {
        widget("pnlInspectInfo").setVisible(true);
        widget("lbl_cost").setVisible(true);
        widget("lbl_costTitle").setVisible(true);
        // A patrol takes precedence over rewards: a base with both is drawn as patrolling, and
        // btnInspectOrGain likewise opens no award while isCruising is set.
        if (isIdle()) {
            widget("btn_Inspecting").setVisible(false);
            widget("btn_Gain").setVisible(false);
            widget("btn_Inspect_Or_PK").setVisible(true);
            label("lbl_cost").setText(std::to_string(_baseInfo.termsOf(_type).energy));
            widget("img_BattlePlane").setEnabled(true);
            // An empty slot is tapped itself; only a posted plane has something to change.
            widget("btn_plane_change").setVisible(_hasBattlePlane);
        } else if (_baseInfo.isCruising) {
            showPatrolling();
            // The timer is started before the direct call, because MilitaryBaseTimer may find the
            // patrol over and stop it at once; the other way round it would keep ticking. The
            // direct call fills the bar and the time without waiting for a tick.
            everySecond([this] { MilitaryBaseTimer(); });
            MilitaryBaseTimer();
        } else if (_baseInfo.rewards) {
            widget("btn_Inspect_Or_PK").setVisible(false);
            widget("btn_Inspecting").setVisible(false);
            widget("btn_Gain").setVisible(true);
            widget("pnlInspectInfo").setEnabled(false);
            widget("img_BattlePlane").setEnabled(false);
            setDurationsShown(false);
        }
    }

    void drawClosed() {
        widget("btn_Inspecting").setVisible(false);
        // On a closed base this button starts the fight: btnInspectOrGain sends the tap to
        // fightGarrison while isOpen is false.
        button("btn_Gain").setText(L(60004));
        button("btn_Gain").setVisible(true);
        widget("btn_Inspect_Or_PK").setVisible(false);
        widget("img_BattlePlane").setEnabled(false).setOpacity(0);
        // The first monster of the garrison stands for the base, and its puppet column gives the
        // plane to draw.
        const Int monster = _baseInfo.monsters.empty() ? 0 : _baseInfo.monsters.front();
        showBasePlane(widget("pnl_middle"), SQL::getMonster(monster)["puppet"].toInt());
        widget("pnlInspectInfo").setVisible(false);
    }

    // ---- Actions

    void chooseType(Int type) {
        // Changes just what depends on the length, without a full redraw: the buttons, the energy
        // cost and the fragment count, if a fragment cell is showing.
        _type = type;
        for (Int other = 1; other <= typeCount; ++other)
            button(fmt::format("btnInspectTime{}", other)).setEnabled(other != type);
        label("lbl_cost").setText(std::to_string(_baseInfo.termsOf(type).energy)).setVisible(true);
        widget("lbl_costTitle").setVisible(true);
        if (_fragmentCell) _fragmentCell->setCount(fragmentText(_baseInfo.termsOf(type)));
    }

    void choosePlane() {
        // The plane can be changed only on an open, idle base, whichever of the two controls was
        // tapped.
        if (!_baseInfo.isOpen || !isIdle()) return;
        open("PlaneCross",
             {.param = {{"baseId", _baseInfo.id}, {"type", "MilitaryBase"}, {"battlePlane", _baseInfo.battlePlane}}});
    }

    void btnInspectOrGain() {
        if (!_baseInfo.isOpen) return fightGarrison();
        GuideManager::count(true);
        if (isIdle()) return startPatrol();
        if (_baseInfo.rewards && !_baseInfo.isCruising) {
            // Hidden before the award popup opens, so that a second tap cannot open another; the
            // next refreshState decides whether it shows again.
            widget("btn_Gain").setVisible(false);
            const Value entry{{"id", _baseInfo.id}};
            open("MilitaryBaseAward", {.param = {{"status", entry}}, .extparam = entry});
        }
    }

    void startPatrol() {
        if (!_hasBattlePlane) return void(Message::show(L(60009)));
        // Energy equal to the cost is enough: a cost of 20 passes with 20 left, while 19 opens
        // BuySpy and sends nothing.
        if (_baseInfo.termsOf(_type).energy > PlayerData.energy) return void(open("BuySpy"));
        send(
            "MilitaryBase_InspectBegin", {{"code", _baseInfo.id}, {"type", _type}},
            [this] {
                showPatrolling();
                // Set on the screen's own copy at once, so that isIdle turns false and another tap
                // cannot send a second start before the record is renewed.
                _baseInfo.isCruising = true;
                Message::show(L(60031));
            },
            [this](const Value& refusal) {
                // Refused because the base is no longer as drawn (a patrol started on another phone, say): it shows
                // what the server holds once the bases have come in again.
                const Int code = refusal["feedback"].toInt();
                // These codes count downwards: FIRST is the upper bound of the range and LAST the
                // lower, both included. Other refusals leave the drawing as it is.
                if (code <= ErrorCode::MILITARY_BASE_STALE_FIRST && code >= ErrorCode::MILITARY_BASE_STALE_LAST)
                    MilitaryBaseMain::onEnter(whileAlive([this] { refreshState(); }));
            });
    }

    void fightGarrison() {
        // Bases open in order, so base 4 needs base 3. Base 1 has none before it, and the short
        // circuit keeps base 0 from being looked up.
        const bool previousOpen = _baseInfo.id == 1 || MilitaryBaseController::getBaseEntry(_baseInfo.id - 1).isOpen;
        if (!previousOpen)
            return void(Message::show(L(60013, {SQL::getMilitaryBase(_baseInfo.id - 1)["name"].toText()})));
        if (PlaneController::getPlaneInTeamNum() == 0) return void(Message::show(L(60012)));
        BattleManager.enterMilitaryBaseNPC({{"code", _baseInfo.id}});
    }

    void MilitaryBaseTimer() {
        // Read from the controller at each tick and not from _baseInfo, so a changed end time
        // counts without a redraw. With no end time there is nothing to show, and the timer goes
        // on waiting.
        const BaseRecord record = MilitaryBaseController::getBaseEntry(_baseInfo.id);
        if (record.cruiseEndTime <= 0) return;
        const double left =
            std::max(0.0, static_cast<double>(record.cruiseEndTime - PlayerData.KAV_SERVER_TIME) / 1000);
        // Both values are in seconds and the bar runs down: an end 90500 ms away leaves 90.5,
        // which reads as 90 seconds and, for a length of 3600, fills about 2.5 percent. A length
        // of 0 gives an empty bar instead of a division by zero.
        const double length = static_cast<double>(_baseInfo.termsOf(record.cruiseType).lastTime);
        get<ProgressBar>("bar_inspect").setPercent(length > 0 ? left / length * 100 : 0);
        label("lbl_time").setText(ExWord::timeConvert2(std::floor(left)) + " " + L(60023));
        // The last second reads nought. The clock here can run up to a second ahead of the server's (a reply sets it
        // between two ticks), so the server is asked a second after the end, when the patrol has surely ended there.
        if (record.cruiseEndTime - PlayerData.KAV_SERVER_TIME > -Time::msPerSecond) return;
        // Reached once the end lies 1000 ms or more in the past; at 400 ms the timer still ticks
        // and reads nought. If the fetch below still finds a patrol, the redraw starts the timer
        // again and it comes back here. The exchange then returns the same end instead of the
        // initial 0, and the method leaves without another fetch.
        stopEverySecond();
        // Once for each end: a server that still says the patrol runs is not asked again and again.
        if (std::exchange(_askedAtEnd, record.cruiseEndTime) == record.cruiseEndTime) return;
        // The patrol's rewards come with the hub's fetch: the base shows them as they land.
        MilitaryBaseMain::onEnter(whileAlive([this] { refreshState(); }));
    }

    // The screen's own copy, so it can lag behind the controller until refreshState runs.
    BaseEntry _baseInfo;
    Int _type = defaultType;
    // Set by drawOpenRewards for an open base; startPatrol relies on the first to refuse a patrol
    // without a plane.
    bool _hasBattlePlane = false, _hasFragment = false;
    /// The first reward cell while it shows the posted plane's fragments, whose count follows the length chosen.
    ItemCell* _fragmentCell = nullptr;
    /// The patrol end whose passing has had the hub fetch the bases.
    Int _askedAtEnd = 0;
};

const ScreenEntry<MilitaryBase> entry{"MilitaryBase", {.layout = "MilitaryBase_0", .popup = true}};

} // namespace
} // namespace sortie
