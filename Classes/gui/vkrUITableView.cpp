/*
 * Adapts a TableView to an owner that fills its cells through callbacks. The table asks for the
 * count, sizes and cells through lambdas that read this object's fields, so the owner sets those
 * before a reload. mCurrentIndex and mCurrentCell tell a running callback which cell it is working
 * on.
 */
#include "gui/vkrUITableView.h"

#include <algorithm>

vkrUITableView::vkrUITableView(Size viewSize, Size cellSize, bool vertical) : mFixedCellSize(cellSize) {
    TableView::Source source;
    source.count = [this] { return std::max(mCellCount, 0); };
    source.cellSize = [this](int index) { return tableCellSizeForIndex(index); };
    source.cellAt = [this](int index) { return tableCellAtIndex(index); };
    mTableView = TableView::create(viewSize, std::move(source));
    mTableView->setCellTouchedCallback([this](TableViewCell* cell) { tableCellTouched(cell); });
    setDirection(!vertical);
    addChild(mTableView);
    setContentSize(viewSize);
    setAnchorPoint(anchor::kCenter);
}

void vkrUITableView::setDirection(bool horizontal) {
    mTableView->setDirection(horizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
}

// Reads mCurrentIndex, so it belongs inside the process callback, where that index is set.
TableViewCell* vkrUITableView::addCell() {
    mCurrentCell = TableViewCell::create();
    mCurrentCell->setIndex(mCurrentIndex);
    mCurrentCell->setContentSize(sizeOfCell(mCurrentIndex));
    return mCurrentCell;
}

void vkrUITableView::updateCellAtIndex(int index) {
    if (index >= 0 && index < mCellCount) mTableView->updateCellAtIndex(index);
}

// Takes one off the count and reloads. Cells are filled again by index, so the owner's own data
// decides which row disappears.
void vkrUITableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= mCellCount) return;
    --mCellCount;
    reloadData();
}

TableViewCell* vkrUITableView::tableCellAtIndex(int index) {
    mCurrentCell = mTableView->dequeueCell();
    // Set before the callback, because addCell() takes its index and size from it.
    mCurrentIndex = index;
    mCellProcessCallback(mCurrentCell);
    // Still null when there was no cell to reuse and the callback made none; the table then gets
    // an empty cell.
    if (!mCurrentCell) return addCell();
    // A reused cell may still have the size of another index.
    if (mSizeFunction) mCurrentCell->setContentSize(sizeOfCell(index));
    return mCurrentCell;
}

Size vkrUITableView::tableCellSizeForIndex(int index) const {
    mCellSizeCallback(index);
    return sizeOfCell(index);
}

void vkrUITableView::tableCellTouched(TableViewCell* cell) {
    mTouchedCell = cell;
    mTouchedIndex = cell->getIndex();
    mCellTouchCallback(cell);
}

Size vkrUITableView::sizeOfCell(int index) const {
    return mSizeFunction ? mSizeFunction(mTableView, index) : mFixedCellSize;
}

void vkrUITableView::forEachShownCell(const CellCallback& callback) {
    for (TableViewCell* cell : mTableView->getVisibleCells()) {
        // The callback may have reloaded the table.
        if (cell->getIndex() < 0) continue;
        mCurrentCell = cell;
        mCurrentIndex = cell->getIndex();
        callback(cell);
    }
}
