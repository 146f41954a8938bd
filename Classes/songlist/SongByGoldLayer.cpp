/*
 * Draws a random handful of locked songs from the catalogue and shows them in a table with
 * recycled cells. The window comes before the table, which hangs on its container, and the table
 * before the songs, since filling the list reloads it. The table then calls back for the size and
 * content of a row, and both callbacks read mSongs by index. The list must therefore be complete
 * before the reload.
 */
#include "songlist/SongByGoldLayer.h"

#include "core/Random.h"
#include "gui/Kit.h"
#include "gui/vkrUITableView.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/VideoAdsHandler.h"
#include "player/GameData.h"
#include "songlist/SongSelectItem.h"
#include "songs/SongIds.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr float kBodyHeight = 670;
constexpr int kRowTag = 1;
constexpr char kRowName[] = "content";

// Leaves out songs with a non-zero getAll, VIP songs, the song that is always open and those
// already unlocked.
bool isOnOffer(const SongRecordModel& record) {
    return record.getAll() == 0 && record.getIsVip() != 1 && record.getID() != songId::kAlwaysOpen &&
           !record.isSongUnlock();
}

}  // namespace

bool SongByGoldLayer::init() {
    addModalMask(this, 178);
    addWindow();
    addTable();
    initLevelItems();
    return true;
}

void SongByGoldLayer::onExit() {
    // Clears the shared handler's callbacks, so that none set while the list was up outlives it.
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    Layer::onExit();
}

void SongByGoldLayer::addWindow() {
    mContainer = addNode(this, winSize().center() - Vec2(0, 50), {.name = "container"});
    popIn(mContainer, {{0.2f, 1.1f}, {0.1f, 1}});
    addNineSlice(mContainer, "RI_ANI/bg_cjgm.png", {20, 20, 1, 1}, {683, 680}, {});
    Sprite* title = addSprite(mContainer, "RI_ANI/title_cjgm.png", {});
    // Rests the title on the window's upper edge: the window is 680 tall, so its top lies at 340,
    // and the title's lower edge at 335 overlaps it by 5.
    title->setPositionY(335 + title->getHeight() / 2);
    addLabel(title, "gold_Unlock", 40, title->at(0.5f, 0.45f), {.maxWidth = title->getWidth() - 160});
    addButton(title, "RI_ANI/close_cjgm.png", title->at(0.96f, 0.85f), [this] { onCloseCallback(); },
              {.name = "close"});
}

void SongByGoldLayer::addTable() {
    const float width = winSize().width;
    mTable =
        put(mContainer.get(), vkrUITableView::create({width, kBodyHeight}, {width, 200}), {}, {.name = "songTable"});
    mTable->setCellProcessCallback([this](TableViewCell* cell) { _cellProcess(cell); });
    mTable->setTabelViewNonFixCellSizeCallback([this, width](TableView*, int index) {
        const Size slot(width, 152);
        // An index outside the list gets the plain slot instead of reading past the end.
        return index >= 0 && index < std::ssize(mSongs) ? GameData::getRecordSize(mSongs[index], slot) : slot;
    });
}

void SongByGoldLayer::initLevelItems() {
    mSongs.clear();
    for (const RefPtr<SongRecordModel>& record : SongRecordManager::getInstance()->getRecords()) {
        if (record && isOnOffer(*record)) mSongs.push_back(record);
    }
    // From the shared engine, whose seed a test or a replay may fix.
    Random::shuffle(mSongs);
    // Cutting after the shuffle is what makes the choice random: of 37 songs any ten may stay,
    // while cutting first would keep the catalogue's first ten. With 4 songs, all 4 stay.
    if (mSongs.size() > kMaxSongs) mSongs.resize(kMaxSongs);
    // The numbers start at 0 and are written into the catalogue's own records, not into copies.
    for (int place = 0; place < std::ssize(mSongs); ++place) mSongs[place]->setSerialNumber(place);
    mTable->mCellCount = static_cast<int>(mSongs.size());
    mTable->reloadData();
}

void SongByGoldLayer::_cellProcess(TableViewCell* cell) {
    // Null means there is no old cell to reuse.
    if (!cell) cell = mTable->addCell();
    const int index = mTable->mCurrentIndex;
    // A recycled cell may still hold a song's row, so it is emptied. The bare node put in its
    // place is no SongSelectItem, so a later song in this cell gets a new row.
    if (index >= kMaxSongs || index >= std::ssize(mSongs)) {
        cell->removeAllChildren();
        addNode(cell, {}, {.name = kRowName});
        return;
    }
    addOrUpdateItem(cell, mSongs[index]);
}

void SongByGoldLayer::addOrUpdateItem(TableViewCell* cell, SongRecordModel* record) {
    Node* old = cell->getChildByName(kRowName);
    // A row is reused only if it has both the right type and the tag given below; otherwise the
    // cell is cleared and the row built anew.
    if (auto* row = dynamic_cast<SongSelectItem*>(old); row && row->getTag() == kRowTag) {
        row->updateRecord(record);
        return;
    }
    cell->removeAllChildren();
    auto* row = SongSelectItem::create(record, GameData::getRecordSize(record, SongSelectItem::kSize), kSongItemPlain,
                                       kSongWayCoinList);
    put(cell, row, cell->at(0.5f, 0), {.anchor = anchor::kBottom, .name = kRowName, .scale = 0.98f, .tag = kRowTag});
}

void SongByGoldLayer::updateView() {
    if (mTable->mCellCount > 0) mTable->refreshTable();
}

void SongByGoldLayer::onCloseCallback() {
    // Closing takes 0.3 s, in which the button can be tapped again; the flag keeps the event and
    // the animation from running twice.
    if (std::exchange(mIsClosing, true)) return;
    analytics().trackEvent("GOLD_LIST_CLOSE");
    mContainer->runAction(sequence(scaleThrough({{0.1f, 1.1f}, {0.2f, 0}}), call([this] { removeFromParent(); })));
}
