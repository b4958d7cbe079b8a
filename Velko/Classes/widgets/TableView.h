#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace orrin {

/// A table places each cell by its middle.
class TableViewCell : public engine::ui::Widget {};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numOfSections() = 0;
    virtual int numOfCellsInSection(int section) = 0;
    virtual float heightOfCell(int section, int index) = 0;
    /// Asked each time the cell comes into view. Try the table's `dequeueCell` before making a new one.
    virtual TableViewCell* cellAtIndex(int section, int index) = 0;
};

/// A long vertical list of which only the cells in view exist as nodes.
class TableView : public engine::ui::ScrollView {
public:
    bool init(engine::Size size);

    /// Not owned: the source must outlive the table. Reloads.
    void setDataSource(TableViewDataSource* source);
    /// Takes effect with the next reload.
    void setPadding(float top, float bottom);

    /// Keeps the container's position, which is measured from the bottom.
    void reloadData();
    /// Keeps the top of the content where it is on screen.
    void reloadAndKeepPosition();
    void reloadAndJumpToItem(int section, int index);
    void reloadAndJumpToPosition(engine::Vec2 position);

    /// These bring a cell as near to the middle of the view as the content allows.
    void jumpToItem(int section, int index);
    void scrollToItem(int section, int index, float seconds);
    void jumpToPosition(engine::Vec2 position);

    /// Makes the cell when it is not in view. Null for a place that the table does not have.
    TableViewCell* getCell(int section, int index);
    /// The index counts through all sections.
    TableViewCell* getCellByIdx(int globalIndex);

    /// A T that has left the view, valid until the end of the frame; null when there is none.
    template <class T = TableViewCell>
    T* dequeueCell() {
        for (auto spare = _spareCells.begin(); spare != _spareCells.end(); ++spare) {
            if (auto* cell = dynamic_cast<T*>(spare->get())) {
                engine::keepForFrame(cell);
                _spareCells.erase(spare);
                return cell;
            }
        }
        return nullptr;
    }

protected:
    void moveInnerContainer(engine::Vec2 delta, bool canBounceBack) override;

private:
    struct IndexPath {
        int section = 0;
        int index = 0;
    };
    /// A cell's extent in the inner container.
    struct Slot {
        float bottom = 0;
        float height = 0;
        float middle() const { return bottom + height / 2; }
    };

    /// Parks every cell and measures anew. False without a data source.
    bool _rebuild();
    void _recycleAll();
    void _park(TableViewCell* cell);
    void _updateCellPositions();
    void _ensureVisibleCells();
    TableViewCell* _ensureCellAt(int globalIndex);
    IndexPath _getIndexPath(int globalIndex) const;
    /// -1 for a place that the table does not have.
    int _getGlobalIndex(int section, int index) const;
    engine::Vec2 _getCellPosition(int section, int index) const;

    TableViewDataSource* _dataSource = nullptr;
    std::vector<engine::RefPtr<TableViewCell>> _spareCells;
    std::map<int, engine::RefPtr<TableViewCell>> _visibleCells;
    /// For each section, the number of cells up to its end.
    std::vector<int> _sectionEnds;
    std::vector<Slot> _slots;
    float _topPadding = 0;
    float _bottomPadding = 0;
};

}  // namespace orrin
