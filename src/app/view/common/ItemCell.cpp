/*
 * Draws an item from its goods code: the code is looked up as a record, and icon, frame, tint and
 * plane marks are then derived from that record. show() first clears what an earlier item left, so
 * one cell can serve many items in turn. The drawing steps read the stored record and must run
 * after the lookup. Around this stand helpers that fill rows of reward cells, open tips, and set
 * up cells for costs and equipment.
 */
#include "app/view/common/ItemCell.h"

#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Music.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GlobalTouch.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace sortie {
namespace {

using BagController::ItemRecord;

/// A plane counts as nearly assembled when no more fragments than this are missing.
constexpr Int nearlyComposed = 10;
/// An aircraft's picture has empty corners, so it may overlap the frame.
constexpr float aircraftScale = 1.2f;
/// The smallest type that a count may be drawn at, and how far a count may grow beyond its cell's scale to reach it.
constexpr float minimumType = 20, maxCountGrowth = 1.6f;
/// The small print of a cell, each with the label whose type it has.
constexpr std::pair<std::string_view, std::string_view> smallPrint[] = {
    {"lbl_Chain", "lbl_Chain"}, {"img_lv", "lbl_lv"}, {"lbl_reformLv", "lbl_reformLv"}, {"pnl_1", "lbl_1"}};

// A type of 0 means that the type is unknown, and the lookup then goes by the code alone.
ItemRecord recordOf(const Goods& goods) {
    const auto type = goods.type != 0 ? std::optional(goods.type) : std::nullopt;
    return BagController::getItemRecordFromAllTblByCodeType(goods.code, type);
}

bool isRune(const ItemRecord& record) {
    return record.goodsType == BagState::GOODS_TYPE_BOOK;
}

bool isAircraft(const ItemRecord& record) {
    return record.goodsType == BagState::GOODS_TYPE_PLANE;
}

bool isAircraftFragment(const ItemRecord& record) {
    return record.goodsType == BagState::GOODS_TYPE_PLANEFRAGMENT;
}

/// The `type` column of runes and tactics means something else.
Int itemTypeOf(const ItemRecord& record) {
    if (isRune(record)) return TOOL_TYPE::RUNE;
    if (record.goodsType == BagState::GOODS_TYPE_TACTIC) return TOOL_TYPE::TACTIC;
    return record.row["type"].toInt();
}

std::string iconOf(const ItemRecord& record, bool big) {
    if (itemTypeOf(record) == TOOL_TYPE::TACTIC) return Asset::getAbilityIcon(record.row["picture"]);
    return BagController::getGoodsIconPathByType(record.row["picture"], record.goodsType, big);
}

// A count in the options goes before the number of goods, and an empty one hides the count
// altogether. Without it, a number of 0 shows nothing.
std::optional<std::string> countText(const Goods& goods, const ItemCellOptions& options) {
    if (options.count) return options.count->empty() ? std::nullopt : options.count;
    if (goods.num == 0) return {};
    return ExWord::bigIntegerFormat(goods.num);
}

// Having exactly enough is green: 50 of 50 is green, 49 of 50 red. For diamonds and gold an
// unknown amount is read from the bag. For other goods it stays unknown and the colour is white.
// The caller's own `owned` does not change, so the amount found here is not displayed.
Color costColor(std::optional<Int> owned, const Goods& needed) {
    const bool isMoney = needed.code == ATTR_CODE::DIAMOND || needed.code == ATTR_CODE::GOLD;
    if (!owned && isMoney) owned = BagController::getItemNumInBagData(needed.code, TOOL_TYPE::ATTR);
    if (!owned) return Colors::var_white;
    return Theme::color(needed.num <= *owned ? "green" : "red");
}

} // namespace

ItemCell::ItemCell() : CellOf("ItemCell", "pnl_cell") {}

ItemCell& ItemCell::show(const Goods& goods, const ItemCellOptions& options) {
    // The later steps mostly switch marks on, so those of the item before must go first.
    hideMarks();
    setLevel(options.level).setCount(countText(goods, options)).onTap({});
    _record = recordOf(goods);
    // For a code without a record the level and count are already set, but nothing below is drawn
    // and the cell takes no taps.
    if (!_record) return *this;

    showIcon(options.bigIcon);
    showFrame();
    // This overwrites the picture that showFrame() has just set, so it has to follow it.
    if (options.frameGrade) setImage("img_bg_empty", Asset::getItemBgByQuality(*options.frameGrade));
    showMaterialLayers(options.bigIcon);
    showPlaneMarks(goods.code);
    // The goods are captured by value because the tap comes long after this call has returned.
    if (options.tappable) onTap([goods] { showItemTip(goods); });
    return *this;
}

ItemCell& ItemCell::clear() {
    hideMarks();
    _record = {};
    setImage("img_bg_empty", Asset::getItemBgByQuality());
    setImage("img_item", {});
    return setLevel({}).setCount({}).onTap({});
}

ItemCell& ItemCell::setCount(const std::optional<std::string>& text) {
    setLabel("lbl_Chain", text);
    return *this;
}

ItemCell& ItemCell::setLevel(const std::optional<std::string>& text) {
    setMark("img_lv", text.has_value());
    setLabel("lbl_lv", text);
    return *this;
}

// A step of 3 reads "+3", and 0 removes the text.
ItemCell& ItemCell::setReformLv(Int step) {
    setLabel("lbl_reformLv", step != 0 ? std::optional("+" + std::to_string(step)) : std::nullopt);
    return *this;
}

ItemCell& ItemCell::setSelected(bool selected) {
    setMark("img_select", selected);
    return *this;
}

// An empty handler turns touch off. show() and clear() both reset the tap this way, so a handler
// of one's own must be set after them.
ItemCell& ItemCell::onTap(std::function<void()> handler, std::string_view sound) {
    if (handler)
        Global::addTouch(*this, {.onTap = std::move(handler), .sound = std::string(sound)});
    else
        setTouchEnabled(false);
    return *this;
}

ItemCell& ItemCell::setOuterScale(float scale) {
    _outerScale = scale;
    // The small print depends on the outer scale as well, so it is fitted again at once.
    onFitted(this->scale());
    return *this;
}

void ItemCell::onFitted(float ownScale) {
    // A cell drawn smaller than its design keeps its counts readable.
    const float scale = ownScale * _outerScale;
    for (const auto& [part, sample] : smallPrint) {
        Widget* print = find<Widget>(part);
        const Label* type = find<Label>(sample);
        // With type of size 24, a total scale of 0.7 gives 20 / 16.8, so the print grows by about
        // 1.19. At 0.5 the result of 1.67 is cut to 1.6, and at 1 the result of 0.83 is raised to
        // 1, so print does not shrink.
        if (print && type) print->setScale(std::clamp(minimumType / (type->fontSize() * scale), 1.f, maxCountGrowth));
    }
}

void ItemCell::hideMarks() {
    for (Node* mark : widget("pnl_marks").children()) mark->setVisible(false);
}

void ItemCell::showIcon(bool big) {
    setImage("img_item", iconOf(_record, big));
    // The scale is set for other items too, since the cell may have held an aircraft before.
    image("img_item").setScale(isAircraft(_record) || isAircraftFragment(_record) ? aircraftScale : 1);
}

void ItemCell::showFrame() {
    const Int grade = _record.row["grade"].toInt();
    std::string frame;
    if (isRune(_record)) frame = Asset::getRuneQualityImgByGrade(grade);
    if (isAircraftFragment(_record)) frame = Asset::getFragBgByQuality(grade);
    // Runes and aircraft fragments have frames of their own. Other items, and those for which no
    // such frame is found, get the common one of their grade.
    setImage("img_bg_empty", frame.empty() ? Asset::getItemBgByQuality(grade) : frame);
    setMark("img_Piece", isAircraftFragment(_record));
}

// Reform materials share white pictures, which the grade tints.
void ItemCell::showMaterialLayers(bool big) {
    const Row row = _record.row;
    const bool tinted = itemTypeOf(_record) == TOOL_TYPE::EQCL && row["subType"].toInt() == 1;
    // The colour is set in either case, so that a reused cell loses the tint of the item before.
    image("img_item").setColor(tinted ? EquipController::getEquipMaterialColor(row["grade"].toInt()) : Colors::none);
    if (!tinted) return;
    setImage("img_sub", BagController::getGoodsIconPathByType(row["picture"].toText() + "_1", _record.goodsType, big));
    if (row["subGrade"].toInt() != 0) setImage("img_trans", Asset::path("EquipUp/", row["subGrade"]));
}

// At most one mark is shown, and the first that applies wins: the plane is in use, it has open
// fetters, or its fragments are nearly complete. The last is for fragments only, which name their
// plane in `planeCode`, while a plane is its own code. UAVs get no mark.
void ItemCell::showPlaneMarks(Int code) {
    const Int type = itemTypeOf(_record);
    const bool isFragment = type == TOOL_TYPE::ZJSP;
    if (!isFragment && (!isAircraft(_record) || type == TOOL_TYPE::UAV)) return;

    const Int plane = isFragment ? _record.row["planeCode"].toInt() : code;
    if (PlaneController::isPlaneOn(plane)) return setMark("img_battle");
    if (!PlaneController::getPlaneOpenFetters(plane).empty()) return setMark("img_chain");
    if (!isFragment) return;
    const Int missing = _record.row["needNum"].toInt() - BagController::getPlaneFragmentNumBuyCode(code);
    // With 50 needed, 42 owned leaves 8 missing and shows the mark. With 39 owned 11 are missing,
    // and with 50 none, so neither shows it.
    setMark("img_compoundSoon", missing > 0 && missing <= nearlyComposed);
}

// The slots are remembered on the line and used again. With five slots and three rewards the last
// two are hidden, not removed, and a later list of five finds them there. The cells returned are
// in the order of the rewards, one for each.
std::vector<ItemCell*> showRewards(Widget& holder, const std::vector<Goods>& rewards, float side) {
    auto* scroller = dynamic_cast<ScrollView*>(&holder);
    Widget& line = scroller ? scroller->content() : holder;
    auto& slots = line.attachment<std::vector<Handle<Widget>>>("rewards");
    // Slots destroyed in the meantime must go before the count is compared, or too few would be
    // added and a dead handle followed below.
    std::erase_if(slots, [](const Handle<Widget>& slot) { return !slot; });
    while (slots.size() < rewards.size()) slots.emplace_back(line.add<Widget>(Size{side, side}));

    std::vector<ItemCell*> cells;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Widget& slot = *slots[index];
        slot.setSize({side, side}).setVisible(index < rewards.size());
        if (slot.visible()) cells.push_back(&ItemCell::in(slot).show(rewards[index]));
    }
    return cells;
}

std::vector<ItemCell*> showRewards(Widget& holder, const Value& rewards, float side) {
    return showRewards(holder, Goods::parseList(rewards), side);
}

void showItemTip(const Goods& goods, Int level) {
    const ItemRecord record = recordOf(goods);
    // Without a record the tip gets the type that the goods came with, even if it is 0.
    const Int type = record ? itemTypeOf(record) : goods.type;
    Dialogs::showMultiDialog("ItemTip", {.param = {{"code", goods.code}, {"type", type}, {"lv", level}}});
}

std::string itemName(const Goods& goods) {
    return recordOf(goods).row["name"].toText();
}

std::string itemIcon(const Goods& goods) {
    const ItemRecord record = recordOf(goods);
    return record ? iconOf(record, false) : std::string();
}

void showGradeName(Label& label, Row row) {
    label.setText(row["name"].toText()).setColor(Colors::ofGrade(row["grade"].toInt()));
}

ItemCell& BagController::createItemCellByCode(Widget& holder, const Goods& goods, const ItemCellOptions& options) {
    holder.setVisible(true);
    // The holder lets touches through, so that what lies under it can still react to them.
    if (options.tappable) holder.setSwallowTouches(false);
    // With `newCell` the holder gains one more cell at each call.
    return (options.newCell ? holder.add<ItemCell>() : ItemCell::in(holder)).show(goods, options);
}

// Shows "3/10" for 3 owned of 10 needed, or just "10" when the owned amount is not given. The
// cell's usual count is switched off with an empty text, since the amounts take its place.
ItemCell& BagController::addRichNumText(Widget& holder, std::optional<Int> owned, const Goods& needed, bool bigIcon) {
    ItemCell& cell = createItemCellByCode(holder, needed, {.count = "", .tappable = false, .bigIcon = bigIcon});
    const Color color = costColor(owned, needed);
    Widget& amounts = cell.widget("pnl_1");
    amounts.label("lbl_1").setText(ExWord::bigIntegerFormat(owned.value_or(0))).setColor(color);
    amounts.label("lbl_1").setVisible(owned.has_value());
    amounts.label("lbl_2").setText((owned ? "/" : "") + ExWord::bigIntegerFormat(needed.num)).setColor(color);
    amounts.setVisible(true);
    constexpr float widest = ItemCell::side + 12;
    // Amounts wider than the limit are shrunk to fit, and narrower ones are not enlarged. This
    // replaces the scale that onFitted() gave `pnl_1`, and a later setOuterScale() sets it anew.
    amounts.setScale(std::min(1.f, widest / amounts.width()));
    return cell;
}

ItemCell& EquipController::createEquipCell(Widget& holder, const Equipment& piece) {
    return ItemCell::in(holder)
        .show({piece.code, TOOL_TYPE::EQUIP, 0}, {.tappable = false, .level = "Lv" + std::to_string(piece.lv)})
        .setReformLv(piece.realTransLv);
}

} // namespace sortie
