/*
 * Shows one piece of a plane's equipment or parts per page, and leads to its training, exchange
 * and removal. PiecePager knows which piece is in view and calls refresh when that changes, so
 * every action asks it for the id instead of keeping one. The equipType given at opening decides
 * between equipment and parts for the whole visit, and with it the texts, the buttons and the
 * training screen. Removal ends in a notice that closes the screen.
 */
#include "app/view/Equip/EquipInfo.h"
#include "app/controller/BagController.h"

#include "app/controller/HangerController.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Equip/EquipTrain.h"
#include "app/view/Equip/PiecePager.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// Describes the equipment or the parts of a unit, one piece a page. Opened with {equipType, planeId}.
class EquipInfoScreen final : public Screen {
    void initText() override {
        label("fnt_title").setText(L(isPart() ? 111157 : 7001));
        label("lbl_down").setText(L(111057, {L(isPart() ? 110093 : 110092)}));
    }

    void controlRegister() override {
        onTap("btn_strength", Sound::windowOpen, [this] { openTraining(EquipTrain::TYPE_QH); });
        onTap("btn_remould", Sound::windowOpen, [this] { openTraining(EquipTrain::TYPE_GZ); });
        onTap("btn_exchange", Sound::windowOpen, [this] { btnChange(); });
        onTap("btn_discharge", [this] { btnDischarge(); });
    }

    void noticeRegister() override {
        // btnDischarge pushes this notice too, so its success callback has no close of its own.
        on(Notice::EQUIP_PLACE_SUCCESS, [this] { close(); });
    }

    void onEnter() override {
        widget("pnl_fittings").setVisible(isPart());
        // The page cannot be dragged during a guide, so the buttons registered as its steps stay
        // in place.
        get<ScrollView>("lsv_main").setDragEnabled(!GuideManager::isGuideStart());
        // Has to come before the first refresh, which asks the pager for the piece to show.
        _pager.attach(*this, planeId(), _param["equipType"].toInt(), [this] { refresh(); });
        refresh();
        addStepUI("Btn_Strength", "btn_strength");
        addStepUI("Btn_reform", "btn_remould");
        // Runs after both steps are registered, so that the guide can find their buttons.
        GuideManager::checkShowWithDelay(*this, 0);
    }

    void refreshUI() override {
        const Equipment* piece = EquipController::getEquipInfoById(_pager.equipId());
        // Without a piece the page is left as it was.
        if (!piece) return;
        const Row row = SQL::getEquip(piece->code);
        showGradeName(label("lbl_equip"), row);
        label("lbl_info").setText(row["des"].toText());
        const auto effective = EquipController::getEquipVirtualInfo(*piece);
        // Compares the strength level only: a piece of level 50 that counts as 40 shows the note,
        // while a difference in reform alone does not.
        widget("lbl_down").setVisible(effective && effective->lv != piece->lv);

        showGrowth(widget("pnl_strength"), EquipInfo::describeStrength(*piece), "");
        showGrowth(widget("pnl_transform"), EquipInfo::describeReform(*piece), "+");
        // Equipment can be strengthened from the start, while parts wait for an unlock. Reform is
        // locked for both, each by its own condition.
        widget("btn_strength").setVisible(!isPart() || Unlock::isRaider());
        widget("btn_remould").setVisible(isPart() ? Unlock::isPeiJianChange() : Unlock::isEquipChange());
        checkUIHint();
    }

    static void showGrowth(Widget& panel, const EquipInfo::Growth& growth, const std::string& sign) {
        PrintOut::exchange(panel.label("lbl_level"), growth.level);
        // The panel has two fixed slots, numbered from 1. With a single line the second is hidden,
        // which also clears what the page before had put there.
        for (const std::size_t number : {1, 2}) {
            const bool exists = number <= growth.lines.size();
            panel.widget(fmt::format("pnl_property{}", number)).setVisible(exists);
            if (!exists) continue;
            const EquipInfo::AttrLine& line = growth.lines[number - 1];
            panel.label(fmt::format("txt_property{}", number)).setText(line.name + "：");
            // The figures carry colour markup, so they go through PrintOut and not setText.
            PrintOut::exchange(panel.label(fmt::format("lbl_property{}", number)), sign + line.attr);
        }
    }

    void checkUIHint() override {
        const Int equipId = _pager.equipId();
        RedPoint::hint(widget("btn_strength"), HangerController::checkEquipStrengthHint(planeId(), equipId));
        RedPoint::hint(widget("btn_remould"), HangerController::checkEquipTransformHint(planeId(), equipId));
        // Only parts have the exchange button, whose panel onEnter hides for equipment.
        if (isPart())
            RedPoint::hint(widget("btn_exchange"), HangerController::checkEquipReplaceHint(planeId(), equipId));
    }

    void openTraining(Int type) {
        // Only the way to equipment training counts as a step of the guide.
        if (!isPart()) GuideManager::count();
        open(isPart() ? "PartsTrain" : "EquipTrain", {.param = {{"equipId", _pager.equipId()}, {"type", type}}});
        close();
    }

    /// For the slot of the part in view, which need not be the one that the screen was opened on.
    void btnChange() {
        // The slot's type comes from the piece in view, as paging may have left the one in _param.
        // If the piece is gone, nothing opens.
        if (const Equipment* part = EquipController::getEquipInfoById(_pager.equipId()))
            open("PlaneCross", {.param = {{"equipType", SQL::getEquip(part->code)["type"]}, {"planeId", planeId()}}});
    }

    void btnDischarge() {
        const Int equipId = _pager.equipId();
        // The callback holds the id and not the screen: the page may have turned, or the screen
        // closed, before the answer comes.
        send("Equip_PutOff", {{"equipId", equipId}, {"planeId", planeId()}}, [equipId] {
            // The bag is updated before the notice, so that listeners redraw from data in which
            // the piece is already off.
            BagController::takeOffEquipment(equipId);
            Global::UIPushNotice(Notice::EQUIP_PLACE_SUCCESS);
        });
    }

    // Relies on the order of the types: HK and everything above it are parts.
    bool isPart() const { return _param["equipType"].toInt() >= EQUIP_TYPE::HK; }
    Int planeId() const { return _param["planeId"].toInt(); }

    PiecePager _pager;
};

const ScreenEntry<EquipInfoScreen> entry{
    "EquipInfo", {.layout = "planeMainEquipe", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
