/*
 * Fills plane cards, the line-up of six made from them, and the name board. Rows, owned planes,
 * bag stacks and reply records are first turned into a PlaneKind and a PlaneGrowth, which
 * refreshCell then draws. A card drops the parts that its type has no use for when it is made, and
 * the refresh methods put up with their absence, so the same calls serve cards of different types.
 * Cards are reused, so a filling also has to hide what an earlier one showed.
 */
#include "app/view/common/PlaneCell.h"

#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/ui/PicturesAhead.h"

#include <fmt/format.h>

namespace sortie {
namespace {

constexpr int lineUpSlots = 6;
constexpr std::string_view layoutName = "PlaneCell";

bool isFragmentType(Int type) {
    return type == TOOL_TYPE::ZJSP || type == TOOL_TYPE::UAVSP;
}

// Keeps a missing number apart from a 0: a missing level hides its row, while a level of 0 is
// shown.
std::optional<Int> numberIfGiven(const Value& value) {
    return value.isAbsent() ? std::nullopt : std::optional(value.toInt());
}

std::string numbered(std::string_view stem, Int number) {
    return fmt::format("{}{}", stem, number);
}

// Nation, type and the rest come from the plane row under the puppet's code; the puppet then
// replaces the name and picture, and the monster the grade.
PlaneKind kindOfMonster(Row monster) {
    const Row puppet = SQL::getPuppet(monster["puppet"]);
    PlaneKind kind = SQL::getPlane(monster["puppet"]);
    kind.name = puppet["name"].toText();
    kind.picture = puppet["icon"].toText();
    kind.grade = monster["grade"].toInt();
    return kind;
}

} // namespace

PlaneKind::PlaneKind(Row row)
    : name(row["name"].toText()), picture(row["picture"].toText()), grade(row["grade"].toInt()),
      nation(row["nation"].toInt()), type(row["type"].toInt()), planeType(row["planeType"].toInt()),
      needNum(row["needNum"].toInt()) {
    // A fragment takes the code of its plane, not of its own row, so that lookups by code find the
    // plane.
    code = isFragmentType(type) ? row["planeCode"].toInt() : row.id();
}

PlaneGrowth::PlaneGrowth(const Plane& unit) : star(unit.star), isMain(unit.hangerPlace == 1) {
    // Without a code there is no plane, so level and reform step stay unset and the card hides
    // them instead of showing zeros.
    if (unit.code == 0) return;
    lv = unit.lv;
    reformLv = unit.reformLv;
}

PlaneGrowth::PlaneGrowth(const BagItem& stack) {
    // Other stacks leave the count unset, which is how refreshCell knows to hide the piece parts.
    if (isFragmentType(stack.type)) fragments = stack.num;
}

PlaneGrowth::PlaneGrowth(const Value& record)
    : lv(numberIfGiven(record["lv"])), reformLv(numberIfGiven(record["reformLv"])), star(record["star"].toInt()),
      isMain(record["hangerPlace"].toInt() == 1) {
    if (isFragmentType(record["type"].toInt())) fragments = record["num"].toInt();
}

// ---- The card

PlaneCell::PlaneCell(Type type) : CellOf(layoutName, "pnl_cell"), _type(type) {
    removeUnusedParts();
}

void PlaneCell::decodeAhead(PicturesAhead& ahead, Int grade) {
    ahead.addLayout(layoutName);
    // The same picture that refreshBg asks for when the card is no fragment; a fragment's
    // background is not prepared here.
    ahead.addPicture(Asset::getPlaneBkgIconByGrade(grade, false));
    if (grade == ITEM_QUALITY::RED) TaskCodeHelp::decodeRedBgAhead(ahead);
}

// Parts are dropped through deleteRegister because its flags keep setMark from reporting them
// later. A TYPE_9 card, for example, loses lbl_openLv and img_ok but keeps the piece parts and the
// chain.
void PlaneCell::removeUnusedParts() {
    if (_type != TYPE_2) deleteRegister({"lbl_openLv"});
    if (_type != TYPE_5) deleteRegister({"img_ok"});
    if (_type != TYPE_2 && _type != TYPE_9)
        deleteRegister({"img_Piece", "lbl_Piecehave", "lbl_Pieceneed", "row_pieces"});
    if (_type != TYPE_1 && _type != TYPE_4 && _type != TYPE_8 && _type != TYPE_9) deleteRegister({"img_chain"});
    if (_type == TYPE_1 || _type == TYPE_8) deleteRegister({"lay_star", "lbl_lv", "row_lv", "lbl_reformLv"});
    if (_type == TYPE_8) deleteRegister({"btn_tips", "lbl_name", "img_bar_bg", "lbl_planeform", "img_planeform"});
    if (_type == TYPE_10) deleteRegister({"lay_star", "img_attack"});
}

PlaneCell& PlaneCell::refreshCell(const PlaneKind& pTemp, const PlaneGrowth& pData) {
    _kind = pTemp;
    const bool isFragment = isFragmentType(_kind.type);
    // A fragment's own type only says that it is a fragment, so the caption uses the type of its
    // plane.
    refreshName(_kind.name, isFragment ? _kind.planeType : _kind.type, pData.isMain);
    refreshIcon(_kind.picture).refreshBg(_kind.grade, isFragment);
    refreshNation(_kind.planeType == TOOL_TYPE::UAV ? 0 : _kind.nation);
    refreshStars(pData.star).refreshLv(pData.lv).refreshReformLv(pData.reformLv);
    // TYPE_2 keeps the piece parts too, but they are not touched here: refreshFragmentType and
    // refreshFragmentNum fill them.
    if (_type != TYPE_9) return *this;

    // Set both ways, since a reused card may go from a fragment to a whole plane.
    setMark("img_Piece", pData.fragments.has_value());
    setMark("row_pieces", pData.fragments.has_value());
    return pData.fragments ? refreshFragmentNum(*pData.fragments, _kind.needNum) : *this;
}

PlaneCell& PlaneCell::show(const Plane& unit) {
    return refreshCell(PlaneController::getUnitRow(unit.code), unit);
}

PlaneCell& PlaneCell::show(Int code) {
    return refreshCell(PlaneController::getUnitRow(code));
}

PlaneCell& PlaneCell::onTap(std::function<void()> handler) {
    if (handler)
        Global::addTouch(*this, {.onTap = std::move(handler), .sound = std::string(Sound::baseButton)});
    else
        setTouchEnabled(false);
    return *this;
}

PlaneCell& PlaneCell::refreshSelectedBtn(bool selected) {
    setMark("btn_tips", selected);
    return *this;
}

PlaneCell& PlaneCell::refreshOKBtn(bool shown) {
    setMark("img_ok", shown);
    return *this;
}

PlaneCell& PlaneCell::refreshChain(Int openFetters) {
    setMark("img_chain", openFetters > 0);
    return *this;
}

PlaneCell& PlaneCell::refreshComList(Int jointAttacks) {
    setMark("img_attack", jointAttacks > 0);
    return *this;
}

PlaneCell& PlaneCell::refreshNodeGray(bool grey) {
    // No card type drops these three, so they are fetched without a check.
    for (const char* part : {"img_bg_empty", "img_item", "img_nation"}) widget(part).setGrey(grey);
    return *this;
}

PlaneCell& PlaneCell::refreshIconColor(Color tint) {
    image("img_item").setColor(tint);
    return *this;
}

// Only TYPE_2 keeps this label; on other cards the call does nothing.
PlaneCell& PlaneCell::refreshHelperOpenLv(bool shown, std::string_view text) {
    setLabel("lbl_openLv", shown ? std::optional(std::string(text)) : std::nullopt);
    return *this;
}

PlaneCell& PlaneCell::refreshFragmentType(Int planeType) {
    if (Label* caption = find<Label>("lbl_planeform")) PlaneController::showType(*caption, planeType);
    setMark("img_Piece");
    return *this;
}

PlaneCell& PlaneCell::refreshBg(Int grade, bool isFragment) {
    constexpr Vec2 glowScale{1.78f, 1.4f};
    setImage("img_bg_empty", Asset::getPlaneBkgIconByGrade(grade, isFragment));
    Image& frame = image("img_bg_empty");
    TaskCodeHelp::addRedBgAni(frame, grade);
    if (Node* glow = frame.child("planeBG")) glow->setScale(glowScale.x, glowScale.y);
    if (Label* name = find<Label>("lbl_name")) name->setColor(Colors::ofGrade(grade));
    return *this;
}

PlaneCell& PlaneCell::refreshName(std::string_view name, Int captionType, bool isMain) {
    setMark("img_bar_bg", !name.empty());
    setMark("img_planeform", !name.empty());
    Label* caption = find<Label>("lbl_planeform");
    // The caption stands for the whole group: removeUnusedParts drops it together with lbl_name
    // and img_planeform, so once it is found the two can be fetched directly.
    if (!caption || name.empty()) return *this;

    label("lbl_name").setText(name);
    widget("img_planeform").setBackground(Asset::path("ui/VS3/planemain_", isMain ? 1 : 2));
    PlaneController::showType(caption->setColor(isMain ? Colors::p_main : Colors::p_wing), captionType);
    return *this;
}

PlaneCell& PlaneCell::refreshIcon(std::string_view picture) {
    // An empty name must stay empty, because setImage hides the part only then; a path built from
    // it would count as a picture.
    setImage("img_item", picture.empty() ? std::string() : Asset::path("planeIcon/", std::string(picture)));
    return *this;
}

PlaneCell& PlaneCell::refreshNation(Int nation) {
    setImage("img_nation", Asset::getPlaneFlag(nation));
    return *this;
}

PlaneCell& PlaneCell::refreshStars(Int star) {
    setMark("lay_star", star > 0);
    // Only lay_star carries the flag of a dropped part. Without this check, setMark would report
    // each single star as missing on a card that has no star strip.
    if (!find("lay_star")) return *this;
    for (Int index = 1; index <= PlaneState::PLANE_STAR_UP_MAX_LEVEL; ++index)
        setMark(numbered("img_star", index), index <= star);
    return *this;
}

PlaneCell& PlaneCell::refreshLv(std::optional<Int> level) {
    setMark("row_lv", level.has_value());
    if (level) setLabel("lbl_lv", std::to_string(*level));
    return *this;
}

PlaneCell& PlaneCell::refreshReformLv(std::optional<Int> step) {
    // A step of 0 is written as "+0"; only a missing one hides the label.
    setLabel("lbl_reformLv", step ? std::optional(numbered("+", *step)) : std::nullopt);
    return *this;
}

// Owning 3 of 30 puts "3" in one label and "/30" in the other.
PlaneCell& PlaneCell::refreshFragmentNum(Int have, Int need) {
    setMark("row_pieces");
    setLabel("lbl_Piecehave", std::to_string(have));
    setLabel("lbl_Pieceneed", numbered("/", need));
    return *this;
}

// ---- The line-up

Plane6Cells::Plane6Cells() : CellOf("plane_bg", "pnl_plane") {}

Plane6Cells& Plane6Cells::refreshCells(const std::vector<Int>& monsters) {
    for (int slot = 1; slot <= lineUpSlots; ++slot) {
        // Slots count from 1 and the list from 0. A list shorter than the line-up gives empty
        // rows, which end up as warned slots.
        const Row monster = slot <= std::ssize(monsters) ? SQL::getMonster(monsters[slot - 1]) : Row();
        if (!monster) {
            emptySlot(slot, true);
            continue;
        }
        cardAt(slot).refreshCell(kindOfMonster(monster), Value{{"lv", monster["level"]}, {"reformLv", 0}});
        // Has to follow cardAt, which hides the boss mark left by the previous filling.
        setMark(numbered("img_boss", slot), monster["is_boss"].toInt() != 0);
    }
    return *this;
}

Plane6Cells& Plane6Cells::refreshCells(const std::vector<Plane>& planes) {
    for (int slot = 1; slot <= lineUpSlots; ++slot) {
        const Plane unit = slot <= std::ssize(planes) ? planes[slot - 1] : Plane();
        // Neither gets a card, but only a slot without a plane shows the warning; one with a UAV
        // stays plain.
        if (unit.code == 0 || unit.isUAV())
            emptySlot(slot, !unit.isUAV());
        else
            cardAt(slot).show(unit);
    }
    return *this;
}

// Planes with a hangerPlace from 1 to 6 take that slot, and the later record wins if two share it.
// Those with only a place fill the gaps in the order of the records: with A at hangerPlace 2 and B
// at place 4, B goes to slot 1 and A to slot 2. When the gaps run out, the rest are left out.
std::vector<Plane> Plane6Cells::lineUpOf(const Value& planes) {
    std::vector<Plane> slots(lineUpSlots), others;
    for (const Value& record : planes) {
        const Plane unit = Plane::from(record);
        if (unit.hangerPlace > 0 && unit.hangerPlace <= lineUpSlots)
            slots[unit.hangerPlace - 1] = unit;
        else if (unit.place > 0)
            others.push_back(unit);
    }
    auto next = others.begin();
    for (Plane& slot : slots)
        if (slot.code == 0 && next != others.end()) slot = *next++;
    return slots;
}

// Undoes whatever emptySlot or an earlier monster left on the slot, then gives its card, which is
// made once and reused.
PlaneCell& Plane6Cells::cardAt(int slot) {
    setMark(numbered("img_boss", slot), false);
    setMark(numbered("btn_warnning_", slot), false);
    setMark(numbered("img_plane", slot));
    return PlaneCell::in(widget(numbered("img_plane", slot)), PlaneCell::TYPE_7);
}

void Plane6Cells::emptySlot(int slot, bool warn) {
    setMark(numbered("img_boss", slot), false);
    setMark(numbered("btn_warnning_", slot), warn);
    // Hides the holder and leaves its card inside, ready for the next filling.
    setMark(numbered("img_plane", slot), false);
}

// ---- The name board

NameBoard::NameBoard() : NodeCell("PlaneNamecell", "billBoard") {}

NameBoard& NameBoard::show(Row unit, bool isMain) {
    Label& caption = label("lbl_planeform").setColor(isMain ? Colors::nameBoard_main : Colors::nameBoard_wing);
    // A row without a type leaves the caption's text as it was.
    if (!unit["type"].isAbsent()) PlaneController::showType(caption, unit["type"].toInt());
    widget("img_planeform").setBackground(Asset::getNameBoardTypeImg(isMain));
    // Only a missing grade falls back to RED; a grade of 0 is passed on as it is.
    const Int grade = numberIfGiven(unit["grade"]).value_or(ITEM_QUALITY::RED);
    label("lbl_name").setText(unit["name"].toText()).setColor(Colors::ofGrade(grade));
    setImage("img_nation", Asset::getPlaneFlag(unit["nation"].toInt()));
    return *this;
}

namespace PlaneController {

NameBoard& createNameBoard(Node& parent, Row unit, float scale, bool isMain) {
    // Found by the name that the NameBoard constructor sets, so a second call refills the same
    // board. The scale counts only when the board is made.
    auto* board = dynamic_cast<NameBoard*>(parent.child("billBoard"));
    if (!board) {
        board = &parent.add<NameBoard>();
        board->setScale(scale);
        // Under a plain node the board is centred by hand; under a widget its position is left
        // alone.
        if (!dynamic_cast<Widget*>(&parent)) board->setPosition(parent.width() / 2, parent.height() / 2);
    }
    return board->show(unit, isMain);
}

Image* showType(Label& label, Int planeType) {
    constexpr Size iconSize{32, 32};
    const bool isUAV = planeType == TOOL_TYPE::UAV;
    // The label remembers its icon, so later calls switch the same one on and off. A handle whose
    // icon has been destroyed reads as empty, and a new icon is made.
    Handle<Image>& icon = label.attachment<Handle<Image>>("uav");
    auto* holder = dynamic_cast<Widget*>(label.parent());
    if (isUAV && !icon && holder) {
        const std::vector<Widget*> siblings = holder->childWidgets();
        // Inserted at the label's own index, so that in a row the icon appears where the caption
        // would be.
        icon = static_cast<Image&>(holder->insertChild(makeNode<Image>(Asset::getCommonImg("Icon_UAV")),
                                                       std::ranges::find(siblings, &label) - siblings.begin()));
        icon->setSize(iconSize).setName("img_uav");
        // A free holder does not arrange its children, so the icon has to copy the label's place.
        if (holder->arrangement().flow == Flow::Free) icon->setAnchor(label.anchor()).setPosition(label.position());
    }
    if (!isUAV) label.setText(PLANE_TYPE_NAME(planeType));
    // Label and icon change places on each call, which lets a reused card go from a UAV to another
    // type and back.
    label.setVisible(!isUAV);
    if (icon) icon->setVisible(isUAV);
    // Null if no icon was ever made, as under a parent that is no widget. An icon that exists is
    // returned even while hidden.
    return icon.get();
}

bool checkPlaneLinkVisible(PlaneCell& cell, bool isHelper, Int position) {
    // The code comes from the cell itself, so the cell has to be filled before this is called.
    const Int opened = std::ssize(getPlaneOpenFetters(cell.pTemp().code, isHelper, position));
    cell.refreshChain(opened);
    return opened > 0;
}

} // namespace PlaneController
} // namespace sortie
