#include "app/controller/UnionController.h"
#include "app/manager/core/Screen.h"
#include "app/view/Union/UnionTabs.h"

#include <array>

namespace sortie {
namespace {

enum TabType { TYPE_SET = 1, TYPE_APPLY, TYPE_MAIL };

struct Tab {
    std::string_view button, panel;
    Component& (*create)(Component& host, Widget& panel);
};
constexpr std::array<Tab, 3> tabs{{{"btn_set", "pnl_set", UnionTabs::createSet},
                                   {"btn_apply", "pnl_apply", UnionTabs::createApply},
                                   {"btn_mail", "pnl_mail", UnionTabs::createMail}}};

/// The officers' screen, whose tabs are the guild's settings, the applications and guild mail.
class UnionSetting final : public Screen {
    void controlRegister() override {
        for (int type = TYPE_SET; type <= TYPE_MAIL; ++type)
            onTap(tabs[type - 1].button, Sound::tabSwitch, [this, type] { btnTabSwitch(type); });
    }

    void onEnter() override { btnTabSwitch(TYPE_APPLY); }

    // What is drawn again from the server's word, as after the check of a command whose reply was lost, is the tab on
    // show.
    void refreshUI() override {
        if (_tab) _tab->refresh();
    }

    void checkUIHint() override {
        RedPoint::hint(button("btn_apply"), UnionController::checkUnionApplyHint());
        RedPoint::hint(button("btn_set"), UnionController::checkUnionUpgradeHint());
        if (_tab) _tab->checkUIHint();
    }

    void btnTabSwitch(int type) {
        markTab({tabs[0].button, tabs[1].button, tabs[2].button}, type - 1);
        for (int index = 0; index < std::ssize(tabs); ++index) {
            get<Button>(tabs[index].button)
                .setTextColor(index == type - 1 ? Colors::btn_highlight : Colors::btn_normal);
            widget(tabs[index].panel).setVisible(index == type - 1);
        }
        if (_tab) _tab->dispose();
        _tab = tabs[type - 1].create(*this, widget(tabs[type - 1].panel));
    }

    Handle<Component> _tab;
};

const ScreenEntry<UnionSetting> entry{
    "UnionSetting", {.layout = "UnionSetting", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
