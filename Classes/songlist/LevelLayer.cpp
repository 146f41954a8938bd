// The song list's table.
#include "songlist/LevelLayer.h"

#include "gui/Kit.h"
#include "gui/vkrUITableView.h"
#include "myad/FunctionLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "player/GameData.h"
#include "songlist/SongSelectItem.h"
#include "songs/LevelSongGroupModel.h"

namespace {

constexpr float kRowPitch = 152;
constexpr int kRowTag = 1;
/// The coin bar and the tabs.
constexpr float kHeaderHeight = 95 + 80;
/// The table is this much taller than the list's base height, which limits a remembered offset.
constexpr float kTableExtra = 117;

float& rememberedOffsetOf(SongTab tab) {
    return GameData::getInstance()->tabScrollOffsets[static_cast<int>(tab)];
}

}  // namespace

bool LevelLayer::init() {
    const bool hasNotch = FunctionLibrary::getInstance()->isDeviceIPhoneX();
    const float margin = hasNotch ? 110 : 50;
    const Rect tableArea(0, margin + 10, getWidth(), getHeight() - (hasNotch ? 70 : 0) - kHeaderHeight - margin);
    addTable(tableArea);
    initLevelItems(true);
    addTabBar(tableArea.maxY());
    return true;
}

void LevelLayer::addTable(const Rect& area) {
    const Size cellSize(area.size.width, kRowPitch);
    mTable = put(this, vkrUITableView::create(area.size, cellSize), area.origin,
                 {.anchor = anchor::kBottomLeft, .name = "songTable"});
    mTable->setCellProcessCallback([this](TableViewCell* cell) { _cellProcess(cell); });
    mTable->setTabelViewNonFixCellSizeCallback(
        [this, cellSize](TableView*, int index) { return GameData::getRecordSize(recordAt(index), cellSize); });
    mTable->getTableView()->setScrollCallback([this] { rememberOffset(); });
}

void LevelLayer::onExit() {
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    Layer::onExit();
    rememberOffset();
}

void LevelLayer::initLevelItems(bool animate) {
    mRows = songRowsOf(currentSongTab(), getSearchText());
    mAnimateRows = animate;
    mTable->mCellCount = static_cast<int>(mRows.size());
    // A reload reports no scroll, so the remembered offset survives it.
    mTable->reloadData();
    restoreOffset();
    mAnimateRows = false;
}

/// An offset remembered beyond the top, from a longer list of the tab or a pull past its first row, is limited by the
/// list's base height, which is less than the table's: the rows may come back a little below the top, and go up at the
/// next touch.
void LevelLayer::restoreOffset() {
    const float offset = rememberedOffsetOf(currentSongTab());
    if (offset >= GameData::kNoScrollOffset) return;
    const float listHeight = mTable->getHeight() - kTableExtra;
    const float contentHeight = mTable->getTableView()->getContentSize().height;
    mTable->getTableView()->setContentOffsetFreely(
        {0, listHeight - offset > contentHeight ? listHeight - contentHeight : offset});
}

void LevelLayer::onDelayUpdateListView() {
    const float offset = rememberedOffsetOf(currentSongTab());
    if (offset < GameData::kNoScrollOffset) mTable->getTableView()->setContentOffset({0, offset});
}

void LevelLayer::rememberOffset() {
    rememberedOffsetOf(currentSongTab()) = mTable->getTableView()->getContentOffset().y;
}

void LevelLayer::forgetOffset(SongTab tab) {
    rememberedOffsetOf(tab) = GameData::kNoScrollOffset;
}

SongRecordModel* LevelLayer::recordAt(int index) const {
    return index >= 0 && index < std::ssize(mRows) ? mRows[index].get() : nullptr;
}

void LevelLayer::_cellProcess(TableViewCell* cell) {
    if (!cell) cell = mTable->addCell();
    if (SongRecordModel* record = recordAt(mTable->mCurrentIndex)) {
        addOrUpdateItem(cell, record);
    } else {
        cell->removeAllChildren();
    }
}

void LevelLayer::addOrUpdateItem(TableViewCell* cell, SongRecordModel* record) {
    auto* row = cell->getChildByTag<SongSelectItem>(kRowTag);
    if (row) {
        row->updateRecord(record);
    } else {
        row = SongSelectItem::create(record, GameData::getRecordSize(record, SongSelectItem::kSize));
        row->setSongListenCallback([this](Ref*, SongRecordModel* song) {
            if (isVisible()) showUnlockDialog(song);
        });
        row->setLikeCallback([this] { onLikeCallBack(); });
        row->setBtnCallback([this] { onBtnCallBack(); });
        put(cell, row, {}, {.anchor = anchor::kBottom, .name = "content", .tag = kRowTag});
    }
    // A reused row may have left in the middle of its entrance.
    row->stopAllActions();
    row->setPosition(cell->at(0.5f, 0));
    if (mAnimateRows) GameData::addNodeRunAction(row);
}

void LevelLayer::onLikeCallBack() {
    forgetOffset(SongTab::Liked);
    if (currentSongTab() == SongTab::Liked) initLevelItems(false);
}

void LevelLayer::updateView() {
    mTable->refreshTable();
}

bool LevelLayer::getSongSelectItem(int songId, bool press) {
    for (const TableViewCell* cell : mTable->getTableView()->getVisibleCells()) {
        auto* row = cell->getChildByTag<SongSelectItem>(kRowTag);
        if (!row || row->getRecord()->getID() != songId) continue;
        if (press) row->onClickStartBtn();
        row->updateRecord(row->getRecord());
        return true;
    }
    return false;
}

float getLevlGroupItemHeight(const LevelSongGroupModel& group) {
    return 55 + kRowPitch * static_cast<float>(group.songs.size());
}
