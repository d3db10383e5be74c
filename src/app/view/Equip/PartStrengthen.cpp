/*
 * Proposes materials for a part, lets the player change the choice, and feeds the chosen ones to
 * it. A PartFeeding object, rebuilt at each data refresh from the part, its cap, the chosen grades
 * and the bag, holds the selection and works out experience, levels and request. Drawing only
 * reads from it. Grades chosen in the popup come back by notice and lead to a new proposal, while
 * a tap on a single material changes the present one.
 */
#include "app/controller/PartFeeding.h"
#include "app/lib/util/SpriteAction.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/Equip/PiecePanel.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace EquipController;

constexpr double blinkSeconds = 3;
constexpr int blinks = 4;

/// Strengthens a part by feeding it spare parts and experience items.
class PartStrengthen final : public PiecePanel {
public:
    explicit PartStrengthen(Int equipId) : PiecePanel("PlaneParts_1", equipId, StrengthMasterModel::PARTS_STREN) {}

private:
    void controlRegister() override {
        onTap("btn_auto_add", [this] { btnAutoAdd(); });
        onTap("btn_strength", "", [this] { btnFittingStrengthWithCheck(); });
    }

    void noticeRegister() override {
        on(Notice::FITTINGCHOOSE_COMPONENT_SUCCESS, [this](const Value& grades) { chooseGrades(grades.toInts()); });
        on(Notice::STRENTH_SUCCESS, [this] { announceLevel(); });
    }

    void refreshData() override {
        PiecePanel::refreshData();
        // The base goes first, as it loads the part and the cap used here. Building a new object
        // discards whatever was ticked by hand.
        _feeding = PartFeeding(_onlineData, _maxLv, _oneKeyGrade, BagData.equipments);
    }

    void refreshUI() override {
        EquipInfo::Growth present = EquipInfo::describeStrength(_onlineData);
        if (isAtTop()) present.level += "  " + note(7110);
        showFigures(present, preview());
        showExp();
        showMaterials();
        // The experience added is also the price in gold: materials worth 500 experience cost 500.
        // The check before sending uses the same number.
        showCost(_feeding.fittingAddExp());
    }

    std::optional<Preview> preview() const {
        EquipState raised = stateOf(_onlineData);
        raised.lv += _feeding.levelsAdded();
        // Experience that doesn't complete a level moves the bar but gives no preview. From level
        // 10 with two levels added and _maxLv 20 the text is "12/20", plus a note if the
        // experience goes out of range.
        if (raised.lv == _onlineData.lv) return std::nullopt;
        return Preview{fmt::format("{}/{}{}", raised.lv, _maxLv, _feeding.expOutOfRange() ? note(111054) : ""),
                       getEquipStrengthenAttrTbl(raised)};
    }

    void showExp() {
        const PartFeeding::ExpBar shown = _feeding.expBar();
        bar("bar_exp").setPercent(shown.storedPercent);
        bar("bar_exp_add").setPercent(shown.addedPercent);
        label("lbl_exp").setText(shown.text);
    }

    void showMaterials() {
        const std::vector<PartMaterial>& materials = _feeding.allMaterials();
        widget("btn_warning").setVisible(materials.empty());
        widget("lbl_tip").setVisible(!materials.empty());
        fillList("lsv_materials", materials, [this](Widget& cell, const PartMaterial& material, int index) {
            ItemCell::in(cell)
                .show({material.code, TOOL_TYPE::EQUIP, 0}, {.level = std::to_string(material.lv)})
                .setSelected(material.isSelected)
                .onTap([this, index] { btnClickItem(index); });
        });
    }

    void btnClickItem(int index) {
        // Redraws without reloading the data, because a reload would rebuild _feeding and lose
        // this tap. A false result means the change was refused.
        if (_feeding.toggle(index))
            refreshUI();
        else
            Message::show(L(111061));
    }

    void btnAutoAdd() {
        Value grades = Value::list();
        for (const Int grade : _oneKeyGrade) grades.push(grade);
        open("PartChoose", {.param = grades});
    }

    void chooseGrades(const std::vector<Int>& grades) {
        // Must be set before the refresh, which builds the new proposal from it.
        _oneKeyGrade = {grades.begin(), grades.end()};
        refresh();
        stopBlinking();
        // With no grade chosen the bar is left steady.
        if (!grades.empty()) SpriteAction::setBlink(bar("bar_exp_add"), blinkSeconds, blinks);
    }

    void stopBlinking() {
        bar("bar_exp_add").stopAllActions();
        // An action stopped halfway through a blink can leave the bar hidden, so it is made
        // visible again explicitly.
        bar("bar_exp_add").setVisible(true).setOpacity(255);
    }

    // Stops at an empty selection and asks first when it holds something precious. The sound is
    // played by hand here and in the next method, as it depends on how the attempt ends.
    void btnFittingStrengthWithCheck() {
        if (_feeding.selected().empty()) {
            showResult(L(7020), 0);
            Music::playEffect(Sound::baseButton);
        } else if (_feeding.isPrecious()) {
            confirm(L(29032), L(111165), [this] { btnFittingStrength(); });
        } else {
            btnFittingStrength();
        }
    }

    void btnFittingStrength() {
        if (!checkGold(_feeding.fittingAddExp())) return Music::playEffect(Sound::baseButton);
        sendStep("Equip_ComponentUpgrade", {{"materialIds", _feeding.mergeRequestData()}}, [this](const Value&) {
            // This panel listens to the notice itself: announceLevel loads the fed part and
            // compares levels.
            Global::UIPushNotice(Notice::STRENTH_SUCCESS);
            refreshUI();
            Music::playEffect("equipGrow");
        });
    }

    void announceLevel() {
        stopBlinking();
        // The old level has to be kept before the reload overwrites it. If only experience was
        // gained, the level is unchanged and nothing is announced.
        const Int before = _onlineData.lv;
        refreshData();
        if (_onlineData.lv == before) return;
        showResult(L(7106, {_onlineData.lv}), 0);
        showMessageBox();
    }

    bool isAtTop() const { return _onlineData.lv >= BagState::COMPONENT_UPGRADE_MAX; }

    // Grades proposed without being asked for; blue until the player chooses others.
    std::set<Int> _oneKeyGrade{ITEM_QUALITY::BLUE};
    PartFeeding _feeding;
};

} // namespace

Component& embedPartStrengthen(Component& host, Widget& holder, Int equipId) {
    return host.embed<PartStrengthen>(holder, equipId);
}

} // namespace sortie
