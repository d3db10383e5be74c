/*
 * Describes one item in a popup, or passes aircraft on to the PlaneDetail dialog. onEnter asks
 * planeDetailParam first; if that returns nothing, fill shows the cell, the owned count and, by
 * kind of goods, either attribute lines or a description. Equipment and runes become TipLine lists
 * by a walk through tipAttributes, and showLines puts those into the labels.
 */
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

struct TipAttribute {
    std::string_view key;
    Int name;
    bool isPercent = false;
};
constexpr Int attackName = 14022;
// The order here is the order of the lines in a tip. Each key is looked up as a column of the
// equipment or rune row, and isPercent marks values kept in hundredths of a percent, so 1500
// stands for 15%.
constexpr TipAttribute tipAttributes[] = {
    {"attack", attackName},      {"hp", 100451},           {"physicalAttack", 100452}, {"magicAttack", 100453},
    {"physicalDefense", 100454}, {"magicDefense", 100455}, {"crit", 100428},           {"critResis", 100434, true},
    {"critHarm", 100458, true},  {"hit", 100425, true},    {"dodge", 100431, true},
};

struct TipLine {
    Int name;
    std::string value;
};

std::string percentText(double hundredths) {
    return Strings::number(hundredths / 100) + "%";
}

std::vector<TipLine> equipmentLines(Row piece) {
    std::vector<TipLine> lines;
    for (const auto& [key, name, isPercent] : tipAttributes)
        if (const double value = piece[key].toDouble(); value != 0)
            lines.push_back({name, isPercent ? percentText(value) : Strings::number(value)});
    return lines;
}

/// One line at most: the only runes with two attributes raise both attacks alike.
std::vector<TipLine> runeLines(Row rune, Int level) {
    // With k at 500 and level 4 the factor is 1 + .05 * 4 = 1.2, so a percent value of 300 becomes
    // 360 and shows as 3.6%. Values that are no percentages go through getRuneAmount instead.
    const double growth = 1 + rune["k"].toDouble() / 10000 * static_cast<double>(level);
    std::vector<TipLine> lines;
    for (const auto& [key, name, isPercent] : tipAttributes)
        if (const double value = rune[key].toDouble(); value != 0)
            lines.push_back({name, isPercent ? percentText(value * growth)
                                             : std::to_string(RuneController::getRuneAmount(rune, key, level))});
    // Two lines become one under the general attack name, with the value of whichever came first
    // in tipAttributes.
    if (lines.size() > 1) return {{attackName, lines.front().value}};
    return lines;
}

/// What the plane's details are opened with; absent for anything that is no aircraft.
Value planeDetailParam(Int code, Int type) {
    if (type == TOOL_TYPE::UAV) return {{"code", code}, {"type", type}};
    if (type == TOOL_TYPE::ZJSP) return {{"fragmentCode", code}};
    if (type == TOOL_TYPE::UAVSP) return {{"uavFragmentCode", code}};
    if (isPlaneType(type)) return {{"code", code}};
    return {};
}

/// Tells what an item is and how many the player has. For aircraft it hands over to their details.
class ItemTip final : public Screen {
    void controlRegister() override {
        onTap("pnl_bg", Sound::none, [this] { btnClose(); });
    }

    void onEnter() override {
        const Goods goods = Goods::from(_param);
        const Value detail = planeDetailParam(goods.code, goods.type);
        if (detail.isAbsent()) return fill(goods);
        close();
        Dialogs::showDialog("PlaneDetail", {.param = detail});
    }

    void fill(const Goods& goods) {
        const ItemCell& cell = ItemCell::in(widget("pnl_cell")).show(goods, {.count = "", .tappable = false});
        widget("row_owned").setVisible(goods.code != CNSM_CODE::PFUNKNOWN);
        const auto [row, goodsType] = cell.record();
        // Without a record, the name, the number and the description stay as the layout has them;
        // only the cell and row_owned have been set.
        if (!row) return;

        showGradeName(label("lbl_name"), row);
        image("img_glow").setColor(Colors::ofGrade(row["grade"].toInt()));
        label("lbl_num_0").setText(BagController::getItemNumInBagData(goods.code, goods.type));
        // Equipment of type HK_XK_PJ matches none of the attribute cases and gets its description.
        // A component fragment shows the attributes of the equipment that its equipCode names, not
        // its own.
        if (goodsType == BagState::GOODS_TYPE_BOOK)
            showLines(runeLines(row, _param["lv"].toInt()));
        else if (goodsType == BagState::GOODS_TYPE_EQUIP && row["type"].toInt() != EQUIP_TYPE::HK_XK_PJ)
            showLines(equipmentLines(row));
        else if (goodsType == BagState::GOODS_TYPE_COMPONENTFRAGMENT)
            showLines(equipmentLines(SQL::getEquip(row["equipCode"])));
        else
            label("lbl_des").setText((row["description"].isAbsent() ? row["des"] : row["description"]).toText());
    }

    void showLines(const std::vector<TipLine>& lines) {
        std::size_t index = 0;
        // There are two labels: with one line the second is hidden, with none the whole panel is,
        // and lines past the second are not shown.
        for (Label* shown : {&label("lbl_des"), &label("lbl_des_0")}) {
            shown->setVisible(index < lines.size());
            if (shown->visible()) shown->setText(L(lines[index].name) + "+" + lines[index].value).applyStyle("value");
            ++index;
        }
        widget("pnl_text").setVisible(!lines.empty());
    }
};

const ScreenEntry<ItemTip> entry{"ItemTip", {.layout = "ItemTip", .popup = true}};

} // namespace
} // namespace sortie
