/*
 * Builds a cell from its layout and changes its named parts, allowing for parts that the cell has
 * dropped. deleteRegister leaves a flag under each dropped name, and setMark, which setLabel and
 * setImage go through, reads it to tell a dropped part from one that the layout lacks.
 */
#include "app/view/common/NodeCell.h"

#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>

namespace sortie {

NodeCell::NodeCell(std::string_view layoutName, std::string cellName) {
    WidgetBuilder::buildRoot(*this, *LayoutReader::read(layoutName), designSize);
    setName(std::move(cellName));
}

void NodeCell::setMark(std::string_view part, bool shown) {
    if (Node* mark = find(part))
        mark->setVisible(shown);
    else if (!attachment<bool>(part))
        reportMissingWidget(*this, part);
}

void NodeCell::deleteRegister(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        if (Node* node = find(part)) node->removeFromParent();
        attachment<bool>(part) = true;
    }
}

void NodeCell::setLabel(std::string_view part, const std::optional<std::string>& text) {
    setMark(part, text.has_value());
    if (Label* shown = find<Label>(part); shown && text) shown->setText(*text);
}

void NodeCell::setImage(std::string_view part, std::string_view picture) {
    setMark(part, !picture.empty());
    Image* shown = find<Image>(part);
    if (shown && !picture.empty() && shown->pictureName() != picture) shown->setPicture(picture);
}

void NodeCell::followSizeOf(Widget& holder) {
    // The holder keeps this callback, so it reaches the cell through a handle and does nothing
    // once the cell is gone.
    const auto fit = [cell = Handle<NodeCell>(*this), &holder] {
        if (!cell || holder.size().empty()) return;
        // The smaller ratio keeps the whole cell inside: 108 square in a holder of 216 by 54 is
        // scaled by 0.5.
        const float scale = std::min(holder.width() / cell->width(), holder.height() / cell->height());
        cell->setScale(scale);
        cell->onFitted(scale);
    };
    holder.whenResized(fit);
    fit();
}

} // namespace sortie
