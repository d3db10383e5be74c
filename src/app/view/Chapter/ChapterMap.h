#pragma once

#include "app/controller/WarController.h"
#include "app/manager/core/Component.h"

namespace sortie {

/// The hub's scrolling map: the sections of the current mode along a path that climbs over a chain of islands.
class ChapterMap final : public Component {
public:
    /// The first view may be set by `map`, `section` and `mapType`; a `wave` goes on into that section.
    explicit ChapterMap(Value param);

    /// Makes the newest open section the current one and redraws at once. The view stays where it is.
    void showNewest();
    /// Makes the section that `map`, `section` and `mapType` name the current one, centres it and redraws at once.
    void showPlace(Value param);

private:
    /// What the map shows of a section or an elite stage.
    struct Section {
        const StageRecord* firstStage;
        Int stars, totalStars;
        bool hasGift;
    };

    void initWidget() override;
    void noticeRegister() override;
    void refreshData() override;
    /// Rebuilds behind a veil of clouds.
    void refreshUI() override;

    OpenState openState(int section) const;
    int sectionOfParam() const;
    void followStage(Int code);

    void rebuildAtOnce();
    void rebuild();
    void reloadIslands();
    void reloadWays();
    void reloadWayCell(Widget& row, int way);
    void reloadSecCell(Component& cell, int section);
    void showProgress(Widget& cell, const Section& entry, const OpenState& state) const;
    Widget* getSecItemBySec(int section) const;
    void addGuide();

    float centringPosition(int section) const;
    void wayDidScroll();
    void resetOffset();

    void btnChoose(int section, const Value& wave = {});

    std::optional<Value> _heldParam;
    Handle<RecyclingView> _ways, _islands;
    bool _isElite = false;
    std::vector<Section> _sectionList;
    int _openedSecNum = 0, _totalWayCellNum = 0;
    std::optional<int> _curSectionIndex;
};

} // namespace sortie
