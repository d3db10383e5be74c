#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace sortie {

/// A list of any length in which only the cells in view exist: one that scrolls out is filled again for another index.
/// Cells are copies of a template and count from 0, from the top or the left. Any handler may reload the list.
class RecyclingView : public ScrollView {
public:
    using CellHandler = std::function<void(Widget& cell, int index)>;

    explicit RecyclingView(ScrollDirection direction = ScrollDirection::Vertical);

    /// Shows that many cells. `fill` sets everything that differs between cells. The scroll position is kept.
    void setItems(std::size_t count, CellHandler fill);
    /// The same with a count that is asked for at every reload.
    void setSource(std::function<int()> count, CellHandler fill);
    void reload();
    /// Fills one cell again, if it is in view.
    void reloadCell(int index);
    int count() const { return _cells.count; }

    /// Keeps a copy. Without this call, the cell is the `<template>` inside the list's element.
    RecyclingView& setCellTemplate(const Widget& cell);
    /// The room of each cell, in whose middle it stands; the template's size unless set.
    RecyclingView& setCellSize(Size size);
    Size cellSize() const;
    /// Between cells; may be negative.
    RecyclingView& setGap(Vec2 gap);
    /// Keeps cells alive that far outside the view, for cells that draw beyond their room.
    RecyclingView& setOverscan(float distance);

    /// Null when that cell is out of view.
    Widget* cellAt(int index) const;
    /// The index of the cell that is or holds the node.
    std::optional<int> indexOf(const Node& node) const;
    void forEachCell(const CellHandler& visit);
    /// The room of a cell in the content, whether in view or not.
    Rect cellBox(int index) const;
    /// Scrolls no further than is needed to show the cell, or so that it is in the middle.
    void scrollToCell(int index, double seconds = 0);
    void centerOnCell(int index, double seconds = 0);

    /// A tap on a cell that no widget inside it has swallowed.
    RecyclingView& onCellTouched(CellHandler listener);
    /// A finger went down on a cell, and it came up or began to scroll.
    RecyclingView& onCellPressed(CellHandler listener);
    RecyclingView& onCellReleased(CellHandler listener);

protected:
    void cloneChildrenInto(Node& copy) const override;
    void configure(const LayoutElement& element) override;
    void arranged() override;
    void contentMoved() override;
    void directionChanged() override;
    void touched(TouchPhase phase, const Touch& touch) override;
    /// A page is one line of cells.
    float pageLength() const override;

    /// How many cells stand side by side in that breadth.
    virtual int cellsPerLine(float /*breadth*/, float /*cellBreadth*/, float /*gap*/) const { return 1; }
    void setLineLengths(std::function<float(int line)> lengthOf);
    void rearrangeCells();

private:
    struct Cells {
        int count = 0, perLine = 1;
        /// Where each line starts, from the start of the content; one more entry ends the last, with a gap after it.
        std::vector<float> lineStarts;
        float length = 0;
        /// The size of the view that the lines were measured for.
        std::optional<Size> measuredFor;
        std::map<int, Handle<Widget>> shown;
        std::vector<Owned<Widget>> spare;
        std::function<int()> countItems;
        std::function<float(int)> lineLength;
        std::optional<int> pressed;
        bool updating = false, reloadWanted = false, updateWanted = false;
    };

    float along(Vec2 vector) const { return horizontal() ? vector.x : vector.y; }
    float across(Vec2 vector) const { return horizontal() ? vector.y : vector.x; }
    const Widget* cellTemplate() const;
    void measureLines();
    std::pair<int, int> indicesInView() const;
    void updateCells(bool refill);
    void showCells(bool refill, bool replace);
    Widget& takeCell();
    void placeCell(Widget& cell, int index);
    std::optional<int> indexAt(Vec2 screen) const;

    std::shared_ptr<Widget> _template;
    std::optional<Size> _cellSize;
    float _overscan = 0;
    NotCloned<Cells> _cells;
    Listener<Widget&, int> _fill, _onCellTouched, _onCellPressed, _onCellReleased;
};

/// A recycling list with one cell a line.
class RecyclingTable : public RecyclingView {
public:
    using RecyclingView::RecyclingView;

    /// For cells that differ in height (or, across, in width). Asked for every index at each reload.
    RecyclingTable& setCellLengths(std::function<float(int index)> lengthOf);

    std::string_view kind() const override { return "table"; }

protected:
    Owned<Node> cloneSelf() const override;
};

/// A recycling list with as many cells a line as fit.
class RecyclingGrid : public RecyclingView {
public:
    using RecyclingView::RecyclingView;

    /// 0 for as many as fit.
    RecyclingGrid& setCellsPerLine(int cells);

    std::string_view kind() const override { return "tiles"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    int cellsPerLine(float breadth, float cellBreadth, float gap) const override;

private:
    int _cellsPerLine = 0;
};

} // namespace sortie
