/*
 * Gathers the runes fitted on a plane and keeps the list view, the arrows and the host in step
 * with the current page. Swipes and arrow taps both end in showPage(), which tells the host about
 * a real change of page.
 */
#include "app/view/Plane/RunePager.h"

#include "app/controller/RuneController.h"
#include "app/data/PlaneData.h"
#include "app/lib/Asset.h"

namespace sortie {

// The list is not emptied first, so attach() is to be called once. The handlers keep this pager's
// address, so it must stay in place as long as the host can call them.
void RunePager::attach(Component& host, Int planeId, Int runeId, std::function<void()> onTurned) {
    _host = &host;
    _onTurned = std::move(onTurned);
    for (const auto& [slot, id] : PlaneData.find(planeId).book) {
        if (!RuneController::getRuneRecordFromDataModel(id)) continue;
        if (id == runeId) _curPage = static_cast<int>(_runeIdList.size());
        _runeIdList.push_back(id);
    }
    RecyclingView& view = host.fillList("lsv_rune", _runeIdList, [](Widget& cell, Int id) {
        const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(id);
        if (!rune) return;
        cell.image("img_rune").setPicture(Asset::path("icon/", rune->localdata["picture"]));
        cell.image("img_glow").setColor(Colors::ofGrade(rune->grade()));
    });
    view.scrollToPage(_curPage, false);
    view.onPageSettled([this](int page) { showPage(page); });
    host.onTap("btn_left", [this] { btnTurn(-1); });
    host.onTap("btn_right", [this] { btnTurn(1); });
    showArrows();
}

Int RunePager::runeId() const {
    return _curPage >= 0 && _curPage < std::ssize(_runeIdList) ? _runeIdList[_curPage] : 0;
}

void RunePager::btnTurn(int step) {
    const int page = _curPage + step;
    if (page < 0 || page >= std::ssize(_runeIdList)) return;
    _host->get<RecyclingView>("lsv_rune").scrollToPage(page);
    showPage(page);
}

void RunePager::showPage(int page) {
    // An arrow tap sets the page at once; when the scroll then settles on that same page, nothing
    // has changed and _onTurned is not called twice.
    if (std::exchange(_curPage, page) == page) return showArrows();
    showArrows();
    _onTurned();
}

void RunePager::showArrows() {
    _host->widget("btn_left").setVisible(_curPage > 0);
    _host->widget("btn_right").setVisible(_curPage + 1 < std::ssize(_runeIdList));
}

} // namespace sortie
