/*
 * Runs the popup in which a visitor sends a plane on a cruise from another player's tarmac, and in
 * which the rewards are collected afterwards. The tarmac's state arrives as the screen parameter
 * and is replaced from server replies, while the extra parameter holds the tarmac owner's uid and
 * so decides which controls appear. A plane picked in PlaneCross comes back as a notice that
 * redraws the picture and the rewards. During a cruise a one-second timer drives the countdown and
 * reveals the collect button at its end.
 */
#include "app/controller/PlaneController.h"
#include "app/data/MilitaryBaseData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/MilitaryBase/MilitaryBaseMap.h"
#include "app/view/common/ItemCell.h"

#include <cmath>

namespace sortie {
namespace {

constexpr Int tarmacRow = 1;
constexpr std::size_t cellsInView = 5;

/// One player's tarmac: a friend places a plane there for a cruise, and both the plane's owner and the tarmac's
/// collect once it is over.
class MilitaryBaseTarmac final : public Screen {
    void controlRegister() override {
        onTap("img_BattlePlane", Sound::windowOpen, [this] { choosePlane(); });
        onTap("btn_plane_change", [this] { choosePlane(); });
        onTap("btn_Inspect_Or_PK", [this] { btnCruiseBegin(); });
        onTap("btn_Gain", [this] { btnGetReward(); });
    }

    void noticeRegister() override {
        // The pick stays local to this screen until btnCruiseBegin sends it, so _tarmac is left as
        // it was.
        on(Notice::MILITARY_BASE_TARMAC_PLANE_CHOSEN, [this](const Value& payload) {
            _chosenPlane = payload["planeId"].toInt();
            drawPlane();
            drawRewards();
        });
    }

    void onEnter() override {
        _row = SQL::getMilitaryBaseTarmac(tarmacRow);
        for (const auto* unused : {"pnl_inspectTime1", "pnl_inspectTime3", "fnt_basenumber", "img_basenumber"})
            widget(unused).setVisible(false);
        Button& duration = button("btnInspectTime2");
        // lastTime is in seconds, so 7200 is shown as 2. The button serves as a plain label here,
        // hence disabled and dimmed.
        duration.setText(L(60005, {_row["lastTime"].toInt() / 3600})).setEnabled(false);
        duration.setBright(false);
        label("lbl_inspect").setText(L(110634));
        label("lbl_costTitle").setText(L(110635));
        label("lbl_start").setText(L(60001));
        label("lbl_cost").setText(_row["energy"].toText());
        label("lbl_baseName").setText(L(111083));
        image("img_BattlePlane").setPicture(Asset::BT_ADD);
        _tarmac = Tarmac::from(_param);
        _chosenPlane = 0;
        // Starts from the plane already on the tarmac; drawPlane replaces the code once
        // _chosenPlane is set. Both fields must be ready before refreshUI draws.
        _planeCode = _tarmac.planeCode;
        refreshUI();
    }

    void onExit() override { stopEverySecond(); }

    bool isTarmacOwner() const { return _extparam.toText() == PlayerData.uid; }
    // False for the tarmac's owner whatever fid holds, so the two roles never overlap.
    bool isPlaneOwner() const { return !isTarmacOwner() && _tarmac.fid == PlayerData.uid; }
    // Both times are in milliseconds, and an end equal to the server time already counts as over.
    bool hasEnded() const { return _tarmac.isCruising && _tarmac.cruiseEndTime <= PlayerData.KAV_SERVER_TIME; }

    void refreshUI() override {
        const bool cruising = _tarmac.isCruising;
        button("btnInspectTime2").setVisible(!cruising);
        widget("pnl_durations").setVisible(!cruising);
        widget("lbl_inspect").setVisible(!cruising);
        widget("btn_plane_change").setVisible(!cruising && !isTarmacOwner());
        widget("btn_Inspecting").setVisible(cruising);
        widget("pnlInspectInfo").setVisible(!isTarmacOwner());
        widget("btn_Inspect_Or_PK").setVisible(!cruising && !isTarmacOwner());
        widget("btn_Gain").setVisible(hasEnded() && (isTarmacOwner() || isPlaneOwner()));
        stopEverySecond();
        if (cruising) {
            // The timer is started before the first tick because tick stops it when the cruise is
            // already over; in the other order it would keep running. The direct call also fills
            // the bar without waiting a second.
            everySecond([this] { tick(); });
            tick();
        }
        drawPlane();
        drawRewards();
    }

    void drawPlane() {
        if (_chosenPlane != 0) _planeCode = PlaneController::getPlaneInfoById(_chosenPlane).code;
        showBasePlane(widget("pnl_middle"), _planeCode);
        widget("img_BattlePlane").setVisible(_planeCode == 0 && !isTarmacOwner());
    }

    void drawRewards() {
        label("lbl_listTitle").setText(L(60015));
        Widget& list = widget("lsv_list");
        list.removeAllChildren();
        std::vector<std::pair<Goods, std::optional<std::string>>> cells;
        if (isTarmacOwner()) {
            for (const Goods& goods : Goods::parseList(_row["tarmacDropsShow"]))
                cells.emplace_back(goods, std::nullopt);
        } else {
            // A visitor sees the plane's fragment first. With no plane yet, or one whose row names
            // no fragment, the PFUNKNOWN entry stands in for it.
            const Int fragment = SQL::getPlane(_planeCode)["fragment"].toInt();
            cells.emplace_back(_planeCode != 0 && fragment != 0 ? Goods{fragment, TOOL_TYPE::ZJSP, 0}
                                                                : Goods{CNSM_CODE::PFUNKNOWN, TOOL_TYPE::COST, 0},
                               "");
            cells.emplace_back(Goods{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, 0}, "");
        }
        std::vector<Goods> goods;
        for (const auto& cell : cells) goods.push_back(cell.first);
        const std::vector<ItemCell*> shown = showRewards(list, goods);
        // Cells and entries are paired by index, so this relies on showRewards returning cells in
        // the order of the goods. The tarmac owner's entries carry no override and keep their
        // counts.
        for (std::size_t index = 0; index < shown.size(); ++index)
            if (cells[index].second) shown[index]->setCount(cells[index].second);
        // Fits the list to its cells with gaps of 12, up to five in view: two cells take two sides
        // plus 12, eight take five sides plus 48.
        const auto inView = static_cast<float>(std::min(cells.size(), cellsInView));
        list.setWidth(inView * ItemCell::side + (inView - 1) * 12);
    }

    void tick() {
        // Rounds up to whole seconds, so 1 ms left still counts as 1 and zero is reached just when
        // hasEnded turns true. An end in the past is held at 0.
        const double left =
            std::max(0.0, std::ceil(static_cast<double>(_tarmac.cruiseEndTime - PlayerData.KAV_SERVER_TIME) / 1000));
        const double length = _row["lastTime"].toDouble();
        // With a lastTime of 7200 and 1800 seconds left the bar stands at 25. A length of zero
        // gives an empty bar instead of a division by zero.
        get<ProgressBar>("bar_inspect").setPercent(length > 0 ? left / length * 100 : 0);
        label("lbl_time").setText(ExWord::timeConvert2(left) + " " + L(60023));
        if (left > 0) return;
        stopEverySecond();
        widget("btn_Gain").setVisible(isTarmacOwner() || isPlaneOwner());
    }

    void choosePlane() {
        if (_tarmac.isCruising || isTarmacOwner()) return;
        open("PlaneCross", {.param = {{"type", "MilitaryBaseTarmac"}}});
    }

    void btnCruiseBegin() {
        // Energy is tested before the plane, so a visitor lacking both is led to BuySpy first.
        if (_row["energy"].toInt() > PlayerData.energy) return void(open("BuySpy"));
        if (_chosenPlane == 0) return void(Message::show(L(60009)));
        send("MilitaryBase_TarmacCruiseBegin", {{"fid", _extparam.toText()}, {"planeId", _chosenPlane}},
             [this](const Value& reply) {
                 _tarmac = Tarmac::from(reply["militaryBaseTarmac"]);
                 close();
             });
    }

    void btnGetReward() {
        if (!isTarmacOwner() && !isPlaneOwner()) return void(Message::show(L(111085)));
        if (!hasEnded()) return;
        send("MilitaryBase_TarmacGetReward", {{"fid", _extparam.toText()}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            _tarmac = Tarmac::from(reply["militaryBaseTarmac"]);
            // Forgets the earlier pick, as drawPlane would otherwise put it over the plane code
            // taken from the reply.
            _chosenPlane = 0;
            _planeCode = _tarmac.planeCode;
            refreshUI();
        });
    }

    Row _row;
    Tarmac _tarmac;
    Int _chosenPlane = 0;
    Int _planeCode = 0;
};

const ScreenEntry<MilitaryBaseTarmac> entry{"MilitaryBaseTarmac", {.layout = "MilitaryBase_0", .popup = true}};

} // namespace
} // namespace sortie
