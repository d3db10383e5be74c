/*
 * Runs the tower screen from the floor the player stands on, or the floor a running sweep has
 * reached. Notices and server replies lead to reload, which sets up the sweep's show and then
 * refreshes: refreshData picks the floor and its page of rows, and refreshUI picks one of two maps
 * and draws the cells. Taps read the same floor and page, so what can be tapped follows what was
 * last drawn. A won floor instead plays a trail between nodes before the redraw.
 */
#include "app/controller/OilfieldRules.h"
#include "app/controller/RobController.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/Store/ShopsLead.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

namespace sortie {
namespace {

using OilfieldRules::FLOORS_PER_PAGE;

constexpr Int helpRow = 10;
constexpr int mapCount = 2;
// Two lines for each of the three pairs, so trailOf needs a case for each pair number from 0 to 2.
constexpr int trailLines = 6;
/// A line of the trail is its picture drawn long and thin.
constexpr float lineStretch = 100, lineThickness = 0.7f;
/// Beyond this the trail of a cleared floor is left out.
constexpr Int floorsWithTrail = 100;
constexpr double tipFade = 1.25;

/// The oilfield tower: the page of five floors that holds the floor to fight (or the sweep's floor while one runs), the
/// day's resets, the idle sweep, and the ways to the formation, tactics, store and ranking.
class OilfieldNew final : public Screen {
    void controlRegister() override {
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
        onTap("btn_tactics", Sound::windowOpen, PlaneMain::btnTactic);
        onTap("btn_store", Sound::windowOpen, [] { ShopsLead::btnEquipShop(); });
        onTap("btn_rank", Sound::windowOpen, [this] { btnRank(); });
        onTap("btn_guajiStart", Sound::baseButton, [this] { btnGuajiStart(); });
        onTap("btn_revert", Sound::baseButton, [this] { btnRevert(); });
        onTap("btn_guajiInfo", Sound::windowOpen, [this] { btnGuajiInfo(); });
        bindHelp("btn_help", Sound::windowOpen, L(10003), helpRow);
    }

    void noticeRegister() override {
        for (const std::string_view notice :
             {Notice::OILFIELD_FIGHTEND, Notice::OILFIELD_SWEEP_SUCCESS, Notice::VIP_LV_UP})
            on(notice, [this] { reload(); });
        // A win goes to the trail and not to reload, since the trail must start on the map still
        // showing the cleared floor.
        on(Notice::OILFIELD_SUCCESS, [this] { playPassAnimation(); });
    }

    // The order matters: addGuide points at a cell of the map in _mapIndex, which is settled only
    // once reload has drawn the page.
    void onEnter() override {
        refreshBgMap();
        reload();
        addGuide();
    }

    void onExit() override { Global::UIPushNotice(Notice::SCIENCE_DROPGUIDE_REFRESH); }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void addGuide() override { addStepUI("Btn_chapter1", cellOf(1)); }

    void checkUIHint() override {
        RedPoint::hint(button("btn_revert"), RobController::checkOilFieldResetHint());
        RedPoint::hint(button("btn_guajiStart"), RobController::checkOilFieldGuajiGoHint());
    }

    // ---- The maps

    Widget& map(int index) { return widget(fmt::format("pnl_map{}", index)); }
    Widget& nodeOf(int index, int node) { return map(index).widget(fmt::format("img_point{}", node)); }
    // Follows _mapIndex, so a cell fetched before refreshUI may belong to the map that is about to
    // be hidden.
    Widget& cellOf(int node) { return nodeOf(_mapIndex, node).widget("pnl_cell"); }
    // Panels 1 to FLOORS_PER_PAGE go with the nodes of the same number; the one after them stands
    // for the way up to the next page.
    Widget& decoration(int index, int panel) { return map(index).widget(fmt::format("pnl_{}", panel)); }

    /// The cells stand on the maps' node markers already; each is wired to the floor it shows at the moment.
    void refreshBgMap() {
        for (int index = 1; index <= mapCount; ++index) {
            for (int node = 1; node <= FLOORS_PER_PAGE; ++node) {
                // Only the node number is captured, and btnStage looks the floor up at the tap.
                // That lets both maps be wired once, whatever page they show later. There is no
                // sound here because btnStage picks it by the outcome.
                onTap(nodeOf(index, node).widget("pnl_cell"), Sound::none, [this, node] { btnStage(node); });
                nodeOf(index, node).setLocalOrder(1);
            }
        }
    }

    // ---- Drawing

    /// The tower's own refreshes (its entry, a fight, a sweep, a reset, a VIP level) show a sweep from its start, with
    /// its popup. Any other redraw, such as the day's, leaves a running sweep's show and a closed popup as they are.
    void reload() {
        // A start time of zero means that no sweep is there; refreshData uses the same test.
        const bool hasSweep = OilfieldData.towerGuajiStartTime != 0;
        // Done before refresh, so that refreshData finds the panel's visibility already right and
        // does not start the show a second time.
        showSweep(hasSweep);
        refresh();
        if (!hasSweep) return;
        button("btn_guajiInfo").setVisible(false);
        // Several notices can call reload during one sweep, so a popup already open is not opened
        // again.
        if (!Dialogs::find("OilfieldGuaji")) open("OilfieldGuaji");
    }

    void showSweep(bool hasSweep) {
        Widget& sweep = widget("pnl_guaji");
        sweep.setVisible(hasSweep);
        // Old actions are stopped even when the sweep is gone, else the tip would go on blinking
        // unseen and a later show would add a second blink.
        sweep.stopAllActions();
        label("lbl_guajiTip").stopAllActions();
        if (!hasSweep) return;
        playTimeline({.to = 20, .onLastFrame = whileAlive([this] { playTimeline({.from = 21, .loop = true}); })});
        label("lbl_guajiTip").run(forever(sequence(fadeOut(tipFade), fadeIn(tipFade))));
    }

    void refreshData() override {
        const bool hasSweep = OilfieldData.towerGuajiStartTime != 0;
        // The panel's visibility serves as the record of the last state shown; the show restarts
        // only when a sweep has appeared or gone since.
        if (hasSweep != widget("pnl_guaji").visible()) showSweep(hasSweep);
        _curFloor = hasSweep ? RobController::calcTowerGuajiCurFloor() : OilfieldData.currentFloor;
        _curTollgateList = OilfieldRules::getCurTollgateList(_curFloor);
    }

    void refreshUI() override {
        // The row count doubles as the number of the last floor, which relies on floor ids running
        // from 1 without gaps.
        _maxTopFloor = SQL::getOilField().count();
        _mapIndex = static_cast<int>(OilfieldRules::getMapIndex(_curFloor));
        for (int index = 1; index <= mapCount; ++index) map(index).setVisible(index == _mapIndex);
        // The way up starts grey on each redraw; playPassAnimation lights it when the page's last
        // floor is cleared.
        decoration(_mapIndex, FLOORS_PER_PAGE + 1).setGrey(true);

        // btnGuajiStart tests the same equality and answers with a message, so the two conditions
        // must change together.
        button("btn_guajiStart").setBright(_curFloor != OilfieldData.topFloor);
        label("lbl_resets")
            .setText(fmt::format("{}/{}", OilfieldRules::getResetsLeft(), OilfieldRules::getResetsPerDay()));
        // The stored top floor is one above the best floor cleared: 8 is shown as 7.
        label("lbl_best").setText(OilfieldData.topFloor - 1);
        label("lbl_guajiTip").setText(L(10019, {_curFloor}));

        const auto holds = [this](Int floor) {
            return std::ranges::any_of(_curTollgateList, [floor](const Row& row) { return row.id() == floor; });
        };
        // The first panel is hidden on the page with floor 1, which has nothing below it, and the
        // last panel on the page with the final floor, which has nothing above.
        decoration(_mapIndex, 1).setVisible(!holds(1));
        decoration(_mapIndex, FLOORS_PER_PAGE + 1).setVisible(!holds(_maxTopFloor));
        for (int node = 1; node <= FLOORS_PER_PAGE; ++node) drawCell(node);
        // The sweep popup stands over the screen when the replies come.
        checkUIHint();
    }

    void drawCell(int node) {
        Widget& cell = cellOf(node);
        // The page may hold fewer rows than the map has nodes; the spare cells are hidden before
        // the list is indexed.
        const bool exists = node <= std::ssize(_curTollgateList);
        cell.setVisible(exists);
        if (!exists) return;
        const Int floor = _curTollgateList[node - 1].id();
        // Once the whole tower is cleared the current floor lies past the last one. With 100
        // floors and a current floor of 101, lit is 100, which differs from 101, so floor 100 is
        // drawn as passed and not as current.
        const Int lit = std::min(_curFloor, _maxTopFloor);
        const bool isCurrent = floor == lit && floor == _curFloor;
        const bool isLocked = floor > _curFloor;

        cell.label("lbl_floor").setText(floor);
        cell.image("img_node").setPicture(fmt::format("ui/icon/Military{}.png", (node - 1) % FLOORS_PER_PAGE + 1));
        for (int light = 1; light <= 4; ++light) cell.widget(fmt::format("img_light{}", light)).setVisible(isCurrent);
        cell.widget("img_lock").setVisible(isLocked);
        cell.widget("lbl_pass").setVisible(!isCurrent && !isLocked);
        Widget& current = cell.widget("pnl_current");
        current.setVisible(isCurrent);
        // Stopped before the loop starts again, as every redraw passes here and the loops would
        // otherwise pile up.
        current.stopAllActions();
        if (isCurrent) current.run(Timeline::load("MapOilCell").play({.loop = true}));

        const Color color = isLocked ? Colors::grey : floor == _curFloor ? Colors::var_red : Colors::special;
        cell.label("lbl_floor").setColor(color);
        cell.image("img_wing").setColor(color);
        cell.image("img_node").setGrey(isLocked);
        decoration(_mapIndex, node).setGrey(isLocked);
    }

    // ---- The floors

    void btnStage(int node) {
        // Guards the index below, as the handlers are wired for all nodes, even those without a
        // floor on this page.
        if (node > std::ssize(_curTollgateList)) return;
        const Int floor = _curTollgateList[node - 1].id();
        if (floor != _curFloor) {
            Music::playEffect(Sound::baseButton);
            Message::show(L(110393));
            return;
        }
        Music::playEffect(Sound::windowOpen);
        GuideManager::count();
        open("OilfieldFight", {.param = floor});
    }

    // ---- Resets

    void btnRevert() {
        // On floor 1 there is nothing to reset. After that the order is free resets first, then a
        // paid one within the VIP limit, then the offer to recharge.
        if (_curFloor == 1) {
            Message::show(L(10028));
            return;
        }
        if (OilfieldData.freeResetTimes > 0) {
            confirm(L(10009), L(10026), [this] { reset(); });
            return;
        }
        const Int limit = SQL::getVip(PlayerData.vipLv)["buyTowerResetTimes"].toInt();
        const std::optional<Int> price = OilfieldRules::getResetPrice();
        // The price is optional, so it is tested here before it is dereferenced for the message.
        if (OilfieldData.buyTowerResetTimes < limit && price) {
            const Int next = OilfieldData.buyTowerResetTimes + 1;
            alert({.alertType = AlertType::TWO,
                   .alertTitle = L(10009),
                   .alertContent = L(10012, {*price, next, limit + 1}),
                   .yesCallback = [this] { send("OilField_BuyResetTimes", {}, [this] { reset(); }); }});
            return;
        }
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(10009),
               .alertContent = L(111147),
               .yesBtnTitle = L(3015),
               .yesCallback = [this] { open("Recharge"); }});
    }

    void reset() {
        // The data is redrawn first, then the notice tells other listeners that the number of
        // resets has changed.
        send("OilField_FightReset", {}, [this] {
            reload();
            Global::UIPushNotice(Notice::OILFIELD_TOWER_RESET_TIMES_CHANGE);
        });
    }

    // ---- The idle sweep

    void btnGuajiStart() {
        if (_curFloor == OilfieldData.topFloor) {
            Message::show(L(10027));
            return;
        }
        confirm(L(111201), L(111202), [this] { send("OilField_GuajiStart", {}, [this] { reload(); }); });
    }

    void btnGuajiInfo() {
        button("btn_guajiInfo").setVisible(false);
        open("OilfieldGuaji");
    }

    // ---- The ranking

    void btnRank() {
        send("OilField_Rank", {}, [this](const Value& reply) {
            // The reply is stored before the list opens, because that screen draws from the stored
            // ranking and sends no request itself.
            OilfieldRules::storeRank(reply);
            open("oilfield_playerlist");
        });
    }

    // ---- The climb

    /// The reply has moved the shown floor up already: the trail runs from the floor just cleared.
    void playPassAnimation() {
        const Int cleared = _curFloor - 1;
        // Nothing is cleared while floor 1 is shown, and floorsWithTrail itself is excluded:
        // clearing 99 still draws a trail, clearing 100 only redraws.
        if (cleared <= 0 || cleared >= floorsWithTrail) return refreshUI();
        // With five floors to a page, floor 7 gives (7 - 1) % 5 + 1 = 2, so its trail runs from
        // node 2 to node 3.
        const int node = static_cast<int>((cleared - 1) % FLOORS_PER_PAGE) + 1;
        if (cleared % FLOORS_PER_PAGE != 0) {
            runTrail(nodeOf(_mapIndex, node).position(), nodeOf(_mapIndex, node + 1).position());
            return refreshUI();
        }
        // The page's last floor has no next node on this map. The trail leaves over the top, and a
        // second one enters the next page from below after the redraw.
        decoration(_mapIndex, FLOORS_PER_PAGE + 1).setGrey(false);
        const Vec2 top = nodeOf(_mapIndex, FLOORS_PER_PAGE).position();
        runTrail(top, top + Vec2{-10, 150});
        // The wait matches the first pair's whole run in trailOf: 0.4 + 0.2 + 0.2 + 0.1 + 0.1 = 1
        // second. Redrawing sooner could hide the map in mid-trail.
        after(1, [this] {
            refreshUI();
            // Read after refreshUI, so that the node belongs to the map now on show.
            const Vec2 first = nodeOf(_mapIndex, 1).position();
            runTrail({first.x, 0}, first);
        });
    }

    /// Three pairs of lines that rise from the start towards the target, each pair fainter and later than the one
    /// before.
    void runTrail(Vec2 from, Vec2 to) {
        Widget& list = map(_mapIndex).widget("pnl_list");
        for (int number = 1; number <= trailLines; ++number) {
            const std::string name = fmt::format("line{}", number);
            // Lines are made once for each map and found again by name; later trails reuse them,
            // and so must reset position, opacity and actions below.
            Image* line = list.find<Image>(name);
            if (!line) {
                line = &list.add<Image>(Asset::LINE_OIL);
                line->setName(name);
                line->setScale(lineStretch, lineThickness);
                if (number % 2 == 1) line->setRotation(90);
            }
            const int pair = (number - 1) / 2;
            line->stopAllActions();
            line->setPosition(from + Vec2{0, 50.f * pair}).setOpacity(0);
            line->run(trailOf(pair, to));
        }
    }

    // Every sequence ends at zero opacity, because the lines stay on the map afterwards and would
    // otherwise remain visible.
    static Action trailOf(int pair, Vec2 to) {
        constexpr double travel = 0.4;
        switch (pair) {
        case 0:
            // The fade to 255 takes no time and only pins full opacity before the closing flash.
            return sequence(together(moveTo(travel, to), fadeIn(travel)), delay(0.2), fadeTo(0, 255), fadeOut(0.2),
                            fadeIn(0.1), fadeOut(0.1));
        case 1: return sequence(delay(0.1), together(moveTo(travel, to), fadeTo(travel, 127)), fadeOut(0.1));
        default: return sequence(delay(0.3), together(moveTo(travel, to), fadeTo(travel, 64)), fadeOut(0.1));
        }
    }

    // The floor to fight, or the sweep's floor while one runs; set in refreshData and read by
    // drawing and taps alike.
    Int _curFloor = 0;
    // The floors of the current page in node order: node n shows the row at n - 1.
    Rows _curTollgateList;
    Int _maxTopFloor = 0;
    // Counts from 1, as the map widgets' names do.
    int _mapIndex = 1;
};

const ScreenEntry<OilfieldNew> entry{"oilfieldNew", {.layout = "oilfield", .banner = true, .footer = false}};

} // namespace
} // namespace sortie
