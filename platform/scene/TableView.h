// A scroll view of rows (or columns) of any sizes that keeps only the cells in sight and reuses the others.
//  - Counts and sizes are asked for on a reload only, so scrolling costs the same however long the table is.
//  - A cell that scrolls out leaves the stage, and its actions and timers wait until it is used again.
#pragma once

#include <map>
#include <vector>

#include "scene/ScrollView.h"

class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }

    /// -1 while the cell waits to be reused.
    PROPERTY(int, Index, -1);
};

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    struct Source {
        Callback<int()> count;
        Callback<Size(int index)> cellSize;
        /// Refreshes and returns `dequeueCell()`, or makes a cell when that is null.
        Callback<TableViewCell*(int index)> cellAt;
    };

    /// Empty until the first reload.
    static TableView* create(Size viewSize, Source source) { return make<TableView>(viewSize, std::move(source)); }
    TableView(Size viewSize, Source source);

    /// Like the direction, it takes effect with the next reload.
    PROPERTY(FillOrder, FillOrder, FillOrder::TopDown);
    PROPERTY(Callback<void(TableViewCell*)>, CellTouchedCallback);

    /// Goes back to the first cell and fills those in sight at once. The scroll callback does not run.
    void reloadData();
    /// The same, but stays as far from the first cell as it was.
    void reloadInPlace();
    /// Fills the cell again if it is in sight.
    void updateCellAtIndex(int index);

    TableViewCell* dequeueCell();
    /// Null unless the cell is in sight.
    TableViewCell* cellAtIndex(int index) const;
    /// By rising index.
    std::vector<RefPtr<TableViewCell>> getVisibleCells() const;

private:
    void onViewChanged() override;
    void onTap(Vec2 worldPoint) override;

    void reload(float scrolled);
    void showCell(int index);
    void recycleCell(int index);

    int getCount() const { return static_cast<int>(mEdges.size()) - 1; }
    bool runsBackwards() const { return mDirection == Direction::Vertical && mFillOrder == FillOrder::TopDown; }
    /// From the first cell's edge to the near edge of the window.
    float getScrolled() const;
    /// Outside 0 to count - 1 beyond the ends.
    int indexAt(float distance) const;

    Source mSource;
    /// The distance at which each cell starts, and then the whole length.
    std::vector<float> mEdges{0};
    std::map<int, RefPtr<TableViewCell>> mShown;
    std::vector<RefPtr<TableViewCell>> mSpare;
};
