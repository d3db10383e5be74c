/*
 * Draws the next research level of a part with its price, and sends the research once material,
 * copies, gold and level suffice. The row of the next level is looked up afresh whenever it is
 * needed, so the price always belongs to the present transformLv. The helpers at the end of the
 * class read that row, and their callers first make sure that there is one.
 */
#include "app/controller/BagController.h"
#include "app/controller/HangerController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/Equip/PiecePanel.h"

namespace sortie {
namespace {

using namespace EquipController;

/// Researches a part by one level, for gold, a material and spare copies of the part.
class PartReform final : public PiecePanel {
public:
    explicit PartReform(Int equipId) : PiecePanel("PlaneParts_2", equipId, StrengthMasterModel::PARTS_TRANS) {}

private:
    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void refreshUI() override {
        const Row step = nextStep();
        for (const char* name : {"btn_reform", "pnl_cost", "pnl_materials"}) widget(name).setVisible(bool(step));
        widget("pnl_top").setVisible(!step);
        EquipInfo::Growth present = EquipInfo::describeReform(_onlineData);
        // At the top there is no row to take costs from, so drawing ends here with the cost panels
        // hidden.
        if (!step) {
            present.level += note(7110);
            return showFigures(present, std::nullopt);
        }

        EquipState raised = stateOf(_onlineData);
        // A row's id is the level it leads to: a part at transformLv 4 finds row 5 and previews
        // "+5".
        raised.transformLv = step.id();
        showFigures(present, Preview{fmt::format("+{}", step.id()), getEquipTransformAttrTbl(raised)});
        showCost(step["gold"].toInt());
        showMaterial("img_cost_tool", 1, material(), ownedMaterial(), [this] { openDropGuide(material().code); });
        showMaterial("img_self_bg", 2, copies(), spareCopies(), [this] { openDropGuide(_onlineData.code); });
        // Some levels cost no copies; the slot is hidden for them.
        widget("img_self_bg").setVisible(copies().num > 0);

        const bool canGrow = HangerController::checkEquipTransformHint(_onlineData.planeId, _curEquipId);
        onTap("btn_reform", canGrow ? "equipGrow" : Sound::baseButton, [this] { btnFittingChange(); });
    }

    // What is missing decides the answer: a drop guide for the material or for the part itself,
    // then the gold check, then a message with the level the part needs. Nothing is sent until all
    // of these pass.
    void btnFittingChange() {
        const Row step = nextStep();
        if (!Unlock::isPeiJianChange(true) || !step) return;
        if (ownedMaterial() < material().num) return openDropGuide(material().code);
        if (spareCopies() < copies().num) return openDropGuide(_onlineData.code);
        if (!checkGold(step["gold"].toInt())) return;
        if (_onlineData.lv < step["equipLevel"].toInt()) {
            Message::show(L(111055, {step["equipLevel"]}));
            return;
        }
        sendStep("Equip_ComponentResearch", {}, [this](const Value& reply) {
            Global::UIPushNotice(Notice::STRENTH_SUCCESS);
            showMessageBox();
            refreshAfterStep();
            // The level comes from the reply, so the message doesn't depend on what the refresh
            // has loaded.
            showResult(L(7107, {reply["updateEquip"]["transformLv"]}), 0);
        });
    }

    Row nextStep() const { return SQL::getEquipResearch(_onlineData.transformLv + 1); }
    Goods material() const { return getResearchMaterial(nextStep()); }
    // The price in copies is counted in pieces with the part's own code.
    Goods copies() const { return {_onlineData.code, TOOL_TYPE::EQUIP, nextStep()["costSelfNum"].toInt()}; }
    Int ownedMaterial() const { return BagController::getToolNumBuyCode(material().code); }
    Int spareCopies() const { return BagController::getEquip1LevelNumBuyCode(_curEquipId, _onlineData.code); }
};

} // namespace

Component& embedPartReform(Component& host, Widget& holder, Int equipId) {
    return host.embed<PartReform>(holder, equipId);
}

} // namespace sortie
