#include "app/data/MilitaryBaseData.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Screen.h"
#include "app/view/MilitaryBase/MilitaryBaseMain.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr Int searchTab = 2;
/// Cards that the list shows at once, and the place in it that the friend on show takes.
constexpr Int rowsInView = 6, placeOfShown = 3;

/// The first row in view, from 0, for the friend on show at that index of the owner list among that many friends.
Int firstRowFor(Int shown, Int friends) {
    if (shown <= rowsInView) return 0;
    if (shown < friends - placeOfShown) return shown - placeOfShown;
    return friends - rowsInView;
}

/// The friends whose bases the hub can show. A card's visit button switches the hub to that friend.
class MilitaryBaseFriend final : public Screen {
    void controlRegister() override {
        onTap("btn_add", [this] { open("Friends", {.param = searchTab}); });
    }

    void onEnter() override {
        _curSelectIndex = _extparam.toInt();
        refreshUI();
        place();
    }

    void refreshUI() override {
        const Int friends = std::ssize(MilitaryBaseData.friends);
        widget("img_none").setVisible(friends == 0);
        auto& list = get<RecyclingView>("ListView_1");
        list.setItems(static_cast<std::size_t>(friends), [this](Widget& cell, int i) { drawCard(cell, i + 1); });
    }

    void drawCard(Widget& cell, Int index) {
        Value row = _param.at(static_cast<std::size_t>(index));
        row.merge(
            {{"name", Codec::urlDecode(row["name"].toText())}, {"curSelectIndex", _curSelectIndex}, {"index", index}});
        MilitaryBaseFriendCell& card = MilitaryBaseFriendCell::in(cell).refreshCell(row);
        Global::addTouch(card.button("Button_3"), {.onTap = [this, index] { visit(index); }, .sound = "windowClose"});
    }

    /// The card shows the list as it was at the opening; the hub may have fetched the friends again since.
    void visit(Int index) {
        _curSelectIndex = index;
        MilitaryBaseMain::visitOwner(_param.at(static_cast<std::size_t>(index))["uid"].toText());
        close();
    }

    void place() {
        const Int friends = std::ssize(MilitaryBaseData.friends);
        if (friends == 0) return;
        const Int first = firstRowFor(_curSelectIndex, friends);
        auto& list = get<RecyclingView>("ListView_1");
        // Rows stand a card and the gap apart: the first row's own place is the distance to scroll.
        list.scrollTo({0, list.cellBox(0).top() - list.cellBox(static_cast<int>(first)).top()});
        // Where fewer rows fit than the list means to show, the friend on show still comes into view.
        if (_curSelectIndex > 0) list.scrollToCell(static_cast<int>(_curSelectIndex) - 1);
    }

    Int _curSelectIndex = 0;
};

const ScreenEntry<MilitaryBaseFriend> entry{"MilitaryBaseFriend", {.layout = "MilitaryBaseFriend", .popup = true}};

} // namespace
} // namespace sortie
