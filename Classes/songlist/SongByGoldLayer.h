// A pop-up list of up to ten locked songs, picked at random, as the rows of the coin-unlock list: their own buttons
// play, unlock and preview them. Nothing opens it yet.
#pragma once

#include "scene/Scene.h"
#include "songlist/SongRows.h"

class TableViewCell;
class vkrUITableView;

class SongByGoldLayer : public Layer {
public:
    static constexpr int kMaxSongs = 10;

    static SongByGoldLayer* create() { return make<SongByGoldLayer>(); }

    bool init() override;
    void onExit() override;

    /// Picks the songs again and fills the table.
    void initLevelItems();
    /// Refreshes the rows in sight.
    void updateView();
    void onCloseCallback();

    const SongRows& getSongs() const { return mSongs; }

private:
    void addWindow();
    void addTable();
    void _cellProcess(TableViewCell* cell);
    void addOrUpdateItem(TableViewCell* cell, SongRecordModel* record);

    RefPtr<Node> mContainer;
    RefPtr<vkrUITableView> mTable;
    SongRows mSongs;
    bool mIsClosing = false;
};
