/*
 * Draws the next reform step of one piece with its price, and sends that step when the player taps
 * for it. Each refresh first looks up the process row above the piece's transformLv and the price
 * row that belongs to it, then draws from both. Drawing also rebuilds the list of materials in
 * short supply, which the reform and quick-buy buttons read later, so their answers are as fresh
 * as the last refresh. A finished step redraws the panel and tells the surrounding screen by
 * notice.
 */
#include "app/controller/BagController.h"
#include "app/controller/HangerController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/Buy/EquipQuickBuy.h"
#include "app/view/Equip/PiecePanel.h"

namespace sortie {
namespace {

using namespace EquipController;

/// Reforms an ordinary piece by one step, for gold and materials. Every few steps raise its grade.
class EquipReform final : public PiecePanel {
public:
    EquipReform(Int equipId, std::string from)
        : PiecePanel("EquipMain_2", equipId, StrengthMasterModel::EQUIP_TRANS), _from(std::move(from)) {}

private:
    void controlRegister() override {
        onTap("btn_quickbuy", Sound::windowOpen, [this] { btnEquipQiockBuy(); });
    }

    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void onEnter() override {
        refresh();
        addStepUI("Btn_reform", "btn_reform");
    }

    void refreshData() override {
        PiecePanel::refreshData();
        // The base must have run first, as both lookups start from _onlineData. A piece at
        // transformLv 4 asks for process row 5; when there is none, the piece is at the top and
        // _price becomes an empty row.
        _nextStep = SQL::getEquipTransformProcess(_onlineData.transformLv + 1);
        _price = _nextStep ? SQL::getEquipTransform(slotType(), _nextStep["grade"], _nextStep["realLv"]) : Row();
    }

    void refreshUI() override {
        showFigures(EquipInfo::describeReform(_onlineData), preview());
        showCost(_price["gold"].toInt());
        showMaterials();
        for (const char* name : {"pnl_cost", "btn_reform"}) widget(name).setVisible(bool(_nextStep));
        widget("pnl_top").setVisible(!_nextStep);
        widget("btn_quickbuy").setVisible(Unlock::isQuickBuyEquip());

        const bool canGrow = HangerController::checkEquipTransformHint(_onlineData.planeId, _curEquipId);
        // Registered on each redraw instead of in controlRegister, because the sound depends on
        // canGrow, which a step or a new material can change.
        onTap("btn_reform", canGrow ? "lightning" : Sound::baseButton, [this] { btnEquipReform(); });
        RedPoint::hint(widget("btn_reform"), canGrow);
    }

    std::optional<Preview> preview() const {
        if (!_nextStep) return std::nullopt;
        const Int grade = _nextStep["grade"].toInt(), realLv = _nextStep["realLv"].toInt();
        // A step may lead to another grade, whose pieces have their own code. If the subtype has
        // no piece of that grade, the present code is kept.
        const Int code = getEquipCodeBySubTypeAndGrade(_localData["subType"].toInt(), grade).value_or(_onlineData.code);
        return Preview{fmt::format("+{}", realLv),
                       getEquipTransformAttrTbl({code, grade, _onlineData.lv, _nextStep.id(), realLv}),
                       getEquipMaterialColor(grade)};
    }

    void showMaterials() {
        // Without this, a material that was short at an earlier refresh would go on blocking the
        // reform after it was obtained.
        _needItems.clear();
        for (int number = 1; number <= materialsOfAReform; ++number) {
            const std::string holder = fmt::format("Image_plus_bg{}", number);
            const Int code = _price.cell("code", number).toInt(), needed = _price.cell("num", number).toInt();
            widget(holder).setVisible(code != 0);
            // Code 0 marks a slot this step doesn't use: its holder is hidden and nothing is
            // counted as needed.
            if (code == 0) continue;
            const MaterialQuote::Need need{code, needed, BagController::getToolNumBuyCode(code)};
            if (need.missing() > 0) _needItems.push_back(need);
            // The tap handler holds its own copy of need, since the local one ends with this pass
            // of the loop.
            showMaterial(holder, number, {code, TOOL_TYPE::EQCL, needed}, need.ownNum,
                         [this, need] { btnDropGuide(need); });
        }
    }

    void btnDropGuide(const MaterialQuote::Need& need) {
        openPopup("DropGuide",
                  {.param = {{"code", need.code}, {"type", TOOL_TYPE::EQCL}, {"needNum", need.num}, {"from", _from}}});
    }

    // Checks run from unlock and next step through materials and gold to the piece's level, and
    // the first failure ends the attempt. With several materials short, the guide opens for the
    // one in the lowest slot.
    void btnEquipReform() {
        if (!Unlock::isEquipChange(true) || !_nextStep) return;
        if (!_needItems.empty()) return btnDropGuide(_needItems.front());
        if (!checkGold(_price["gold"].toInt())) return;
        if (_onlineData.lv < _nextStep["equipLevel"].toInt()) {
            Message::show(L(101445, {_nextStep["equipLevel"]}));
            return;
        }
        sendStep("Equip_Polish", {}, [this](const Value&) {
            GuideManager::count(true);
            refreshAfterStep();
            // The value "EquipReform" is what makes the ordinary training screen play its reform
            // effect; strengthening pushes the same notice without it.
            Global::UIPushNotice(Notice::EQUIP_TRAIN_SUCCESS, "EquipReform");
        });
    }

    void btnEquipQiockBuy() {
        const MaterialQuote quote = MaterialQuote::of(_needItems);
        if (quote.buyItems.empty())
            Message::show(L(111351));
        else
            open("EquipQuickBuy", {.data = QuickBuyOrder{_onlineData, quote}});
    }

    // Name of the host screen, handed to the drop guide as "from".
    const std::string _from;
    /// Its rows of the process and the reform table; none at the top.
    Row _nextStep, _price;
    std::vector<MaterialQuote::Need> _needItems;
};

} // namespace

Component& embedEquipReform(Component& host, Widget& holder, Int equipId) {
    return host.embed<EquipReform>(holder, equipId, std::string(host.name()));
}

} // namespace sortie
