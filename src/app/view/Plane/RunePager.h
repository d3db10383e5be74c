#pragma once

#include "app/manager/core/Component.h"

namespace sortie {

/// Pages over the runes fitted on one plane, in slot order, by swiping or by its arrows. It drives the `<rune-pager>`
/// of its host's layout.
class RunePager {
public:
    /// Starts on that rune, or on the first. `onTurned` hears of every other page.
    void attach(Component& host, Int planeId, Int runeId, std::function<void()> onTurned);

    /// The rune on the present page; 0 where there is none.
    Int runeId() const;
    bool empty() const { return _runeIdList.empty(); }

private:
    void btnTurn(int step);
    void showPage(int page);
    void showArrows();

    Component* _host = nullptr;
    std::vector<Int> _runeIdList;
    int _curPage = 0;
    std::function<void()> _onTurned;
};

} // namespace sortie
