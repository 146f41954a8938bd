/*
 * Keeps cells on the container for just the stretch in sight. reload() sums the cell sizes into
 * edges, and its jump runs onViewChanged(), as each scroll does. That recycles the cells that have
 * left the window and asks the source for those that have entered, which can take a spare one
 * through dequeueCell().
 */
#include "scene/TableView.h"

#include <algorithm>

TableView::TableView(Size viewSize, Source source) : ScrollView(viewSize, nullptr), mSource(std::move(source)) {}

void TableView::reloadData() {
    reload(0);
}

void TableView::reloadInPlace() {
    reload(getScrolled());
}

void TableView::reload(float scrolled) {
    // Last first, so that each cell is reused for the place that it had.
    while (!mShown.empty()) recycleCell(mShown.rbegin()->first);

    // Sizes 40, 60 and 50 give the edges 0, 40, 100 and 150.
    mEdges.assign(1, 0);
    for (int index = 0, count = mSource.count(); index < count; ++index) {
        mEdges.push_back(mEdges.back() + std::max(along(mSource.cellSize(index)), 0.0f));
    }

    const float length = mEdges.back();
    const bool vertical = mDirection == Direction::Vertical;
    setContentSize(vertical ? Size(mViewSize.width, length) : Size(length, mViewSize.height));
    // The y axis points up, so a top-down table starts at its lowest offset: a length of 150 in a
    // window of 100 begins at -50, and 30 further on stands at -20.
    const float travel = runsBackwards() ? mViewSize.height - length + scrolled : -scrolled;
    jumpTo(vertical ? Vec2(0, travel) : Vec2(travel, 0));
}

void TableView::updateCellAtIndex(int index) {
    if (!mShown.contains(index)) return;
    // The recycled cell becomes the last spare, so a source that dequeues gets the same one back.
    recycleCell(index);
    showCell(index);
}

TableViewCell* TableView::dequeueCell() {
    if (mSpare.empty()) return nullptr;
    TableViewCell* cell = mSpare.back();
    // Keeps the cell alive past pop_back(), which may drop the last reference to it.
    cell->retain();
    cell->autorelease();
    mSpare.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = mShown.find(index);
    return found == mShown.end() ? nullptr : found->second.get();
}

std::vector<RefPtr<TableViewCell>> TableView::getVisibleCells() const {
    std::vector<RefPtr<TableViewCell>> cells;
    for (const auto& [index, cell] : mShown) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

void TableView::onViewChanged() {
    // Keeps out a cell that only touches the window's edge.
    constexpr float kSliver = 0.01f;
    // Pulled beyond the start, indexAt() gives -1, which is raised to the first cell.
    const int first = std::max(indexAt(getScrolled() + kSliver), 0);
    const int last = indexAt(getScrolled() + along(mViewSize) - kSliver);

    while (!mShown.empty() && mShown.begin()->first < first) recycleCell(mShown.begin()->first);
    while (!mShown.empty() && mShown.rbegin()->first > last) recycleCell(mShown.rbegin()->first);
    for (int index = first; index <= last && index < getCount(); ++index) {
        if (!mShown.contains(index)) showCell(index);
    }
}

void TableView::onTap(Vec2 worldPoint) {
    const float position = along(getContainer()->convertToNodeSpace(worldPoint));
    if (TableViewCell* cell = cellAtIndex(indexAt(runsBackwards() ? mEdges.back() - position : position))) {
        mCellTouchedCallback(cell);
    }
}

void TableView::showCell(int index) {
    const float start = runsBackwards() ? mEdges.back() - mEdges[index + 1] : mEdges[index];
    TableViewCell* cell = mSource.cellAt(index);
    // Filling a cell may have reloaded the table.
    if (index >= getCount() || !mShown.emplace(index, cell).second || !cell) return;

    cell->setIndex(index);
    cell->setPosition(mDirection == Direction::Vertical ? Vec2(0, start) : Vec2(start, 0));
    getContainer()->addChild(cell);
}

void TableView::recycleCell(int index) {
    // The index must be in mShown. This reference keeps the cell alive while it leaves its parent.
    const RefPtr<TableViewCell> cell = mShown.extract(index).mapped();
    if (!cell) return;
    cell->setIndex(-1);
    cell->removeFromParent(false);
    mSpare.push_back(cell);
}

float TableView::getScrolled() const {
    const float travel = along(getContentOffset());
    return runsBackwards() ? travel - (mViewSize.height - mEdges.back()) : -travel;
}

int TableView::indexAt(float distance) const {
    // A distance on an edge belongs to the cell that starts there. With edges 0, 40, 100 and 150,
    // 40 gives 1, -5 gives -1 and 150 gives 3, the count.
    return static_cast<int>(std::ranges::upper_bound(mEdges, distance) - mEdges.begin()) - 1;
}
