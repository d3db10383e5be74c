/*
 * A scrolling list that keeps widgets only for the cells in or near the view and reuses them as it
 * scrolls. Changes to the items, the rules, the size or the scroll position all lead to
 * updateCells, which counts and measures where needed and then lets showCells put cells away, take
 * them up, place and fill them. Lines are measured from the start of the content, while boxes are
 * in its coordinates with y upwards. Nothing is shown before a source is set.
 */
#include "engine/ui/RecyclingView.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

namespace {

/// A cell's handler may reload or scroll the list while it is being filled; this ends one that always does.
constexpr int maxRounds = 4;

// Lets `along` and `across` pick the part that lies in the scroll direction or at right angles to
// it.
Vec2 asVector(Size size) {
    return {size.width, size.height};
}

} // namespace

RecyclingView::RecyclingView(ScrollDirection direction) : ScrollView(direction) {
    RecyclingView::directionChanged();
}

// The cells cloned with the other children are dropped from the copy, since a list makes its cells
// from the template.
void RecyclingView::cloneChildrenInto(Node& copy) const {
    ScrollView::cloneChildrenInto(copy);
    static_cast<RecyclingView&>(copy).removeAllChildren();
}

void RecyclingView::configure(const LayoutElement& element) {
    ScrollView::configure(element);
    _overscan = element.number("overscan", _overscan);
}

void RecyclingView::directionChanged() {
    // The content is exactly as long as its cells, even when that is less than the view.
    Placement placement{.size = {Length::fill(), Length::fill()}, .edge = Vec2{0, 1}, .anchor = Vec2{0, 0}};
    // Only the length in the scroll direction is fixed; the other one fills the view. measureLines
    // calls this again whenever the length is measured.
    placement.size[horizontal() ? 0 : 1] = Length::fixed(_cells.length);
    content().setPlacement(placement);
}

// ---- Settings

void RecyclingView::setItems(std::size_t count, CellHandler fill) {
    // The count is captured by value and stays the same through later reloads. A list whose number
    // of items changes needs setSource, whose function is asked at each reload.
    setSource([count] { return static_cast<int>(count); }, std::move(fill));
}

void RecyclingView::setSource(std::function<int()> count, CellHandler fill) {
    _cells.countItems = std::move(count);
    _fill.set(std::move(fill));
    reload();
}

RecyclingView& RecyclingView::setCellTemplate(const Widget& cell) {
    _template = cell.cloneWidget();
    _template->setVisible(true);
    // The record is emptied before the cells are removed. Shown and spare cells are clones of the
    // former template, so both go, and the update below makes and fills new ones.
    for (const auto& [index, shown] : std::exchange(_cells.shown, {}))
        if (shown) shown->removeFromParent();
    _cells.spare.clear();
    rearrangeCells();
    return *this;
}

const Widget* RecyclingView::cellTemplate() const {
    return _template ? _template.get() : firstTemplate();
}

RecyclingView& RecyclingView::setCellSize(Size size) {
    _cellSize = size;
    rearrangeCells();
    return *this;
}

Size RecyclingView::cellSize() const {
    const Widget* prototype = cellTemplate();
    // A size that was set wins over the template's; without either, a cell has no size.
    return _cellSize.value_or(prototype ? prototype->size() : Size());
}

RecyclingView& RecyclingView::setGap(Vec2 gap) {
    Arrangement arrangement = content().arrangement();
    arrangement.gap = gap;
    content().setArrangement(arrangement);
    rearrangeCells();
    return *this;
}

RecyclingView& RecyclingView::setOverscan(float distance) {
    _overscan = distance;
    // The overscan changes which cells are needed but not where they lie, so nothing is measured
    // again.
    updateCells(false);
    return *this;
}

void RecyclingView::setLineLengths(std::function<float(int)> lengthOf) {
    _cells.lineLength = std::move(lengthOf);
    rearrangeCells();
}

RecyclingView& RecyclingView::onCellTouched(CellHandler listener) {
    _onCellTouched.set(std::move(listener));
    return *this;
}

RecyclingView& RecyclingView::onCellPressed(CellHandler listener) {
    _onCellPressed.set(std::move(listener));
    return *this;
}

RecyclingView& RecyclingView::onCellReleased(CellHandler listener) {
    _onCellReleased.set(std::move(listener));
    return *this;
}

// ---- Geometry

void RecyclingView::measureLines() {
    const Arrangement& rules = content().arrangement();
    const Size room = inset(localBox(), rules.padding).size();
    // A copy of its own, since a cell fills the view and not the content that holds the template.
    if (!_template && firstTemplate()) _template = firstTemplate()->cloneWidget();
    // Must come before cellSize, which may read the template's size.
    if (_template) _template->fitInto(room);
    const Vec2 cell = asVector(cellSize());
    // A cell wider than the room gives 0 per line, and the divisions by this number need at least
    // 1.
    _cells.perLine = std::max(1, cellsPerLine(across(asVector(room)), across(cell), across(rules.gap)));

    // Rounds up: 10 cells at 4 per line take (10 + 3) / 4 = 3 lines.
    const int lines = (_cells.count + _cells.perLine - 1) / _cells.perLine;
    double start = horizontal() ? rules.padding.left : rules.padding.top;
    // Holds one entry more than there are lines, each start including the gap before it. With a
    // padding of 10, cells of 40 and a gap of 5, three lines give 10, 55, 100 and 145. The sum is
    // kept in double so that rounding does not pile up over a long list.
    _cells.lineStarts.assign(1, static_cast<float>(start));
    for (int line = 0; line < lines; ++line) {
        // A line never takes less than 0, which keeps the starts sorted for the binary searches in
        // indicesInView.
        start += std::max(0.f, (_cells.lineLength ? _cells.lineLength(line) : along(cell)) + along(rules.gap));
        _cells.lineStarts.push_back(static_cast<float>(start));
    }
    const float end = horizontal() ? rules.padding.right : rules.padding.bottom;
    // The last entry includes a gap that no line follows, so it is taken off: 145 - 5 + 10 = 150.
    // An empty list has no length, not even its padding.
    _cells.length = lines == 0 ? 0 : _cells.lineStarts.back() - along(rules.gap) + end;
    _cells.measuredFor = size();
    RecyclingView::directionChanged();
}

Rect RecyclingView::cellBox(int index) const {
    if (index < 0 || index >= _cells.count) return {};
    const Arrangement& rules = content().arrangement();
    const Rect room = inset(localBox(), rules.padding);
    const int line = index / _cells.perLine;
    const float start = _cells.lineStarts[line], length = _cells.lineStarts[line + 1] - start - along(rules.gap);
    const float breadth = across(asVector(cellSize())), step = breadth + across(rules.gap);
    // What the full line leaves free is split between both sides: in a room of 100, two cells of
    // 30 with a gap of 5 leave 35, so the first starts at 17.5. A last line with fewer cells keeps
    // the same columns.
    const float spare = across(asVector(room.size())) - (step * _cells.perLine - across(rules.gap));
    const float side = spare / 2 + step * (index % _cells.perLine);
    if (horizontal()) return {start, room.top() - side - breadth, length, breadth};
    // Lines are counted from the top but y grows upwards: in a content of 150, the line at 10 with
    // a length of 40 has its lower edge at 100.
    return {room.x + side, _cells.length - start - length, breadth, length};
}

float RecyclingView::pageLength() const {
    return along(asVector(cellSize())) + along(content().arrangement().gap);
}

void RecyclingView::scrollToCell(int index, double seconds) {
    if (_cells.count == 0) return;
    const Insets& padding = content().arrangement().padding;
    const Rect box = cellBox(std::clamp(index, 0, _cells.count - 1));
    // Negative insets widen the box by the padding, so that scrolling to the first or last cell
    // also brings the padding into view.
    reveal(inset(box, {-padding.left, -padding.top, -padding.right, -padding.bottom}), seconds);
}

void RecyclingView::centerOnCell(int index, double seconds) {
    if (_cells.count > 0)
        setContentOffset(size().center() - cellBox(std::clamp(index, 0, _cells.count - 1)).center(), seconds);
}

// Gives the first index and the one after the last, in whole lines.
std::pair<int, int> RecyclingView::indicesInView() const {
    const auto& starts = _cells.lineStarts;
    // Cells without a length would all be in view at once.
    if (_cells.count == 0 || starts.back() == starts.front()) return {0, 0};
    const float gap = along(content().arrangement().gap);
    const float from = along(scrolled()) - _overscan, to = along(scrolled()) + along(asVector(size())) + _overscan;
    const auto first = std::upper_bound(starts.begin() + 1, starts.end(), from + gap) - (starts.begin() + 1);
    const auto end = std::lower_bound(starts.begin(), starts.end() - 1, to) - starts.begin();
    return {static_cast<int>(first) * _cells.perLine, std::min(_cells.count, static_cast<int>(end) * _cells.perLine)};
}

// ---- Cells

void RecyclingView::reload() {
    updateCells(true);
    notifyScroll();
}

void RecyclingView::reloadCell(int index) {
    // A cell out of view needs nothing, as it is filled when it comes into view.
    if (Widget* cell = cellAt(index)) _fill(*cell, index);
}

void RecyclingView::rearrangeCells() {
    // An empty value equals no size, which forces updateCells to measure.
    _cells.measuredFor.reset();
    updateCells(false);
}

void RecyclingView::arranged() {
    ScrollView::arranged();
    if (_cells.measuredFor != size()) updateCells(false);
}

void RecyclingView::contentMoved() {
    updateCells(false);
}

// Calls made while an update runs only leave their wishes in the flags, and the running loop takes
// them up in its next round. So a handler can reload or scroll without the cells changing under
// the loop in showCells. A refill that is still wanted after the last round waits for the next
// call.
void RecyclingView::updateCells(bool refill) {
    if (!_cells.countItems) return;
    _cells.reloadWanted |= refill;
    _cells.updateWanted = true;
    if (std::exchange(_cells.updating, true)) return;
    for (int round = 0; round < maxRounds && _cells.updateWanted && !removed(); ++round) {
        guard([this] {
            const bool reloading = std::exchange(_cells.reloadWanted, false);
            if (reloading) _cells.count = std::max(0, _cells.countItems());
            const bool measuring = reloading || _cells.measuredFor != size();
            if (measuring) measureLines();
            // Drops updates asked for while measuring, since showCells is about to do that work,
            // but keeps a reload, which needs the items counted again.
            _cells.updateWanted = _cells.reloadWanted;
            showCells(reloading, measuring);
        });
    }
    _cells.updating = false;
}

void RecyclingView::showCells(bool refill, bool replace) {
    const auto [first, end] = indicesInView();
    if (_cells.count > 0 && !cellTemplate()) return diagnostic("list \"{}\" has no cell template", name());
    // Cells that leave the range are put away before others are taken, so that takeCell can reuse
    // them in the same pass. A cell that is gone or was moved to another parent is merely
    // forgotten.
    for (auto entry = _cells.shown.begin(); entry != _cells.shown.end();) {
        Widget* cell = entry->second.get();
        const bool isOurs = cell && cell->parent() == &content();
        if (isOurs && entry->first >= first && entry->first < end) {
            ++entry;
            continue;
        }
        entry = _cells.shown.erase(entry);
        if (isOurs) _cells.spare.emplace_back(static_cast<Widget*>(cell->detach().release()));
    }
    // Stops once a handler has asked for a reload, because the count and the range may no longer
    // hold.
    for (int index = first; index < end && !_cells.reloadWanted && !removed(); ++index) {
        Widget* cell = cellAt(index);
        const bool isNew = !cell;
        if (isNew) _cells.shown[index] = cell = &takeCell();
        // Placing comes before filling, so the handler finds the cell with its size and position.
        if (isNew || replace) placeCell(*cell, index);
        if (isNew || refill) guard([&] { _fill(*cell, index); });
    }
}

// A spare cell still shows its former item, so the caller must fill it.
Widget& RecyclingView::takeCell() {
    if (!_cells.spare.empty()) {
        Owned<Widget> cell = std::move(_cells.spare.back());
        _cells.spare.pop_back();
        return addChild(std::move(cell));
    }
    Owned<Widget> cell = cellTemplate()->cloneWidget();
    Placement placement = cell->placement();
    placement.portable = false;
    cell->setPlacement(placement);
    return addChild(std::move(cell));
}

void RecyclingView::placeCell(Widget& cell, int index) {
    const Rect box = cellBox(index);
    if (_cells.lineLength) horizontal() ? cell.setWidth(box.width) : cell.setHeight(box.height);
    cell.fitInto(inset(localBox(), content().arrangement().padding).size());
    // The position is that of the anchor: for a cell 40 wide with its anchor at 0, the point lies
    // 20 left of the box's centre. A cell of another size than its box is thus centred in it.
    const Vec2 toAnchor{cell.width() * (cell.anchor().x - 0.5f), cell.height() * (cell.anchor().y - 0.5f)};
    cell.setPosition(box.center() + toAnchor + cell.displacement());
    cell.setLocalOrder(index);
}

Widget* RecyclingView::cellAt(int index) const {
    const auto found = _cells.shown.find(index);
    return found == _cells.shown.end() ? nullptr : found->second.get();
}

std::optional<int> RecyclingView::indexOf(const Node& node) const {
    for (const auto& [index, cell] : _cells.shown)
        if (cell && node.isInside(*cell)) return index;
    return {};
}

void RecyclingView::forEachCell(const CellHandler& visit) {
    // Works on a copy, since `visit` may reload or scroll and so change the record.
    for (const auto& [index, cell] : std::map(_cells.shown))
        if (cell) visit(*cell, index);
}

// ---- Touches

std::optional<int> RecyclingView::indexAt(Vec2 screen) const {
    std::optional<int> topmost;
    if (const auto point = content().screenToLocal(screen))
        for (const auto& [index, cell] : _cells.shown)
            if (cellBox(index).contains(*point)) topmost = index;
    return topmost;
}

// The press is remembered as an index and ends with the next phase other than a move. At the end
// of a touch, the release is told first and the touch only if the finger is still over the same
// index. The cell is looked up for each call, so a listener that removes it keeps the next one
// from being told.
void RecyclingView::touched(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) return;
    const std::optional<int> pressed = std::exchange(_cells.pressed, {});
    const auto tell = [this](const Listener<Widget&, int>& listener, std::optional<int> index) {
        if (Widget* cell = index ? cellAt(*index) : nullptr) listener(*cell, *index);
    };
    tell(_onCellReleased, pressed);
    if (phase == TouchPhase::Began)
        tell(_onCellPressed, _cells.pressed = indexAt(touch.position));
    else if (phase == TouchPhase::Ended && pressed == indexAt(touch.position))
        tell(_onCellTouched, pressed);
}

// ---- RecyclingTable and RecyclingGrid

RecyclingTable& RecyclingTable::setCellLengths(std::function<float(int)> lengthOf) {
    setLineLengths(std::move(lengthOf));
    return *this;
}

Owned<Node> RecyclingTable::cloneSelf() const {
    return Owned<Node>(new RecyclingTable(*this));
}

// Zero or less stands for as many as fit.
RecyclingGrid& RecyclingGrid::setCellsPerLine(int cells) {
    _cellsPerLine = cells;
    rearrangeCells();
    return *this;
}

Owned<Node> RecyclingGrid::cloneSelf() const {
    return Owned<Node>(new RecyclingGrid(*this));
}

void RecyclingGrid::configure(const LayoutElement& element) {
    RecyclingView::configure(element);
    _cellsPerLine = static_cast<int>(element.number("columns", _cellsPerLine));
}

int RecyclingGrid::cellsPerLine(float breadth, float cellBreadth, float gap) const {
    constexpr float roundingSlack = 0.5f;
    if (_cellsPerLine > 0 || cellBreadth + gap < 1) return _cellsPerLine;
    // One gap is added because the last cell has none after it: a breadth of 320 with cells of 100
    // and gaps of 10 gives 330.5 / 110, so 3. The slack keeps a breadth of 319.9 from losing a
    // column.
    return static_cast<int>((breadth + gap + roundingSlack) / (cellBreadth + gap));
}

} // namespace sortie
