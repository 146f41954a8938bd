// The download manager: a row for each song of the content server. It learns that a download has ended only by looking
// for the file once a second, so a failed one keeps its row waiting until the manager is opened again.
#include "settings/SettingLayer.h"

#include "core/Log.h"
#include "gui/Click.h"
#include "gui/Kit.h"
#include "gui/vkrUITableView.h"
#include "io/Files.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// Children are found and removed by these names, as no member points to them.
constexpr char kTipBar[] = "mTipList";
constexpr char kRow[] = "content";

std::string audioName(int songId) {
    return fmt::format("{}.mp3", songId);
}

bool hasAudio(int songId) {
    return GameData::getInstance()->isHaveFileData(audioName(songId));
}

// Drops the callbacks held by the shared helper and sets none of its own, so updateList has to
// notice the arrival.
void startDownload(int songId) {
    HttpDownLoadingHelper* downloads = HttpDownLoadingHelper::getInstance();
    downloads->cleanDownLoadCallbacks();
    downloads->DownloadMusicToSandBox(audioName(songId));
}

}  // namespace

// Fits the table between 150 above the bottom edge and 15 below the tip bar. In a window 1280 high
// with a bar of 60, the bar's top is at 1163, the table's top at 1088 and its height is 938.
void SettingLayer::addSongList() {
    constexpr float kBottom = 150;
    const Size window = winSize();
    const float tipTop = window.height - 117;
    const float top = tipTop - addTipBar(tipTop)->getHeight() - 15;

    mSongTableView = vkrUITableView::create({window.width, top - kBottom}, {window.width, 158});
    mSongTableView->setCellProcessCallback([this](TableViewCell* cell) { _cellProcess(cell); });
    put(this, mSongTableView.get(), {0, kBottom}, {.anchor = anchor::kBottomLeft});
    // Needs mSongTableView to be set, because it writes the cell count and reloads the table.
    initLevelItems();
    schedule(&SettingLayer::updateList, 1);
}

// Stops the timer first, since updateList refreshes the table that goes away here.
void SettingLayer::removeSongList() {
    unschedule(&SettingLayer::updateList);
    removeChild(std::exchange(mSongTableView, nullptr));
    removeChildByName(kTipBar);
}

// The label is made before the bar because the bar's height follows the wrapped text: a text 60
// high gives a bar of 80. addSongList uses the returned node to place the table.
Node* SettingLayer::addTipBar(float top) {
    Node* tip = addLabel(nullptr, "download_again", 27, {}, {.box = {570, 0}});
    Node* bar = addNineSlice(this, "level11/H_xz_6.png", {0, 0, 725, 56}, {725, tip->getHeight() + 20},
                             {winSize().width / 2, top}, {.anchor = anchor::kTop, .name = kTipBar, .z = 100});
    bar->addChild(tip);
    centerRow({addSprite(bar, "level11/H_xz_2.png", {}, {.z = 100}), tip}, bar->center(), 20);
    GameData::addNodeRunAction(bar);
    return bar;
}

// Clearing mGoodsMaps makes getGoodsMaps look for each file afresh.
void SettingLayer::initLevelItems() {
    mGoodsMaps.clear();
    mSongItems.clear();
    for (SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        if (record->getAll() != 0 || record->getIsDownload() != 1) continue;
        mSongItems.emplace_back(record);
        // Counts from 1 within the filtered list: the number is taken after the record was added,
        // so the first gets 1. Skipped records keep the number they had.
        record->setSerialNumber(static_cast<int>(mSongItems.size()));
    }

    // Rows created while this is set get the entry action; rows created later, as when scrolling,
    // appear without it.
    mIsFilling = true;
    mSongTableView->mCellCount = static_cast<int>(mSongItems.size());
    mSongTableView->reloadData();
    mIsFilling = false;
}

// A null cell asks for a new one. A reused cell keeps its row and only gets new contents, which is
// why the click handler takes the song's id from the row instead of capturing one.
void SettingLayer::_cellProcess(TableViewCell* cell) {
    if (!cell) {
        cell = mSongTableView->addCell();
        auto* row = SongDownloadRow::create([this](int songId) { onDownLoadClick(songId); });
        put(cell, row, cell->at(0.5f, 0), {.anchor = anchor::kBottom, .name = kRow});
        if (mIsFilling) GameData::addNodeRunAction(row);
    }
    // The cast turns a negative index into a huge one, so the single comparison with the list's
    // size rejects it too.
    const auto index = static_cast<std::size_t>(mSongTableView->mCurrentIndex);
    auto* row = cell->getChildByName<SongDownloadRow>(kRow);
    if (!row) return;
    // A cell past the list, which a table may ask for while it shrinks, stays empty.
    row->setVisible(index < mSongItems.size());
    if (index < mSongItems.size()) row->updateRecord(*mSongItems[index], getGoodsMaps(mSongItems[index]->getID()));
}

// Looks for the file on the first request for a song and answers from the map afterwards. For song
// 7, the first call inserts Absent and turns it into Present if 7.mp3 is found; the second call
// returns that entry without a look at the disk.
SettingLayer::AudioState SettingLayer::getGoodsMaps(int songId) {
    const auto [entry, isNew] = mGoodsMaps.try_emplace(songId, AudioState::Absent);
    if (isNew && hasAudio(songId)) entry->second = AudioState::Present;
    return entry->second;
}

/// Does what the row says, although the file may have come or gone since it was looked up.
void SettingLayer::onDownLoadClick(int songId) {
    playClick();
    const AudioState shown = getGoodsMaps(songId);
    // A tap during a download must not reach startDownload, which would ask for the same file
    // again.
    if (shown == AudioState::Downloading) return;

    if (shown == AudioState::Present) Files::remove(Files::getWritablePath() + "mp3/" + audioName(songId));
    // Checked after the removal, so the new state follows the disk: a file that could not be
    // removed stays Present, and one that turned up since the last look becomes Present without a
    // download.
    if (hasAudio(songId)) {
        mGoodsMaps[songId] = AudioState::Present;
    } else if (shown == AudioState::Present) {
        mGoodsMaps[songId] = AudioState::Absent;
    } else {
        mGoodsMaps[songId] = AudioState::Downloading;
        startDownload(songId);
    }
    mSongTableView->refreshTable();
}

// Runs once a second while the list is open. The state is tested before the file, so songs that
// are not downloading cost no look at the disk.
void SettingLayer::updateList() {
    for (auto& [songId, state] : mGoodsMaps) {
        if (state != AudioState::Downloading || !hasAudio(songId)) continue;
        Log::info("SettingLayer::updateList song {} has arrived", songId);
        state = AudioState::Present;
        mSongTableView->refreshTable();
    }
}
