/*
 * Lists the fetters of one plane and marks those that are open. refreshUI stores the plane's code
 * and its open fetters before it fills the list, because each cell is drawn from both. A cell
 * shows the members as cards, greyed when the player does not own them, and a tap on a card opens
 * that plane's details.
 */
#include "app/controller/PlaneController.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

/// The fetters of the owned plane whose id is `_param`, each with the cards of its members.
class PlaneDataLink final : public Screen {
    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void refreshUI() override {
        const Plane& plane = PlaneData.find(_param.toInt());
        _curPlaneCode = plane.code;
        _openList = PlaneController::getPlaneOpenFetters(plane.code, plane.place < 0);
        fillList("lsv_link", PlaneController::getFettersByCode(plane.code),
                 [this](Widget& cell, Row fetter) { reloadLinkCell(cell, fetter); });
    }

    void reloadLinkCell(Widget& cell, Row fetter) {
        const bool isOpen = _openList.contains(fetter.id());
        cell.widget("img_open").setVisible(isOpen);
        cell.label("lbl_fetter")
            .setText(fetter["name"].toText())
            .setColor(isOpen ? Colors::var_gold : Colors::var_white);
        cell.label("lbl_link")
            .setText(PlaneController::getDataLink(fetter))
            .setColor(isOpen ? Colors::var_green : Colors::grey);

        auto codes = PlaneController::resetFettersData(_curPlaneCode, PlaneController::getFetterMembers(fetter));
        // The plane itself takes the first card, ahead of the fetter's other members.
        codes.insert(codes.begin(), _curPlaneCode);
        auto& cards = cell.get<ListView>("lsv_plane");
        std::size_t index = 0;
        for (Widget* holder : cards.items()) {
            // The holders already in the list are reused: with 3 codes the first three are shown
            // and any further ones hidden. The visibility test below also keeps codes[index]
            // within range.
            holder->setVisible(index < codes.size());
            if (holder->visible()) showCard(*holder, codes[index]);
            ++index;
        }
        cards.scrollToStart();
    }

    void showCard(Widget& holder, Int code) {
        const bool isOwned = PlaneController::isCodeInPlanes(code);
        PlaneCell& card = PlaneCell::in(holder, PlaneCell::TYPE_3).show(code).refreshNodeGray(!isOwned);
        if (!isOwned) card.refreshBg(0);
        // The code is captured by value, since the tap comes after this call has returned.
        card.onTap([this, code] { open("PlaneDetail", {.param = {{"code", code}}}); });
    }

    Int _curPlaneCode = 0;
    std::map<Int, Row> _openList;
};

const ScreenEntry<PlaneDataLink> entry{"PlaneDataLink",
                                       {.layout = "plane_fettercell", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
