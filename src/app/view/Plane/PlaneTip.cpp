#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

/// The texts of the four classes follow each other from these ids.
constexpr Int firstClassName = 1001, firstClassTrait = 111018;

/// Names a plane and explains its class. `_param` is {name, grade, isMain, type}.
class PlaneTip final : public Screen {
    void controlRegister() override {
        onTap("pnl_bg", Sound::none, [this] { btnClose(); });
    }

    void refreshUI() override {
        const bool isMain = _param["isMain"] == true;
        const Int type = _param["type"].toInt();
        label("lbl_planename").setText(_param["name"].toText());
        label("lbl_planename").setColor(Colors::ofGrade(_param["grade"].toInt(ITEM_QUALITY::RED)));
        widget("img_type").setBackground(Asset::getNameBoardTypeImg(isMain));
        PlaneController::showType(label("lbl_type").setColor(isMain ? Colors::p_main : Colors::p_wing), type);
        if (type < PLANE_TYPE::ZDJ || type > PLANE_TYPE::JYJ) return;
        label("lbl_type2").setText(L(firstClassName + type - PLANE_TYPE::ZDJ));
        label("lbl_trait").setText(L(firstClassTrait + type - PLANE_TYPE::ZDJ));
    }
};

const ScreenEntry<PlaneTip> entry{"PlaneTip", {.layout = "PlaneTip", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
