#pragma once

#include "app/data/BagData.h"
#include "app/manager/core/Component.h"

namespace sortie {

/// Pages over the equipment or the parts of one unit. It drives the `<piece-pager>` of its host's layout.
class PiecePager {
public:
    /// Starts on the piece in that slot, among those of its kind. `onTurned` hears of every other page.
    void attach(Component& host, Int planeId, Int slotType, std::function<void()> onTurned);
    /// Draws the pictures again, which a reform may have changed.
    void reload();

    /// The piece on the present page, or so many pages from it; 0 where there is none.
    Int equipId(int pagesOn = 0) const;

private:
    void btnTurn(int step);
    void showPage(int page);
    void showArrows();
    RecyclingView& view() const;

    Component* _host = nullptr;
    std::vector<Int> _equipIdList;
    int _curPage = 0;
    std::function<void()> _onTurned;
};

} // namespace sortie
