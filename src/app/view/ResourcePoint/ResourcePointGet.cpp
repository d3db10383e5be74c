/*
 * Shows one holding, named by the pointId parameter, and collects it through
 * ResourcePoint_GetReward. The record is looked up through current() at each use, so no pointer is
 * kept from one second to the next or across a request. onEnter fills in what stays fixed and tick
 * redraws what depends on the time. A collection is confirmed first while the holding has no
 * rewards, and a lost reply is settled by reading the holdings again.
 */
#include "app/controller/EquipController.h"
#include "app/controller/ResourcePointController.h"
#include "app/data/PlayerData.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace ResourcePointController;

/// One of the player's holdings: what it has brought, the time left, and its collection, early or doubled.
class ResourcePointGet final : public Screen {
    void controlRegister() override {
        // This button and btn_giveup send the same request. They differ in when tick offers them:
        // this one is enabled once the holding can be collected, the other is visible until
        // rewards exist.
        onTap("btn_reward", Sound::baseButton, [this] { collect(0); });
        onTap("btn_giveup", Sound::baseButton, [this] { collect(0); });
        onTap("btn_double", Sound::baseButton, [this] { collect(1); });
    }

    void onEnter() override {
        // The layout is the one that ResourcePointInfo uses as well; each popup hides the panel
        // that belongs to the other.
        widget("pnl_1").setVisible(false);
        _id = _param["pointId"].toInt();
        const PointRecord* holding = current();
        if (!holding) return;
        label("lbl_title").setText(L(111181));
        BagController::createItemCellByCode(widget("pnl_item"), {holding->itemCode, holding->itemType, 0},
                                            {.count = "", .tappable = false, .frameGrade = holding->grade});
        label("lbl_rate").setText(L(111180, {calPointRewards(_id, true)}));
        label("lbl_item").setText(holding->itemName).setColor(EquipController::getEquipMaterialColor(holding->grade));
        Label& tip = label("pnl_2/lbl_tip");
        tip.setVisible(!holding->name.empty());
        tip.setText(L(111186, {PlayerText::name(holding->name)}));
        // A record without a holder has no countdown, so the timer is not started.
        if (holding->uid.empty()) return;
        tick();
        everySecond([this] { tick(); });
    }

    void tick() {
        const PointRecord* holding = current();
        if (!holding) return;
        const Int now = PlayerData.KAV_SERVER_TIME;
        const bool hasRewards = holding->rewards.has_value();
        // The deadline has to be passed, not just reached: at now == deadline without rewards this
        // is still false, and the remaining time is already hidden.
        const bool canCollect = hasRewards || now > holding->deadline;
        widget("img_protect").setVisible(now < holding->safeTime);
        widget("btn_giveup").setVisible(!hasRewards);
        button("btn_reward").setEnabled(canCollect);
        label("lbl_restTime")
            .setText(L(111185, {ExWord::timeConvert(std::max<Int>(holding->deadline - now, 0) / 1000.)}))
            .setVisible(!hasRewards && now < holding->deadline);
        label("lbl_diom").setText(calcDoubleCost(_id)).setVisible(canCollect);
        // The hourly rate times the holding time gives the full yield, which is shown beside the
        // amount earned so far or, once rewards exist, their final number.
        const Int fourHours = calPointRewards(_id, true) * HOLDING_HOURS;
        label("lbl_income").setText(L(111187, {fourHours, hasRewards ? holding->rewards->num : calPointRewards(_id)}));
        // realTime is in milliseconds: 7200000 is shown as 7200 seconds. Without rewards the text
        // gets an empty part in its place.
        label("lbl_time")
            .setText(
                L(111191, {hasRewards ? L(111192, {ExWord::timeConvert(holding->realTime / 1000.)}) : std::string()}));
    }

    // Null once the holding has left selfData, which each caller checks. The pointer is meant for
    // use on the spot, not for keeping.
    const PointRecord* current() const {
        const auto found = ResourcePointData.selfData.find(_id);
        return found == ResourcePointData.selfData.end() ? nullptr : &found->second;
    }

    void collect(Int isDouble) {
        const PointRecord* holding = current();
        if (!holding) return;
        const auto send = [this, isDouble] {
            // Both handlers are wrapped in whileAlive because they touch the popup, which may be
            // closed before the reply arrives.
            Requests::send("ResourcePoint_GetReward", {{"pointId", _id}, {"isDouble", isDouble}},
                           whileAlive([this](const Value& reply) {
                               SpecialEffects::showItemGot(reply["addItems"]);
                               close();
                           }),
                           whileAlive([this](const Value& refusal) {
                               // A refusal with content leaves the popup as it is. An absent one
                               // means that no answer came, so whether the collection took place
                               // has to be found out.
                               if (!refusal.isPresent()) readAgain();
                           }));
        };
        if (holding->rewards) return send();
        // Asked whenever the record has no rewards, so also after the deadline until they arrive,
        // and for the doubled collection too.
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(29032),
               .alertContent = L(111188, {calPointRewards(_id)}),
               .yesBtnTitle = L(1209),
               .cancelBtnTitle = L(12070),
               .yesCallback = send});
    }

    /// A collection whose reply is lost may have been made: the holdings are read anew, and one that the server no
    /// longer lists leaves, as the reply would have taken it.
    void readAgain() {
        Requests::send("ResourcePoint_GetAllInfo", Value::map(), whileAlive([this](const Value& reply) {
                           // The reply keys its points by id written as text. If the point is
                           // still listed, nothing was collected and the popup just refreshes.
                           if (reply["resourcePoints"].has(std::to_string(_id))) return refresh();
                           GetRewardCallback({{"pointId", _id}});
                           close();
                       }));
    }

    Int _id = 0;
};

const ScreenEntry<ResourcePointGet> entry{"ResourcePointGet", {.layout = "ResourcePointInfo", .popup = true}};

} // namespace
} // namespace sortie
