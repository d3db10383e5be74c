/*
 * Keeps the ids of a unit's pieces in page order and knows which one is in view. Swipes and arrow
 * taps both end in one method that moves the page, updates the arrows and calls the host back.
 * attach must come before any other call, since it sets the host that the rest work on.
 */
#include "app/view/Equip/PiecePager.h"

#include "app/controller/EquipController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"

namespace sortie {

void PiecePager::attach(Component& host, Int planeId, Int slotType, std::function<void()> onTurned) {
    _host = &host;
    _onTurned = std::move(onTurned);
    for (const auto& [type, id] : PlaneData.find(planeId).equip) {
        // Keeps pieces on the same side of HK as the requested slot, and only those that have a
        // record.
        if ((type >= EQUIP_TYPE::HK) != (slotType >= EQUIP_TYPE::HK) || !EquipController::getEquipInfoById(id))
            continue;
        // Taken before the push, so it is the index the piece is about to get.
        if (type == slotType) _curPage = static_cast<int>(_equipIdList.size());
        _equipIdList.push_back(id);
    }
    reload();
    view().scrollToPage(_curPage, false);
    view().onPageSettled([this](int page) { showPage(page); });
    host.onTap("btn_left", [this] { btnTurn(-1); });
    host.onTap("btn_right", [this] { btnTurn(1); });
    showArrows();
}

void PiecePager::reload() {
    _host->fillList("lsv_equip", _equipIdList, [](Widget& cell, Int id) {
        const Equipment* piece = EquipController::getEquipInfoById(id);
        if (!piece) return;
        const Row row = SQL::getEquip(piece->code);
        cell.image("img_equip").setPicture("equip/" + row["picture"].toText() + ".png");
        cell.image("img_glow").setColor(Colors::ofGrade(row["grade"].toInt()));
    });
}

// Returns 0 beyond either end, which callers read as "no such page". With three pieces and page 2
// in view, equipId(1) asks for page 3 and gets 0.
Int PiecePager::equipId(int pagesOn) const {
    const int page = _curPage + pagesOn;
    return page >= 0 && page < std::ssize(_equipIdList) ? _equipIdList[page] : 0;
}

void PiecePager::btnTurn(int step) {
    if (equipId(step) == 0) return;
    view().scrollToPage(_curPage + step);
    showPage(_curPage + step);
}

void PiecePager::showPage(int page) {
    // An arrow tap reports its page at once and scrolling may report it again when it settles; the
    // second report finds the page unchanged and doesn't call the host twice.
    if (std::exchange(_curPage, page) == page) return;
    showArrows();
    _onTurned();
}

void PiecePager::showArrows() {
    _host->widget("btn_left").setVisible(equipId(-1) != 0);
    _host->widget("btn_right").setVisible(equipId(1) != 0);
}

RecyclingView& PiecePager::view() const {
    return _host->get<RecyclingView>("lsv_equip");
}

} // namespace sortie
