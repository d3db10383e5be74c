#pragma once

#include "engine/ui/RecyclingView.h"

namespace sortie {

/// What a list that is built in code shows and does. Cells count from 0. A list whose shape is known in advance is
/// declared in the layout as a `table` or `tiles` instead.
struct ListSource {
    ScrollDirection direction = ScrollDirection::Vertical;
    /// Added to the template's size.
    Vec2 spacing = {};
    std::function<int()> numberOfCells = {};
    RecyclingView::CellHandler cellAtIndex = {}, cellTouched = {};
    std::function<void(int page)> pageTouched = {};
    std::function<void()> didScroll = {};
};

/// These replace a placeholder by a recycling list of the same name, size, place and visibility.
namespace GridView {
RecyclingGrid& create(Widget& placeholder, const Widget& cellTemplate, ListSource source);
}
namespace TableView {
RecyclingTable& create(Widget& placeholder, const Widget& cellTemplate, ListSource source);
}

} // namespace sortie
