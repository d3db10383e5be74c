#pragma once

#include "app/data/BagData.h"
#include "app/data/PlaneData.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

class PicturesAhead;

/// What a card shows of a kind of aircraft. A row of the plane, UAV or either fragment table converts to it.
struct PlaneKind {
    PlaneKind() = default;
    PlaneKind(Row row);

    Int code = 0; ///< Of the aircraft, also for a fragment.
    std::string name, picture;
    Int grade = 0, nation = 0;
    Int type = 0;      ///< A plane class, or the item type of a UAV or a fragment.
    Int planeType = 0; ///< Of a fragment: the type of what it makes.
    Int needNum = 0;
};

/// What a card shows of one owned unit. A unit, a bag entry of fragments or a server's record converts to it.
struct PlaneGrowth {
    PlaneGrowth() = default;
    PlaneGrowth(const Plane& unit);
    PlaneGrowth(const BagItem& fragments);
    PlaneGrowth(const Value& record);

    std::optional<Int> lv, reformLv;
    Int star = 0;
    bool isMain = false;
    std::optional<Int> fragments;
};

/// The card of an aircraft, 200 by 156 and named "pnl_cell". Its type decides once which parts it has.
class PlaneCell final : public CellOf<PlaneCell> {
public:
    enum Type {
        TYPE_1 = 1, ///< A kind of plane, without level or stars.
        TYPE_2,     ///< With an opening level and a fragment count.
        TYPE_3,     ///< An owned plane.
        TYPE_4,     ///< An owned plane with the fetter mark.
        TYPE_5,     ///< An owned plane with the OK mark.
        TYPE_6,     ///< As 3, in comparisons.
        TYPE_7,     ///< As 3, in line-ups.
        TYPE_8,     ///< The picture alone.
        TYPE_9,     ///< An owned plane or a stack of fragments.
        TYPE_10,    ///< An owned UAV.
    };
    static constexpr Size naturalSize{200, 156};

    explicit PlaneCell(Type type = TYPE_3);
    /// Starts decoding what the card of a plane of that grade shows, for a screen of such cards about to open.
    static void decodeAhead(PicturesAhead& ahead, Int grade);

    PlaneCell& refreshCell(const PlaneKind& pTemp, const PlaneGrowth& pData = {});
    /// An owned plane or UAV, or a kind of one by its code.
    PlaneCell& show(const Plane& unit);
    PlaneCell& show(Int code);
    /// Nothing for no taps.
    PlaneCell& onTap(std::function<void()> handler);
    const PlaneKind& pTemp() const { return _kind; }

    // The marks start hidden and are left alone by `refreshCell`. "img_battle" is set with `setMark`.
    PlaneCell& refreshSelectedBtn(bool selected);
    PlaneCell& refreshOKBtn(bool shown);
    PlaneCell& refreshChain(Int openFetters);
    PlaneCell& refreshComList(Int jointAttacks);
    PlaneCell& refreshNodeGray(bool grey);
    PlaneCell& refreshIconColor(Color tint);
    PlaneCell& refreshHelperOpenLv(bool shown, std::string_view text = {});
    PlaneCell& refreshFragmentType(Int planeType = 0);

    // The single fills of `refreshCell`
    PlaneCell& refreshBg(Int grade = 0, bool isFragment = false);
    PlaneCell& refreshName(std::string_view name, Int captionType, bool isMain = false);
    PlaneCell& refreshIcon(std::string_view picture);
    PlaneCell& refreshNation(Int nation);
    PlaneCell& refreshStars(Int star);
    PlaneCell& refreshLv(std::optional<Int> level);
    PlaneCell& refreshReformLv(std::optional<Int> step);
    PlaneCell& refreshFragmentNum(Int have, Int need);

private:
    void removeUnusedParts();

    Type _type;
    PlaneKind _kind;
};

/// A line-up of six cards in two rows, 624 by 324 and named "pnl_plane".
class Plane6Cells final : public CellOf<Plane6Cells> {
public:
    Plane6Cells();

    /// Monsters by their codes, with 0 for an empty slot.
    Plane6Cells& refreshCells(const std::vector<Int>& monsters);
    /// A player's planes by slot, with an empty record for an empty slot. A UAV leaves its slot blank.
    Plane6Cells& refreshCells(const std::vector<Plane>& planes);
    /// Another player's planes, as the server lists them, by slot: each in its hangar slot, and those that are
    /// only in the formation in the first slots left free.
    static std::vector<Plane> lineUpOf(const Value& planes);

private:
    PlaneCell& cardAt(int slot);
    void emptySlot(int slot, bool warn);
};

/// An aircraft's name with its flag and class, 360 by 56 and named "billBoard".
class NameBoard final : public NodeCell {
public:
    NameBoard();
    NameBoard& show(Row unit, bool isMain = false);
};

namespace PlaneController {

/// The parent's name board, made and centred on first use.
NameBoard& createNameBoard(Node& parent, Row unit, float scale = 1, bool isMain = false);
/// Writes a class's name, or shows the UAV icon in the label's place. Returns that icon once there is one.
Image* showType(Label& label, Int planeType);
/// Lights the card's fetter mark if its plane would open a fetter at that position, and says whether it does.
bool checkPlaneLinkVisible(PlaneCell& cell, bool isHelper = false, Int position = 0);

} // namespace PlaneController
} // namespace sortie
