#include "app/controller/BagController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

/// Every guild badge in a grid, the one that its opener holds marked. A confirmed tap hands the badge back in the
/// notice "UNION_SELECT_ICON_SUCCESS" {icon}. `_param` has the `icon` held.
class UnionSelectIcon final : public Screen {
    void refreshUI() override {
        std::vector<Int> ids;
        for (Int id = 1; id <= SQL::getGuildIcon(); ++id) ids.push_back(id);
        const std::string held = _param["icon"].toText();
        fillList("scv_icons", ids, [this, held](Widget& cell, Int id) {
            const Row badge = SQL::getGuildIcon(id);
            Button& icon = cell.get<Button>("img_icon");
            cell.widget("img_select").setVisible(badge && badge["picture"].toText() == held);
            icon.setVisible(bool(badge));
            if (!badge) return;
            icon.setPictures(BagController::getGoodsIconPathByType(badge["picture"], badge["path"].toText()));
            onTap(icon, [this, picture = badge["picture"].toText()] { choose(picture); });
        }).scrollToStart();
    }

    void choose(const std::string& picture) {
        confirm(L(13034), L(13035), [this, picture] {
            Global::UIPushNotice(Notice::UNION_SELECT_ICON_SUCCESS, {{"icon", picture}});
            close();
        });
    }
};

const ScreenEntry<UnionSelectIcon> entry{"UnionSelectIcon", {.layout = "UnionSelectIcon", .popup = true}};

} // namespace
} // namespace sortie
