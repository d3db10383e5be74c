#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

constexpr double shownSeconds = 1;

/// A short celebration that closes itself. `_param` has its `type` ("planeUp", "rankUp" or "buyFund") and maybe a `lv`.
class PlaneLvUp final : public Screen {
    void onEnter() override {
        refreshUI();
        playTimeline();
        after(shownSeconds, [this] { close(); });
    }

    void refreshUI() override {
        const std::string type = _param["type"].toText();
        for (const std::string kind : {"planeUp", "rankUp", "buyFund"}) widget("pnl_" + kind).setVisible(kind == type);
        if (_param.has("lv")) label("fnt_lv").setText("Lv" + _param["lv"].toText());
        label("fnt_lv").setVisible(type == "planeUp" || type == "rankUp");
    }
};

const ScreenEntry<PlaneLvUp> entry{
    "PlaneLvUp", {.layout = "PlaneLevelUp", .popup = true, .chatButton = false, .noTouchGuard = true}};

} // namespace
} // namespace sortie
