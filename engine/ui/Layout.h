#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

/// The root of the widgets that a layout file describes. Unless it has a size of its own it fills the widget that it
/// is added to, or else the screen, and follows when that is resized. Its anchor is its bottom left corner.
class Layout : public Widget {
public:
    /// "pvp_fight" or "layouts/pvp_fight.xml". A missing or broken file is a diagnostic and gives an empty layout.
    [[nodiscard]] static Owned<Layout> load(std::string_view name);
    static bool exists(std::string_view name);
    /// Has layouts and the theme read again, as is needed once the search paths have changed.
    static void purgeCache();

    const std::string& file() const { return _file; }
    std::string_view kind() const override { return "layout"; }

protected:
    Owned<Node> cloneSelf() const override;
    void entered() override;
    void exited() override;

private:
    void fitHost();

    std::string _file;
    NotCloned<Subscription> _resizeListener;
};

} // namespace sortie
