// The song list: five tabs above a table of song rows. The rows play, preview and like their songs themselves.
//  - The current tab and each tab's scroll offset live in GameData, so a new list opens where the last one was left.
//  - The rows are rebuilt on a change of tab, and on a like while the liked tab shows.
#pragma once

#include "scene/Scene.h"
#include "songlist/SongRows.h"

class LevelSongGroupModel;
class TableViewCell;
class vkrUITableView;

class LevelLayer : public Layer {
public:
    static LevelLayer* create() { return make<LevelLayer>(); }

    bool init() override;
    void onExit() override;
    /// Reaches every descendant.
    void setOpacity(int opacity) override;

    /// Takes nothing or the list.
    PROPERTY(Callback<void(Node*)>, BackCallback);
    void onBackCallback() { mBackCallback(this); }

    void initLevelItems(bool animate);
    /// Refreshes the rows in sight.
    void updateView();
    /// Goes back to the current tab's remembered offset.
    void onDelayUpdateListView();
    /// Lists the songs that match the text of the list's child "mSearchSongNode".
    void onSearchSong();
    /// Refreshes the song's row, after pressing its Start if asked to; false when it is not in sight.
    bool getSongSelectItem(int songId, bool press);
    void startSongPlay(int songId);
    void onSongDownLoadingFail();
    /// Plays the song, after paying for the current difficulty if that is still locked.
    void unlockSong(SongRecordModel* record);
    /// Fades the node and its descendants in.
    static void setChildrenOpacityForSong(Node* node);

private:
    // The table.
    void addTable(const Rect& area);
    void _cellProcess(TableViewCell* cell);
    void addOrUpdateItem(TableViewCell* cell, SongRecordModel* record);
    SongRecordModel* recordAt(int index) const;
    void restoreOffset();
    void rememberOffset();
    static void forgetOffset(SongTab tab);
    void onLikeCallBack();
    void onBtnCallBack();
    void showUnlockDialog(SongRecordModel* record);
    std::string getSearchText() const;

    // The tabs.
    void addTabBar(float bottom);
    void addTabDragArea();
    void onChangeSongs(SongTab tab);
    void switchTo(SongTab tab);
    void onChangeBtnState(SongTab tab);
    void slideTabBar(float x);
    void onTouchBtnEnd();

    RefPtr<vkrUITableView> mTable;
    SongRows mRows;
    bool mAnimateRows = true;
    RefPtr<Node> mTabBar;
    /// How far the current touch has dragged the bar, both ways added up.
    float mBarDrag = 0;
};

/// The height of a level's heading and songs.
float getLevlGroupItemHeight(const LevelSongGroupModel& group);
