/*
 * Builds a grid or table in code, gives it the placeholder's name, anchor and place, and then
 * removes the placeholder. Both `create` functions share one template and differ in the list type.
 * The reference they return is to a list that the node tree owns.
 */
#include "app/manager/util/ListViews.h"

#include <algorithm>

namespace sortie {
namespace {

template <class List>
List& replacePlaceholder(Widget& placeholder, const Widget& cellTemplate, ListSource source) {
    Owned<List> made = makeNode<List>(source.direction);
    // `made` is moved into the tree below, so the rest of the work goes through this reference.
    List& list = *made;
    list.setName(placeholder.name()).setVisible(placeholder.visible()).setAnchor(placeholder.anchor());
    list.setCellTemplate(cellTemplate);
    // A template of 100 by 40 with a spacing of 10 and 5 makes cells of 110 by 45.
    list.setCellSize({cellTemplate.width() + source.spacing.x, cellTemplate.height() + source.spacing.y});
    if (source.cellTouched) list.onCellTouched(std::move(source.cellTouched));
    if (source.pageTouched) list.onPageSettled(std::move(source.pageTouched));

    auto* parent = dynamic_cast<Widget*>(placeholder.parent());
    if (parent && placeholder.placement().anchor) {
        const std::vector<Widget*> siblings = parent->childWidgets();
        Placement place = placeholder.placement();
        place.portable = true;
        list.setPlacement(place);
        // The index comes from the siblings before the insertion, so the list takes the
        // placeholder's rank among them.
        parent->insertChild(std::move(made), std::ranges::find(siblings, &placeholder) - siblings.begin());
    } else {
        list.setSize(placeholder.size()).setPosition(placeholder.position());
        (placeholder.parent() ? *placeholder.parent() : placeholder).addChild(std::move(made));
    }
    // Whatever the list needs from the placeholder has to be read before this, since removal may
    // destroy it.
    placeholder.removeFromParent();
    list.setSource(std::move(source.numberOfCells), std::move(source.cellAtIndex));
    if (source.didScroll) list.onScroll(std::move(source.didScroll));
    return list;
}

} // namespace

RecyclingGrid& GridView::create(Widget& placeholder, const Widget& cellTemplate, ListSource source) {
    return replacePlaceholder<RecyclingGrid>(placeholder, cellTemplate, std::move(source));
}

RecyclingTable& TableView::create(Widget& placeholder, const Widget& cellTemplate, ListSource source) {
    return replacePlaceholder<RecyclingTable>(placeholder, cellTemplate, std::move(source));
}

} // namespace sortie
