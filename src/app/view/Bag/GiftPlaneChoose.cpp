/*
 * Lets the player take one plane from a gift whose planes are sorted under four nation tabs. On
 * entry the gift's list is read into offers by nation, and the tab of the player's own camp is
 * opened. Taps change the nation or the choice and redraw, and OK sends the chosen plane's place
 * in the gift's original list. The reply closes the screen, shows the plane and pushes the notice
 * on which the bag refreshes.
 */
#include "app/controller/PlaneController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

// Offers are stored under their plane's nation and reached through these tabs, so a plane of a
// nation not listed here would not be shown.
constexpr std::pair<std::string_view, Int> nationTabs[] = {{"btn_CN", NATION_CAMP::CHN},
                                                           {"btn_USA", NATION_CAMP::USA},
                                                           {"btn_EU", NATION_CAMP::EUR},
                                                           {"btn_RUS", NATION_CAMP::RUS}};
constexpr double shineInterval = 5;
constexpr int shineFrames = 21, shineRate = 24;

// The mark fields are read once on entry; they decide the sort order as well as the icons in the
// cell.
struct Offer {
    Row plane;
    Int index = 0; ///< Its place in the gift's own list, from 0.
    bool isOn = false;
    Int openFetters = 0;
};

/// The planes of a gift, by nation, of which the player takes one. `_extparam` is the gift's bag entry.
class GiftPlaneChoose final : public Screen {
    void controlRegister() override {
        for (const auto& [tab, nation] : nationTabs)
            onTap(tab, Sound::tabSwitch, [this, chosen = nation] { chooseNation(chosen); });
        onTap("btn_ok", [this] { take(); });
    }

    void onEnter() override {
        // Must come before `chooseNation`, which draws from the offers.
        readOffers();
        chooseNation(PlayerData.camp);
        shineOtherTabs();
        every(shineInterval, [this] { shineOtherTabs(); });
    }

    void refreshUI() override {
        for (const auto& [tab, nation] : nationTabs) {
            // The open tab cannot be tapped, so a choice is not lost to a second tap on it.
            button(tab).setEnabled(nation != _nation);
            titleTab(button(tab), nation == _nation);
        }
        // Looking up a nation without planes adds an empty list for it, which shows the empty
        // panel.
        widget("pnl_empty").setVisible(_offers[_nation].empty());
        fillList("lsv_planes", _offers[_nation], [this](Widget& cell, const Offer& offer) { showOffer(cell, offer); });
    }

    void readOffers() {
        Int index = 0;
        for (const Goods& goods :
             TaskCodeHelp::getItemsList(SQL::getGiftBag(_extparam["code"])["selectedDrops"].toText())) {
            if (const Row plane = SQL::getPlane(goods.code)) {
                _offers[plane["nation"].toInt()].push_back(
                    {plane, index, PlaneController::isPlaneOn(goods.code),
                     std::ssize(PlaneController::getPlaneOpenFetters(goods.code))});
            } else {
                Log::debug("gift {} offers {}, which is no plane", _extparam["code"].toInt(), goods.code);
            }
            // Counted for every entry, including one that is no plane, since the request names a
            // place in the whole list. If the second of three entries is no plane, the third still
            // has index 2.
            ++index;
        }
        for (auto& [nation, offers] : _offers) {
            // Sorting moves the offers but not their stored `index`, so the order on screen has no
            // effect on what is requested.
            Sort::by(offers, SortController::giftPlaneChooseSortList, [](const Offer& offer) {
                return Value{
                    {"isOn", offer.isOn}, {"openFetters", offer.openFetters}, {"planeData.id", offer.plane.id()}};
            });
        }
    }

    void chooseNation(Int nation) {
        _nation = nation;
        // A choice belongs to the nation on show; keeping it would let OK take a plane that is out
        // of sight.
        _chosen.reset();
        refreshUI();
        get<RecyclingView>("lsv_planes").scrollToStart();
    }

    void shineOtherTabs() {
        // Each call plays the sweep once on the tabs not open; the timer set on entry repeats it.
        for (const auto& [tab, nation] : nationTabs)
            if (nation != _nation)
                TaskCodeHelp::runPlistAni(button(tab), "BT_saoguang", shineFrames, shineRate, {.loops = 1});
    }

    void showOffer(Widget& cell, const Offer& offer) {
        const Row plane = offer.plane;
        // With nothing chosen the comparison is false for every offer, including the one at index
        // 0.
        const bool isChosen = _chosen == offer.index;
        cell.applyStyle(isChosen ? "list-row-on" : "list-row");
        cell.image("img_plane").setPicture(itemIcon({plane.id(), TOOL_TYPE::PLANE}));
        cell.widget("img_recommend").setVisible(offer.isOn);
        // The link mark gives way to the recommendation, so at most one of the two is shown.
        cell.widget("img_chain").setVisible(!offer.isOn && offer.openFetters > 0);
        cell.label("lbl_name")
            .setText(plane["name"].toText())
            .setColor(RaiderController::getColorByEquipGrade(plane["grade"].toInt()));
        PlaneController::showType(cell.label("lbl_type"), plane["type"].toInt());
        cell.widget("img_tick").setVisible(isChosen);

        onTap(cell.widget("img_plane"), [this, plane] { open("PlaneDetail", {.param = {{"code", plane.id()}}}); });
        // A second tap on the chosen plane takes the choice back. The captured `isChosen` stays
        // right because each tap redraws the cells with new handlers.
        onTap(cell.button("Button_A"), [this, isChosen, index = offer.index] {
            _chosen = isChosen ? std::nullopt : std::optional(index);
            refreshUI();
        });
    }

    void take() {
        if (!_chosen) return void(Message::show(L(1416)));
        // One gift is opened per visit, whatever `num` the bag entry holds.
        send("Bag_Use", {{"num", 1}, {"id", _extparam["id"]}, {"index", *_chosen}}, [this](const Value& reply) {
            close();
            SpecialEffects::showItemGot(reply["planeList"]);
            Global::UIPushNotice(Notice::GIFT_USE_SUCCESS);
        });
    }

    std::map<Int, std::vector<Offer>> _offers;
    Int _nation = 0;
    // Holds an offer's `index`, not its row on screen. It is optional because 0 is a real choice.
    std::optional<Int> _chosen;
};

const ScreenEntry<GiftPlaneChoose> entry{"GiftPlaneChoose", {.layout = "ChooseReward", .popup = true}};

} // namespace
} // namespace sortie
