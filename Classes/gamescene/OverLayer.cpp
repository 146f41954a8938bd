/*
 * Chooses the songs once, when the layer is initialised, and shows them in a table whose cells are
 * reused. initView has to run before initLevelItems, which reloads the table. The reload asks
 * _cellProcess for each cell it needs, and that either updates the row already in the cell or has
 * a new one made. A press in a row comes back through a weak reference to this layer and on to the
 * owner's callback.
 */
#include "gamescene/OverLayer.h"

#include <random>

#include "core/Clock.h"
#include "gui/Kit.h"
#include "gui/vkrUITableView.h"
#include "myad/VideoAdsHandler.h"
#include "player/GameData.h"
#include "songlist/SongSelectItem.h"
#include "songs/SongIds.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

using Songs = OverLayer::Songs;

// The name by which a reused cell's row is found again.
constexpr char kRowName[] = "content";
constexpr float kRowPitch = 152;

/// Up to `count` of the songs, in an order that `roll` fixes.
Songs draw(Songs songs, std::size_t count, std::size_t roll) {
    // Works on its own copy, from which each pick is erased so that no entry is drawn twice. With
    // songs A, B, C and a roll of 7, 7 % 3 = 1 takes B, 7 % 2 = 1 takes C, and A comes last.
    Songs drawn;
    while (!songs.empty() && drawn.size() < count) {
        const auto pick = songs.begin() + static_cast<std::ptrdiff_t>(roll % songs.size());
        drawn.push_back(*pick);
        songs.erase(pick);
    }
    return drawn;
}

Songs chooseSongs() {
    Songs featured, locked, available;
    for (SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        if (record->getAll() != 0) continue;
        // Being available outranks being featured: a new or hot song that the player already has
        // goes to the available group.
        const bool isAvailable = record->isSongUnlock() || record->getID() == songId::kAlwaysOpen;
        const bool isFeatured = record->getIsNewSong() || record->getIsHot() == 1;
        (isAvailable ? available : isFeatured ? featured : locked).push_back(record);
    }

    // One roll serves every draw below, and each draw reduces it to the size of its own group.
    const std::size_t roll = std::mt19937(static_cast<std::uint32_t>(Clock::nowSeconds()))();
    if (featured.size() >= OverLayer::kRows) return draw(featured, OverLayer::kRows, roll);

    // The locked songs are drawn from only when they fill the list; when they all fit they keep their order until the
    // last shuffle, and the available songs fill the rest.
    Songs chosen = featured;
    const auto append = [&chosen](const Songs& songs) { chosen.insert(chosen.end(), songs.begin(), songs.end()); };
    // At least 1, because a full featured group has returned above, so the subtraction can't wrap.
    // With 3 featured and 4 locked songs the room is 7: all 4 are appended and 3 available ones
    // are drawn.
    const std::size_t room = OverLayer::kRows - chosen.size();
    if (locked.size() >= room) {
        append(draw(locked, room, roll));
    } else {
        append(locked);
        append(draw(available, room - locked.size(), roll));
    }
    // Drawing from no more songs than the limit drops none, so this only changes their order.
    return draw(chosen, OverLayer::kRows, roll);
}

}  // namespace

bool OverLayer::init() {
    if (!Layer::init()) return false;
    initView();
    initLevelItems();
    return true;
}

void OverLayer::onExit() {
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    Layer::onExit();
}

void OverLayer::initView() {
    const float width = winSize().width;
    mTableView = put(this, vkrUITableView::create({width, mHeight}, {width, 200}), {});
    mTableView->setCellProcessCallback([this](TableViewCell* reused) { _cellProcess(reused); });
    mTableView->setTabelViewNonFixCellSizeCallback([this, width](TableView*, int index) {
        return GameData::getRecordSize(itemAt(index), {width, kRowPitch});
    });
}

void OverLayer::initLevelItems() {
    mItems = chooseSongs();
    for (int row = 0; row < std::ssize(mItems); ++row) {
        // Written to the shared records, not to the rows, so other lists showing these songs see
        // it too.
        mItems[row]->setSerialNumber(row);
        mItems[row]->mIsHighlighted = row == 0;
    }
    // The count is fixed even if fewer songs were chosen; _cellProcess leaves the cells beyond the
    // last song empty.
    mTableView->mCellCount = kRows;
    mTableView->reloadData();
    // Cleared only after the reload, so rows made later, while scrolling, appear without the entry
    // action.
    mIsFirstFill = false;
}

// Null for an index outside the chosen songs, which callers use to recognise an empty row.
SongRecordModel* OverLayer::itemAt(int index) const {
    return index >= 0 && index < std::ssize(mItems) ? mItems[index].get() : nullptr;
}

void OverLayer::_cellProcess(TableViewCell* reused) {
    TableViewCell* cell = reused ? reused : mTableView->addCell();
    const int index = mTableView->mCurrentIndex;
    if (SongRecordModel* record = itemAt(index)) {
        addOrUpdateItem(*cell, record);
    } else {
        // A reused cell may still hold the row of another song.
        cell->removeChildByName(kRowName);
    }
}

Node* OverLayer::addOrUpdateItem(TableViewCell& cell, SongRecordModel* record) {
    if (auto* row = cell.getChildByName<SongSelectItem>(kRowName)) {
        row->updateRecord(record);
        return row;
    }
    const Size size = GameData::getRecordSize(record, SongSelectItem::kSize);
    SongSelectItem* row = SongSelectItem::create(record, size, kSongItemPlain, kSongWayResult);
    row->setIsInGameOverLayer(true);
    // The weak reference lets a row's late callback find the list gone and do nothing.
    row->setGameSceneCallback([list = WeakPtr(this)] {
        if (list) list->onNewSongGameAgain();
    });
    put(&cell, row, cell.at(0.5f, 0), {.anchor = anchor::kBottom, .name = kRowName, .tag = 1});
    if (mIsFirstFill) GameData::addNodeRunAction(row);
    return row;
}
