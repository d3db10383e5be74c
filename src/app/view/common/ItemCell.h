#pragma once

#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/Goods.h"
#include "app/lib/Music.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

/// How an item cell differs from the usual one, which shows its amount and opens its tip when tapped.
struct ItemCellOptions {
    /// In place of the amount; "" for no text. An amount of 0 shows nothing by itself.
    std::optional<std::string> count = {};
    /// Adds a cell beside those that the holder has, at its natural size.
    bool newCell = false;
    bool tappable = true;
    std::optional<std::string> level = {};
    bool bigIcon = false;
    /// The frame of this grade in place of the goods' own, for goods that stand for something graded apart.
    std::optional<Int> frameGrade = {};
};

/// An item's icon on its grade frame, 108 square and named "pnl_cell". Every filling hides the marks, so set yours
/// afterwards: img_select, img_equiped, img_compound, img_timelimit, img_recommend, img_need, img_double, img_banner,
/// fnt_vip, btn_tips, btn_tips_Piece, img_battle, img_chain, img_compoundSoon.
class ItemCell final : public CellOf<ItemCell> {
public:
    static constexpr float side = 108;

    ItemCell();

    /// Type 0 looks the code up in every table. A code without a row leaves the picture as it was.
    ItemCell& show(const Goods& goods, const ItemCellOptions& options = {});
    /// An empty frame.
    ItemCell& clear();

    ItemCell& setCount(const std::optional<std::string>& text);
    ItemCell& setLevel(const std::optional<std::string>& text);
    /// "+n", unless it is 0.
    ItemCell& setReformLv(Int step);
    ItemCell& setSelected(bool selected);
    /// In place of opening the tip; nothing for no taps at all.
    ItemCell& onTap(std::function<void()> handler, std::string_view sound = Sound::baseButton);

    /// For a cell inside something that is drawn smaller, such as a ring scaled to fit the screen: its counts grow
    /// for that scale too. Animated scales are left out, since a count keeps the size that it is given.
    ItemCell& setOuterScale(float scale);

    /// The row and goods type of what it shows.
    const BagController::ItemRecord& record() const { return _record; }

private:
    void onFitted(float scale) override;
    void hideMarks();
    void showIcon(bool big);
    void showFrame();
    void showMaterialLayers(bool big);
    void showPlaneMarks(Int code);

    BagController::ItemRecord _record;
    float _outerScale = 1;
};

/// Fills a `row`, `grid` or horizontal `list` with one tappable cell for each reward, each `side` units square.
/// Call it again at will: the cells are reused.
std::vector<ItemCell*> showRewards(Widget& holder, const std::vector<Goods>& rewards, float side = ItemCell::side);
/// The same for a reply's records or a table's text "code,type,num;...".
std::vector<ItemCell*> showRewards(Widget& holder, const Value& rewards, float side = ItemCell::side);

/// Opens the tip of an item, or the details of a plane. `level` is that of a rune.
void showItemTip(const Goods& goods, Int level = 0);
/// An item's name and its small icon, for texts and price tags.
std::string itemName(const Goods& goods);
std::string itemIcon(const Goods& goods);
/// Writes a row's name in the colour of its grade.
void showGradeName(Label& label, Row row);

namespace BagController {

/// Shows the holder and fills its cell.
ItemCell& createItemCellByCode(Widget& holder, const Goods& goods, const ItemCellOptions& options = {});
/// A cost: the item with "owned/needed", green when there is enough and red when not. Without an owned amount, only the
/// needed one shows. The cell takes no taps.
ItemCell& addRichNumText(Widget& holder, std::optional<Int> owned, const Goods& needed, bool bigIcon = false);

} // namespace BagController

namespace EquipController {
/// An owned piece with its level and reform step. The cell takes no taps.
ItemCell& createEquipCell(Widget& holder, const Equipment& piece);
} // namespace EquipController

} // namespace sortie
