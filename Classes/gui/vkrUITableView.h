// A table that a screen fills through a callback:
//     table->mCellCount = rows;
//     table->setCellProcessCallback([this](TableViewCell* cell) {
//         if (!cell) buildRow(table->addCell());
//         showRow(table->getCurrentCell(), table->mCurrentIndex);
//     });
//     table->reloadData();
// It is anchored at its centre and fills from the top.
#pragma once

#include "scene/TableView.h"

class vkrUITableView : public Node {
public:
    using CellCallback = Callback<void(TableViewCell*)>;
    using SizeFunction = Callback<Size(TableView*, int index)>;

    static vkrUITableView* create(Size viewSize, Size cellSize, bool vertical = true) {
        return make<vkrUITableView>(viewSize, cellSize, vertical);
    }
    vkrUITableView(Size viewSize, Size cellSize, bool vertical);

    /// Gets a cell to refresh for mCurrentIndex, or null, and then calls addCell().
    PROPERTY(CellCallback, CellProcessCallback);
    PROPERTY(CellCallback, CellTouchCallback);
    /// See onShowTable().
    PROPERTY(CellCallback, CellShowCallback);
    /// Hears each index whose size is asked for.
    PROPERTY(Callback<void(int index)>, CellSizeCallback);
    /// Takes the place of the fixed cell size.
    void setTabelViewNonFixCellSizeCallback(SizeFunction function) { mSizeFunction = std::move(function); }

    /// Makes the cell of mCurrentIndex, which becomes the current cell.
    TableViewCell* addCell();
    READONLY(RefPtr<TableViewCell>, CurrentCell);
    READONLY(RefPtr<TableViewCell>, TouchedCell);
    READONLY(int, TouchedIndex, -1);
    READONLY(RefPtr<TableView>, TableView);

    /// Goes back to the first cell.
    void reloadData() { mTableView->reloadData(); }
    /// Runs the process callback for each cell in sight.
    void refreshTable() { forEachShownCell(mCellProcessCallback); }
    /// The same with the show callback.
    void onShowTable() { forEachShownCell(mCellShowCallback); }
    // Both ignore an index that the table does not have.
    void updateCellAtIndex(int index);
    void removeCellAtIndex(int index);

    void setDirection(bool horizontal);
    void setBounceable(bool bounceable) { mTableView->setBounceable(bounceable); }
    void setMoveCheckCallback(const Callback<bool(Ref*, float)>& check) { mTableView->setMoveCheckCallback(check); }
    /// Kept for the owner.
    PROPERTY(Vec2, OriginContentOffset);

    /// Set it before reloadData().
    int mCellCount = 0;
    /// The index of the cell that a callback is running for.
    int mCurrentIndex = 0;

private:
    TableViewCell* tableCellAtIndex(int index);
    Size tableCellSizeForIndex(int index) const;
    void tableCellTouched(TableViewCell* cell);
    Size sizeOfCell(int index) const;
    void forEachShownCell(const CellCallback& callback);

    Size mFixedCellSize;
    SizeFunction mSizeFunction;
};
