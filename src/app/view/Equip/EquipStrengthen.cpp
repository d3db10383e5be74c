/*
 * Shows what one more level gives an ordinary piece and sends either a single strengthening or a
 * run to the top. Both buttons go through one routine that checks the cap and the gold, sends the
 * message and redraws; they differ in the message and in how the reply is put into words. The
 * reply, not the request, decides what is announced.
 */
#include "app/controller/HangerController.h"
#include "app/data/Codes.h"
#include "app/manager/core/GuideManager.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/Equip/PiecePanel.h"

namespace sortie {
namespace {

using namespace EquipController;

/// Raises the level of an ordinary piece for gold, once or as far as it goes.
class EquipStrengthen final : public PiecePanel {
public:
    explicit EquipStrengthen(Int equipId) : PiecePanel("EquipMain_1", equipId, StrengthMasterModel::EQUIP_STREN) {}

private:
    void controlRegister() override {
        onTap("btn_strength", [this] { btnEquipStrength(); });
        onTap("btn_auto_strength", [this] { btnEquipStrengthToTop(); });
    }

    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void onEnter() override {
        refresh();
        addStepUI("Btn_Strength1", "btn_strength");
        addStepUI("Btn_Strength5", "btn_auto_strength");
    }

    void refreshUI() override {
        EquipInfo::Growth present = EquipInfo::describeStrength(_onlineData);
        std::optional<Preview> next;
        if (isAtCap()) {
            // Two different notes: one for a piece whose cap is the highest level there is, the
            // other for a piece held at a lower _maxLv.
            present.level += note(_maxLv == highestEquipLevel ? 7110 : 111060);
        } else {
            // The preview works on a raised copy, so _onlineData keeps the real level. At level 19
            // with _maxLv 30 it reads "20/30".
            EquipState raised = stateOf(_onlineData);
            ++raised.lv;
            next = {fmt::format("{}/{}", raised.lv, _maxLv), getEquipStrengthenAttrTbl(raised)};
        }
        showFigures(present, next);
        showCost(cost());
        // Tests the highest level, not _maxLv, so a piece held at a lower cap still shows its
        // cost.
        widget("pnl_cost").setVisible(_onlineData.lv < highestEquipLevel);
        const bool canGrow = HangerController::checkEquipStrengthHint(_onlineData.planeId, _curEquipId);
        for (const char* name : {"btn_strength", "btn_auto_strength"}) RedPoint::hint(widget(name), canGrow);
    }

    void btnEquipStrength() {
        strengthen("Equip_Stren", {{"times", 1}}, [](Int, Int critTimes, const std::string& gain) {
            showResult(L(7005, {critTimes > 0 ? 2 : 1}) + "，" + gain, 0, critTimes > 0);
        });
    }

    void btnEquipStrengthToTop() {
        if (!Unlock::isFiveStrength()) return;
        // Five upgrades with two crits give 7 in the second line, as a crit counts as one level
        // more. The single strengthening follows the same rule with 2 or 1.
        strengthen("Equip_StrenToTop", {}, [](Int upgradeTimes, Int critTimes, const std::string& gain) {
            showResult(L(7006, {upgradeTimes}) + "，" + L(7004, {critTimes}), 1, critTimes > 0);
            showResult(L(7005, {upgradeTimes + critTimes}) + "，" + gain, 2, critTimes > 0);
        });
    }

    using Announce = void (*)(Int upgradeTimes, Int critTimes, const std::string& gain);
    // Announce is a plain function pointer, so the lambdas passed in can't capture anything; what
    // they need must come through the three arguments.
    void strengthen(std::string_view message, const Value& content, Announce announce) {
        if (isAtCap()) return showRefusal(111056, 1);
        // Covers the next level only, also for the run to the top, which may therefore start with
        // gold for a single level.
        if (!checkGold(cost())) return;
        sendStep(message, content, [this, announce](const Value& reply) {
            GuideManager::count(true);
            refreshAfterStep();
            const Int upgradeTimes = reply["upgradeTimes"].toInt();
            // A reply can arrive with no upgrade done. The panel has been redrawn by then, but the
            // refusal replaces the announcement and EQUIP_TRAIN_SUCCESS is not pushed.
            if (upgradeTimes == 0) return showRefusal(7007, 0);
            announce(upgradeTimes, reply["critTimes"].toInt(),
                     getChangeAttributeValue(reply["predata"], reply["nextdata"]));
            Global::UIPushNotice(Notice::EQUIP_TRAIN_SUCCESS);
        });
    }

    static void showRefusal(Int textId, int line) {
        Message::show(L(textId), {.area = Message::resultArea(), .kind = line, .red = true});
    }

    bool isAtCap() const { return _onlineData.lv >= _maxLv; }
    // Price of the level being bought, hence lv + 1.
    Int cost() const { return getEquipUpgradCostGold(slotType(), _onlineData.lv + 1); }
};

} // namespace

Component& embedEquipStrengthen(Component& host, Widget& holder, Int equipId) {
    return host.embed<EquipStrengthen>(holder, equipId);
}

} // namespace sortie
