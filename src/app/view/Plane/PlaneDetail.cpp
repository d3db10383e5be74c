/*
 * Shows one plane or UAV as a card and offers the actions that suit its state. On entry the
 * parameters are resolved once to a catalogue row, and a refresh then re-reads the owned unit
 * before the pager, buttons and sections are drawn from the shared card. Turning a page only swaps
 * the row in that card and refreshes, while the fragment it was opened for stays. Composing and
 * taking off go to the server, and other screens learn of the result by notice.
 */
#include "app/controller/BagController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/SortController.h"
#include "app/data/Goods.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Plane/Placing.h"
#include "app/view/Plane/PlaneDetailSections.h"

namespace sortie {
namespace {

/// The pager has a dot for each grade that UAVs come in.
constexpr Int uavGrades[] = {ITEM_QUALITY::BLUE, ITEM_QUALITY::PURPLE, ITEM_QUALITY::ORANGE};

// An open card listens for this notice too and recounts its fragments on it.
void announceComposed(const Goods& unit) {
    SpecialEffects::showItemGot(std::vector<Goods>{unit});
    Global::UIPushNotice(Notice::COMPOSE_PLANE_SUCCESS);
}

/// The catalogue card of a plane or UAV. `_param` has its `id`, `fragmentCode`, `uavFragmentCode` or `code`. With the
/// `_extparam` "chouka" it offers only Close, and with "AD" no button at all.
class PlaneDetail final : public Screen {
    void controlRegister() override {
        onTap("btn_dismiss", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_get", [this] { openPopup("DropGuide", {.param = _card.itemCode()}); });
        onTap("btn_compose", [this] { btnCompose(); });
        onTap("btn_replace", [this] { chooseReplacement(_card.info); });
        onTap("btn_takeOff", [this] { btnTakeOff(); });
        onTap("btn_left", Sound::none, [this] { turnPage(-1); });
        onTap("btn_right", Sound::none, [this] { turnPage(1); });
    }

    void noticeRegister() override {
        on(Notice::COMPOSE_PLANE_SUCCESS, [this] { refreshFragNum(); });
        refreshOn({Notice::DROPGUIDE_REFRESH});
    }

    void onEnter() override {
        initData();
        // Without a row there is nothing to draw, so the screen closes once the alert is
        // confirmed.
        if (_card.record) return refresh();
        alert({.alertTitle = "Error", .alertContent = "Have neither plane id nor code!", .yesCallback = [this] {
                   close();
               }});
    }

    // The first key that applies wins: a non-zero id, then a plane fragment, then a UAV fragment,
    // then a bare code. Only the fragment keys set `_card.fragment`, so in the other cases the
    // card's item is the unit itself.
    void initData() {
        _oriId = _param["id"].toInt();
        Int code = _param["code"].toInt();
        if (_oriId != 0) {
            code = PlaneData.find(_oriId).code;
        } else if (_param.has("fragmentCode") || _param.has("uavFragmentCode")) {
            _card.fragment = _param.has("fragmentCode") ? SQL::getPlaneFragment(_param["fragmentCode"])
                                                        : SQL::getUAVFragment(_param["uavFragmentCode"]);
            code = _card.fragment["planeCode"].toInt();
        }
        _card.record = _oriRecord = PlaneController::getUnitRow(code);
        // A plane leaves `_uavList` empty. The index is then 0, and since neither 0 > 0 nor 0 + 1
        // < 0 holds, both arrows stay hidden.
        if (!_card.isUAV()) return;
        _uavList = SQL::getUAV().getArrDataByField("group", _card.record["group"]);
        Sort::by(_uavList, SortController::planeDetailSortList);
    }

    void refreshData() override { _card.info = PlaneData.find(_card.record == _oriRecord ? _oriId : 0); }

    void refreshUI() override {
        // A notice can ask for a refresh while the alert about a missing row is still up.
        if (!_card.record) return;
        refreshPager();
        refreshButtons();
        _tip = addCardSections(_rows.restart(get<ListView>("lsv_main").content()), _card);
    }

    std::ptrdiff_t uavIndex() const { return std::ranges::find(_uavList, _card.record) - _uavList.begin(); }

    void turnPage(int step) {
        // Needs a non-empty list, or the upper bound would be -1. With three grades, a step of 1
        // from index 2 gives 3 and is held at 2.
        _card.record = _uavList[std::clamp<std::ptrdiff_t>(uavIndex() + step, 0, std::ssize(_uavList) - 1)];
        refresh();
    }

    void refreshPager() {
        widget("pnl_uav").setVisible(_card.isUAV());
        widget("btn_left").setVisible(uavIndex() > 0);
        widget("btn_right").setVisible(uavIndex() + 1 < std::ssize(_uavList));
        for (const Int grade : uavGrades) {
            Image& dot = image(fmt::format("img_point{}", grade));
            dot.setPicture(Asset::getCommonImg(_card.record["grade"] == grade ? "PagePoint1" : "PagePoint2"));
            // A grade that the group lacks gets no dot, so the dots match the pages that can be
            // reached.
            dot.setVisible(std::ranges::any_of(_uavList, [grade](Row uav) { return uav["grade"] == grade; }));
        }
    }

    Int heldCount() const { return BagController::getItemNumInBagData(_card.itemCode(), _card.itemType()); }
    bool canCompose() const { return _card.fragment && heldCount() >= _card.fragment["needNum"].toInt(); }

    // A negative place is that of a helper. A unit at place -2, opened without `_extparam`,
    // therefore gets both Replace and Take off, but not Get.
    void refreshButtons() {
        const bool isReview = _extparam == "chouka", hasActions = !isReview && _extparam != "AD";
        widget("btn_dismiss").setVisible(isReview);
        widget("btn_get").setVisible(hasActions && _card.info.place == 0);
        widget("btn_compose").setVisible(hasActions && canCompose());
        widget("btn_replace").setVisible(hasActions && _card.info.place != 0);
        widget("btn_takeOff").setVisible(hasActions && _card.info.place < 0);
        widget("pnl_buttons").setVisible(isReview || hasActions);
    }

    void refreshFragNum() {
        if (_tip) _tip->label("lbl_num").setText(heldCount());
    }

    void btnCompose() {
        // The button was shown or hidden at the last full refresh, and the count may have dropped
        // since, so it is tested again.
        if (!canCompose()) {
            Message::show(L(22001));
            return;
        }
        // The code comes from the fragment and not from the shown row, because the player may have
        // paged to another grade.
        const Goods unit{_card.fragment["planeCode"].toInt(), _card.isUAV() ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE, 1};
        // The reply holds its own copy of the unit and nothing of the screen, so it does not
        // depend on the card still being open. A UAV is announced at once, a plane only when the
        // GetPlane dialog calls back.
        send("Bag_PlaneCompose", {{"code", _card.itemCode()}, {"type", _card.itemType()}}, [unit] {
            if (unit.type == TOOL_TYPE::UAV) return announceComposed(unit);
            Dialogs::showDialog("GetPlane", {.param = {{"giftList", Value::list().push(unit.toValue())}},
                                             .callback = [unit] { announceComposed(unit); }});
        });
    }

    void btnTakeOff() {
        send("Plane_OffPlace", {{"planeId", _card.info.id}}, [this](const Value& reply) {
            close();
            // The flag can be constant because the button is offered only at a negative place.
            Global::UIPushNotice(Notice::PLANE_OFFPLACE_SUCCESS, {{"force", reply["force"]}, {"isHelper", true}});
        });
    }

    PlaneCard _card;
    /// What it was opened for. The other pages of a UAV are its other grades, which are never owned cards.
    Int _oriId = 0;
    // Compared with the shown row to tell whether the owned unit's figures apply to this page.
    Row _oriRecord;
    Rows _uavList;
    PlaneRows _rows;
    Handle<Widget> _tip;
};

const ScreenEntry<PlaneDetail> entry{"PlaneDetail", {.layout = "PlaneDetail", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
