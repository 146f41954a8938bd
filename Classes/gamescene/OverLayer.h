// The result page's ten songs to play next. Its position is the centre of the list.
//  - It chooses once: locked songs that are new or hot first, then other locked ones, then the player's own. A group
//    that fits whole is taken in catalogue order; the one that fills the list is drawn from at random (the player's
//    own always are), and the ten are then shuffled together. The draws depend only on the current second.
//  - The first row's song is highlighted, here and in every other list.
#pragma once

#include <vector>

#include "scene/Scene.h"

class SongRecordModel;
class TableViewCell;
class vkrUITableView;

class OverLayer : public Layer {
public:
    using Songs = std::vector<RefPtr<SongRecordModel>>;
    static constexpr int kRows = 10;

    static OverLayer* create(int height) { return make<OverLayer>(height); }
    explicit OverLayer(int height) : mHeight(static_cast<float>(height)) {}

    bool init() override;
    void onExit() override;

    /// A row has made its song the current one.
    PROPERTY(Callback<>, GameSceneCallback);
    /// From the top; fewer than kRows when the catalogue has no more.
    READONLY(Songs, Items);

private:
    void initView();
    void initLevelItems();
    SongRecordModel* itemAt(int index) const;
    void _cellProcess(TableViewCell* reused);
    Node* addOrUpdateItem(TableViewCell& cell, SongRecordModel* record);
    void onNewSongGameAgain() { mGameSceneCallback(); }

    const float mHeight;
    RefPtr<vkrUITableView> mTableView;
    /// The rows that are made meanwhile slide in.
    bool mIsFirstFill = true;
};
