/*
 * Fills two kinds of rune card from a table row and an optional level, sharing helpers for frame,
 * icon and level text. Each fill sets images, marks and labels for the empty case too, so a card
 * can be refilled without a reset.
 */
#include "app/view/common/RuneCell.h"

#include "app/controller/RuneController.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"

namespace sortie {
namespace {

std::string frameOf(Row rune) {
    return Asset::getRuneQualityImgByGrade(rune["grade"].toInt());
}

std::string iconOf(Row rune) {
    return rune ? Asset::path("icon/", rune["picture"]) : std::string();
}

std::optional<std::string> levelText(std::optional<Int> level) {
    // A level of 0 still counts as a level and reads "Lv0".
    return level ? std::optional("Lv" + std::to_string(*level)) : std::nullopt;
}

} // namespace

RuneCell::RuneCell() : CellOf("PlaneRuneCell", "pnl_cell") {}

RuneCell& RuneCell::show(Row rune, std::optional<Int> level) {
    setImage("img_bg", frameOf(rune));
    setImage("img_icon", iconOf(rune));
    setMark("img_num_bg", level.has_value());
    setLabel("lbl_lv", levelText(level));
    label("lbl_lv").setColor(Colors::number);
    return *this;
}

RuneCell& RuneCell::setSelected(bool selected) {
    setMark("img_select", selected);
    return *this;
}

RuneFrameCell::RuneFrameCell() : CellOf("PlaneRuneFrameCell", "Panel_1") {}

RuneFrameCell& RuneFrameCell::setUIContent(Int slot, const RuneEntry* rune, Int playerLv) {
    const Row row = rune ? rune->localdata : Row();
    const Int limitLv = RuneController::getRuneOpenLv(slot);
    // Reaching the limit is enough: with a limit of 30, level 29 is locked and level 30 is open.
    const bool locked = playerLv < limitLv;
    setImage("img_bg", frameOf(row));
    setImage("img_icon", iconOf(row));
    // The add mark needs a slot that is both open and without a rune row.
    setMark("img_add", !row && !locked);
    setMark("img_lock", locked);
    setLabel("lbl_lock", locked ? std::optional(L(14024, {limitLv})) : std::nullopt);
    setLabel("lbl_lv", levelText(rune ? std::optional(rune->onlinedata.lv) : std::nullopt));
    // Set both ways, so a slot that was locked takes touches again once the player's level allows
    // it.
    image("img_bg").setTouchEnabled(!locked);
    return *this;
}

} // namespace sortie
