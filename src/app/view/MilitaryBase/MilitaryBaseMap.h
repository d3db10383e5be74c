#pragma once

#include "app/controller/MilitaryBaseController.h"
#include "app/manager/core/Component.h"

#include <array>
#include <set>

namespace sortie {

/// What the hub hands its map for one drawing: whose bases they are and the six bases.
struct BaseMapData {
    bool isSelf = true;
    std::string uid; ///< The owner's.
    bool playAni = false;
    std::array<BaseEntry, MilitaryBaseState::MAX_BASE> bases;
    /// The hub's own redraw, which runs once the bases are drawn.
    std::function<void()> callbackWhenChanging;
};

/// Draws one owner's six bases into the hub's map panels and answers taps on them: the state of each base, the
/// countdown rings of patrols, who drove off the last attack, assists on a friend's map, and the per-base red dots.
class MilitaryBaseMap {
public:
    explicit MilitaryBaseMap(Component& hub);
    MilitaryBaseMap(const MilitaryBaseMap&) = delete;

    void refreshUI(BaseMapData data);
    void checkUIHint();
    /// Shows the foot of the map, where the first base stands.
    void scrollToFoot(double seconds = 0);

private:
    Widget& cellOf(Int code);
    void drawCell(const BaseEntry& base);
    void drawState(Widget& cell, const BaseEntry& base);
    void drawRescue(Widget& cell, const BaseEntry& base);
    void bindTouch(const BaseEntry& base);
    /// `isTap` is false for a touch that the map took over for scrolling.
    void touchEnded(const BaseEntry& base, bool isSelf, const std::string& owner, bool isTap);
    void openOwnBase(const BaseEntry& base);
    void assist(const BaseEntry& base);
    void tick();
    void flyOver(std::function<void()> middle, std::function<void()> end);

    Component& _hub;
    BaseMapData _data;
    int _count = 0;
    /// The own bases whose patrol this map has seen counting down, and so asks about once it has run out.
    std::set<Int> _counting;
};

/// Shows an aircraft in the middle panel of a base's or a tarmac's popup: its model and its picture; 0 for none.
void showBasePlane(Widget& middle, Int planeCode);

} // namespace sortie
