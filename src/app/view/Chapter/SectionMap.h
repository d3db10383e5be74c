#pragma once

#include "app/controller/WarController.h"
#include "app/manager/core/Component.h"

namespace sortie {

/// The picture map of one section: its ten waves along a dotted route, and the pass chests beside it.
class SectionMap final : public Component {
public:
    using WaveHandler = std::function<void(Int wave)>;

    /// `sectionMap` is the column of that name: "map1" to "map6".
    SectionMap(std::string sectionMap, WaveHandler onWaveTapped, WaveHandler onChestTapped);

    const std::string& sectionMap() const { return _sectionMap; }
    void showWave(const SectionRecord& section, Int wave, bool isCurrent);
    /// The burst on a wave that has just come within reach.
    void playUnlockEffect(Int wave);
    void showPassChests(const SectionRecord& section);

private:
    struct Wave {
        Handle<Component> cell;
        std::vector<Handle<Node>> dots;
    };

    void initWidget() override;
    Widget& cellOf(Int wave) { return _waves[wave].cell->widget("pnl_cell"); }

    std::string _sectionMap;
    WaveHandler _onWaveTapped, _onChestTapped;
    std::map<Int, Wave> _waves;
};

/// Puts the glow of a chest that can be claimed on a node, or takes it off.
void showChestGlow(Node& holder, bool glows);

} // namespace sortie
