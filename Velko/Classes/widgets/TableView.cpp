/*
 * Turns the counts and heights from the data source into one flat array of slots, and keeps cells
 * only for the slots that the window touches. A reload parks the cells, measures the slots and
 * then sets a position; cells are filled in from `moveInnerContainer`, the hook for movement.
 * Cells that leave the window wait in a spare list, from which the data source can take them again
 * through `dequeueCell`. Sections matter only at the edges: inside, a cell is known by its global
 * index.
 */
#include "Velko/Classes/widgets/TableView.h"

#include <algorithm>

#include "engine/scene/PictureGate.h"

using namespace engine;

namespace orrin {

bool TableView::init(Size size) {
    setContentSize(size);
    setBounceEnabled(true);
    setDirection(Direction::kVertical);
    return true;
}

void TableView::setDataSource(TableViewDataSource* source) {
    _dataSource = source;
    reloadData();
}

void TableView::setPadding(float top, float bottom) {
    _topPadding = top;
    _bottomPadding = bottom;
}

void TableView::reloadData() {
    const bool hasShownCells = !_visibleCells.empty() || !_spareCells.empty();
    // Read before the rebuild, which can resize the container. On a first fill there is no earlier
    // place to keep, so the position after the rebuild is used.
    const Vec2 before = getInnerContainerPosition();
    if (_rebuild()) setInnerContainerPosition(hasShownCells ? before : getInnerContainerPosition());
}

void TableView::reloadAndKeepPosition() {
    const Vec2 before = getInnerContainerPosition();
    // The container's top edge, in the view's coordinates. At y -200 and height 1000 it is 800; if
    // the height grows to 1200, y becomes -400 and the top stays at 800.
    const float top = before.y + getInnerContainerSize().height;
    if (_rebuild()) jumpToPosition({before.x, top - getInnerContainerSize().height});
}

void TableView::reloadAndJumpToItem(int section, int index) {
    if (_rebuild()) jumpToItem(section, index);
}

void TableView::reloadAndJumpToPosition(Vec2 position) {
    if (_rebuild()) jumpToPosition(position);
}

void TableView::jumpToItem(int section, int index) {
    jumpToPosition(_getCellPosition(section, index));
}

void TableView::scrollToItem(int section, int index, float seconds) {
    startAutoScroll(_getCellPosition(section, index) - getInnerContainerPosition(), seconds, true);
}

void TableView::jumpToPosition(Vec2 position) {
    ScrollView::jumpToPosition(position);
}

TableViewCell* TableView::getCell(int section, int index) {
    return _ensureCellAt(_getGlobalIndex(section, index));
}

TableViewCell* TableView::getCellByIdx(int globalIndex) {
    return _ensureCellAt(globalIndex);
}

void TableView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    ScrollView::moveInnerContainer(delta, canBounceBack);
    _ensureVisibleCells();
}

// Makes no cells itself: a caller has to set a position afterwards.
bool TableView::_rebuild() {
    _recycleAll();
    _updateCellPositions();
    return _dataSource != nullptr;
}

void TableView::_recycleAll() {
    // The exchange empties the map before any cell is parked, so no index keeps pointing at a cell
    // from before the reload.
    for (const auto& [index, cell] : std::exchange(_visibleCells, {})) _park(cell);
}

void TableView::_park(TableViewCell* cell) {
    // The spare list takes its reference before the cell leaves its parent, so the cell survives
    // the removal.
    _spareCells.emplace_back(cell);
    cell->removeFromParent(false);
}

void TableView::_updateCellPositions() {
    _sectionEnds.clear();
    _slots.clear();
    if (!_dataSource) return;

    float depth = _topPadding;
    for (int section = 0, sections = _dataSource->numOfSections(); section < sections; ++section) {
        for (int index = 0, cells = _dataSource->numOfCellsInSection(section); index < cells; ++index) {
            const float height = _dataSource->heightOfCell(section, index);
            depth += height;
            // Measured downwards from the top as a negative number, because the inner height is
            // known only after the last cell. With top padding 10 and heights 100 and 50 the
            // bottoms are -110 and -160; in an inner height of 300 they become 190 and 140.
            _slots.push_back({-depth, height});
        }
        // An empty section repeats the previous end: counts 2, 0 and 3 give 2, 2 and 5.
        _sectionEnds.push_back(static_cast<int>(_slots.size()));
    }
    if (_slots.empty()) return;

    const float innerHeight = std::max(getContentSize().height, depth + _bottomPadding);
    for (Slot& slot : _slots) slot.bottom += innerHeight;
    setInnerContainerSize({getContentSize().width, innerHeight});
}

void TableView::_ensureVisibleCells() {
    if (_slots.empty()) return;
    // Bottoms fall as the index rises, so a binary search finds the first slot whose bottom lies
    // below `y`, or else the last slot. With bottoms 200, 100 and 0 and a window from 50 to 150,
    // the top edge gives index 1 and the bottom edge index 2. The slots must not be empty, as
    // `end() - 1` needs an element.
    const auto firstReachingBelow = [this](float y) {
        const auto slot = std::ranges::partition_point(_slots, [y](const Slot& s) { return s.bottom >= y; });
        return static_cast<int>(std::min(slot, _slots.end() - 1) - _slots.begin());
    };
    const float windowBottom = -getInnerContainerPosition().y;
    const int first = firstReachingBelow(windowBottom + getContentSize().height);
    const int last = firstReachingBelow(windowBottom);

    // Parking comes before the new cells are requested, so that the data source can reuse these
    // very cells in the same pass.
    std::erase_if(_visibleCells, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first > last;
        if (outOfView) _park(entry.second);
        return outOfView;
    });
    // The rows that come into view at once show at once, when all of their pictures can be drawn.
    const PictureGate::Together together;
    for (int index = first; index <= last; ++index) _ensureCellAt(index);
}

// A cell requested from outside the window is kept in `_visibleCells` too, until the next pass of
// `_ensureVisibleCells` parks it.
TableViewCell* TableView::_ensureCellAt(int globalIndex) {
    if (globalIndex < 0 || globalIndex >= std::ssize(_slots)) return nullptr;
    if (const auto shown = _visibleCells.find(globalIndex); shown != _visibleCells.end()) return shown->second;

    const Vec2 position(getContentSize().width / 2, _slots[globalIndex].middle());
    const auto [section, index] = _getIndexPath(globalIndex);
    TableViewCell* cell = _dataSource->cellAtIndex(section, index);
    // Nothing is stored for a null, so the data source is asked again on the next pass.
    if (!cell) return nullptr;
    cell->setPosition(position);
    // Read before `addChild`, which may itself make the cell enter.
    const bool reused = cell->hasEntered();
    addChild(cell);
    // A newcomer is admitted as it joins; a reused one has been bound anew, maybe to other pictures.
    if (reused && cell->isRunning()) PictureGate::get().admit(*cell);
    return _visibleCells[globalIndex] = cell;
}

TableView::IndexPath TableView::_getIndexPath(int globalIndex) const {
    // The first end greater than the index marks the section, which skips empty ones. With ends 2,
    // 2 and 5, global index 2 gives section 2, index 0.
    const auto section = static_cast<int>(std::ranges::upper_bound(_sectionEnds, globalIndex) - _sectionEnds.begin());
    return {section, globalIndex - (section > 0 ? _sectionEnds[section - 1] : 0)};
}

int TableView::_getGlobalIndex(int section, int index) const {
    if (section < 0 || section >= std::ssize(_sectionEnds) || index < 0) return -1;
    const int start = section > 0 ? _sectionEnds[section - 1] : 0;
    // The index must stay inside its own section: with ends 2 and 5, index 2 of section 0 gives -1
    // rather than the first cell of section 1.
    return index < _sectionEnds[section] - start ? start + index : -1;
}

Vec2 TableView::_getCellPosition(int section, int index) const {
    const int globalIndex = _getGlobalIndex(section, index);
    if (globalIndex < 0) return {};
    // The container's y that brings the cell's middle to the middle of the view. In a view 300
    // high, a middle at 500 gives -350, which shows it at 150; the clamp then keeps to the
    // content's limits.
    return clampToContent({0, getContentSize().height / 2 - _slots[globalIndex].middle()});
}

}  // namespace orrin
