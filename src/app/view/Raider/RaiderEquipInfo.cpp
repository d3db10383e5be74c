/*
 * Shows one kind of part, looked up by the `code` it is opened with: icon, name in its grade's
 * colour, description, type and two groups of bonuses. showBonuses serves both groups, with a
 * member pointer choosing the column and a function turning the amount into text.
 */
#include "app/controller/RaiderController.h"
#include "app/data/PlaneData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr int bonusesShown = 2;
constexpr Int highestGrade = 6;

using Column = std::string_view PlaneState::AttrColumns::*;

/// The details of a kind of part, given its `code`.
class RaiderEquipInfo final : public Screen {
    void controlRegister() override {
        onTap("btn_confirm", [this] { close(); });
    }

    void refreshUI() override {
        const Row part = SQL::getEquip(_param["code"]);
        const Int grade = part["grade"].toInt(highestGrade), type = part["type"].toInt();
        ItemCell::in(widget("pnl_item")).show({part.id(), type, 0}, {.tappable = false});
        label("lbl_name").setText(part["name"].toText()).setTextColor(RaiderController::getColorByEquipGrade(grade));
        image("img_grade").setPicture(Asset::getItemGrade(grade));
        label("lbl_des").setText(part["des"].toText());
        label("lbl_type").setText(type == EQUIP_TYPE::HK ? L(2132) : type == EQUIP_TYPE::XK ? L(2133) : "");

        showBonuses("flat", part, &PlaneState::AttrColumns::value, [](const Value& amount) { return amount.toText(); });
        // This column holds hundredths of a percent, so 250 is shown as +2.5%.
        showBonuses("research", part, &PlaneState::AttrColumns::research,
                    [](const Value& hundredths) { return Value(hundredths.toDouble() / 100).toText() + "%"; });
    }

    void showBonuses(const std::string& section, Row part, Column column, std::string (*format)(const Value&)) {
        // The captions are set first and then overwritten from the top: with one bonus found, row
        // 1 shows it and row 2 keeps its caption.
        label("lbl_" + section + "Name1").setText(L(110821));
        label("lbl_" + section + "Name2").setText(L(110820));
        int shown = 0;
        for (const auto& attribute : PlaneData.ATTR_KEY) {
            const Value amount = part[attribute.*column];
            // Zero amounts take no row, and after two rows the rest are passed over, so the order
            // of ATTR_KEY decides which are seen.
            if (amount.toDouble() == 0 || shown == bonusesShown) continue;
            const std::string row = std::to_string(++shown);
            label("lbl_" + section + "Name" + row).setText(L(attribute.name) + ":");
            label("lbl_" + section + "Value" + row).setText("+" + format(amount));
        }
    }
};

const ScreenEntry<RaiderEquipInfo> entry{"RaiderEquipInfo",
                                         {.layout = "RaiderItemTips", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
