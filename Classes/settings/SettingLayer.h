// The settings page. It shows one view at a time: the main list, the about page or the song download manager.
//  - It keeps no setting. The switches and several rows report to the callbacks of whoever opened it (see
//    SettingActions.h); an empty callback is skipped.
//  - It builds itself on entering the stage, and removes itself when the main list is closed.
#pragma once

#include <map>
#include <vector>

#include "scene/Scene.h"
#include "settings/SongDownloadRow.h"

class SettingItem;
class SongRecordModel;
class TableViewCell;
class vkrUITableView;

class SettingLayer : public Layer {
public:
    /// Takes nothing or the page.
    using PageCallback = Callback<void(Node*)>;
    using SwitchCallback = Callback<void(bool on)>;

    static SettingLayer* create() { return make<SettingLayer>(); }
    SettingLayer();
    ~SettingLayer() override;

    void onEnter() override;
    void onExit() override;

    PROPERTY(PageCallback, BackCallback);
    PROPERTY(PageCallback, PrivacyCallback);
    PROPERTY(PageCallback, LanguageCallback);
    PROPERTY(PageCallback, RatingCallback);
    PROPERTY(PageCallback, CopyrightCallback);
    PROPERTY(PageCallback, FeedbackCallback);
    PROPERTY(SwitchCallback, VoiceCallback);
    PROPERTY(SwitchCallback, VibrationCallback);

private:
    enum class View { MainList, About, Downloads };
    using Rows = std::vector<SettingItem*>;
    using AudioState = SongDownloadRow::State;

    // The frame and the views (SettingLayer.cpp).
    void initView();
    void addTouchBlockers();
    void showView(View view);
    void addScrollView(bool animated);
    void addAbout();
    void addList(const Rows& rows, float lowestY, bool animated);
    void onAccountChanged();
    void onBackCallback();
    void onFanhuiCallback();

    // The rows and what they do (SettingLayerRows.cpp).
    Rows createMainRows();
    Rows createAboutRows();
    static SettingItem* createLoginRow();
    void onSensitivityClick();
    void onCheckClick();
    void onThanksClick();
    void onRatingClick();
    void onFeedbackClick();
    void onAboutClick();
    void onResetSongClick();

    // The download manager (SettingLayerSongs.cpp).
    void addSongList();
    void removeSongList();
    Node* addTipBar(float top);
    void initLevelItems();
    void _cellProcess(TableViewCell* cell);
    AudioState getGoodsMaps(int songId);
    void onDownLoadClick(int songId);
    void updateList();

    View mView = View::MainList;
    RefPtr<vkrUITableView> mSongTableView;
    std::vector<RefPtr<SongRecordModel>> mSongItems;
    /// What each song's row shows; a song is looked up on the device when its row is first shown.
    std::map<int, AudioState> mGoodsMaps;
    bool mIsFilling = false;
};
