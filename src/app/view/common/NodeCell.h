#pragma once

#include "engine/ui/Widgets.h"

namespace sortie {

/// The base of the small widget groups that many screens share. A cell is the root of its layout, so a screen reaches
/// any of its marks by name. It is no screen: its owner places it and refreshes it. See docs/cells.md.
class NodeCell : public Widget {
public:
    /// Shows or hides one of its named parts. A part that it has deleted stays away.
    void setMark(std::string_view part, bool shown = true);

protected:
    NodeCell(std::string_view layoutName, std::string cellName);

    /// Removes parts for good.
    void deleteRegister(std::initializer_list<std::string_view> parts);
    /// Shows a label with the text, or hides it when there is none.
    void setLabel(std::string_view part, const std::optional<std::string>& text);
    /// The same for a picture. One that is showing already is not loaded again.
    void setImage(std::string_view part, std::string_view picture);
    /// Scales it to fit the holder, now and whenever that is resized.
    void followSizeOf(Widget& holder);
    /// Called each time followSizeOf has scaled it.
    virtual void onFitted(float /*scale*/) {}
};

/// Gives a cell class its way into a holder: `PlaneCell::in(widget("pnl_plane")).show(plane)`.
template <class Cell>
class CellOf : public NodeCell {
public:
    /// The holder's cell of this class, made from the arguments on first use. It is centred and scaled to fit.
    template <class... Args>
    static Cell& in(Widget& holder, Args&&... args) {
        for (Node* child : holder.children())
            if (auto* existing = dynamic_cast<Cell*>(child)) return *existing;
        Cell& cell = holder.add<Cell>(std::forward<Args>(args)...);
        cell.followSizeOf(holder);
        return cell;
    }

protected:
    using NodeCell::NodeCell;
};

} // namespace sortie
