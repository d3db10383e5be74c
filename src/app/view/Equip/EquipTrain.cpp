#include "app/view/Equip/EquipTrain.h"

#include "app/controller/HangerController.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Equip/PiecePager.h"
#include "app/view/Equip/PiecePanel.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

using EquipTrain::TYPE_GZ;
using EquipTrain::TYPE_QH;

constexpr float reformEffectScale = 26;

/// A pager over a unit's pieces, with a strengthen tab and a reform tab for the one in view.
class TrainingHost : public Screen {
protected:
    using EmbedPanel = Component& (*)(Component& host, Widget& holder, Int equipId);
    TrainingHost(EmbedPanel strengthen, EmbedPanel reform, Unlock::Gate reformGate)
        : _embedStrengthen(strengthen), _embedReform(reform), _isReformOpen(reformGate) {}

    void onEnter() override {
        const Equipment* piece = EquipController::getEquipInfoById(_param["equipId"].toInt());
        if (!piece) return close();
        _planeId = piece->planeId;
        _pager.attach(*this, _planeId, SQL::getEquip(piece->code)["type"].toInt(), [this] { showPage(); });
        const Plane& unit = PlaneData.find(_planeId);
        PlaneController::createNameBoard(widget("pnl_planename"),
                                         unit.isUAV() ? SQL::getUAV(unit.code) : SQL::getPlane(unit.code), 1,
                                         unit.hangerPlace == 1);
        selectTab(_param["type"] == TYPE_GZ && _isReformOpen(true) ? TYPE_GZ : TYPE_QH);
    }

    /// Redraws the panel in view where it is, so that a reply it still waits for finds it.
    void redrawPanel() {
        if (_panel) _panel->refresh();
        checkUIHint();
    }

    PiecePager _pager;

private:
    void controlRegister() override {
        onTap("btn_upgrade", Sound::tabSwitch, [this] { selectTab(TYPE_QH); });
        onTap("btn_transform", Sound::tabSwitch, [this] {
            if (_isReformOpen(true)) selectTab(TYPE_GZ);
        });
    }

    void selectTab(Int type) {
        _curType = type;
        markLitTab({"btn_upgrade", "btn_transform"}, type == TYPE_GZ);
        if (!_isReformOpen()) button("btn_transform").setTextColor(Colors::grey);
        showPage();
    }

    void showPage() {
        _panel = (_curType == TYPE_GZ ? _embedReform : _embedStrengthen)(*this, widget("pnl_train"), _pager.equipId());
        checkUIHint();
    }

    void checkUIHint() override {
        RedPoint::hint(widget("btn_upgrade"), canGrow(TYPE_QH));
        RedPoint::hint(widget("btn_transform"), canGrow(TYPE_GZ));
        // An arrow leads on once there is nothing to do on this page.
        RedPoint::hint(widget("btn_left"), canGrow(_curType, -1) && !canGrow(_curType));
        RedPoint::hint(widget("btn_right"), canGrow(_curType, 1) && !canGrow(_curType));
    }

    bool canGrow(Int type, int pagesOn = 0) const {
        const Int equipId = _pager.equipId(pagesOn);
        return type == TYPE_GZ ? HangerController::checkEquipTransformHint(_planeId, equipId)
                               : HangerController::checkEquipStrengthHint(_planeId, equipId);
    }

    const EmbedPanel _embedStrengthen, _embedReform;
    /// The panel of the tab and page in view.
    Handle<Component> _panel;
    const Unlock::Gate _isReformOpen;
    Int _planeId = 0, _curType = TYPE_QH;
};

/// Grows the ordinary equipment of a unit.
class EquipTrainScreen final : public TrainingHost {
public:
    EquipTrainScreen() : TrainingHost(embedEquipStrengthen, embedEquipReform, Unlock::isEquipChange) {}

private:
    void noticeRegister() override {
        on(Notice::EQUIP_TRAIN_SUCCESS, [this](const Value& aniType) {
            _pager.reload();
            if (aniType == "EquipReform")
                TaskCodeHelp::createPuEffect(widget("pnl_pu"), "varnel_zhuangbeigaizao", {.scale = reformEffectScale});
        });
    }

    /// A check that finds a lost step went through redraws the screen: the pictures and the panel show the pieces as
    /// they now stand.
    void refreshUI() override {
        _pager.reload();
        redrawPanel();
    }

    void addGuide() override { addStepUI("Btn_close", "btn_close"); }

    void btnClose() override {
        GuideManager::count();
        close();
    }
};

/// Grows the parts of a unit.
class PartsTrainScreen final : public TrainingHost {
public:
    PartsTrainScreen() : TrainingHost(embedPartStrengthen, embedPartReform, Unlock::isPeiJianChange) {}
};

// The chat button would stand on the tabs.
const ScreenEntry<EquipTrainScreen> equipEntry{
    "EquipTrain",
    {.layout = "PlaneAttr_8", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};
const ScreenEntry<PartsTrainScreen> partsEntry{
    "PartsTrain",
    {.layout = "PlaneAttr_9", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
