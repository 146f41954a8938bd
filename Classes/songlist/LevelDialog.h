// A pop-up about one song: its preview, its like, and a page for each difficulty with the rating and a button; or,
// while the song is time-locked, a countdown and a button that lifts the lock for coins.
//  - create() builds only the mask. The owner adds the dialog, sets its callbacks and calls one of the two builders;
//    each builder replaces the panel that is up, and starts the preview.
//  - The dialog decides nothing about the song. A page button goes to the song-select callback, which reads the action
//    from its name ("Start" or "Gold") and the difficulty from its tag (250 + the difficulty code); lifting the lock
//    in the record is the buy callback's part.
//  - The preview's state is the preview button's name: "st" stopped, "xz" downloading, "zt" playing.
//  - A tap outside the panel closes the dialog, once the panel has popped in.
#pragma once

#include "scene/Node.h"

class BitmapLabel;
class Label;
class MySprite;
class SongRecordModel;
class Sprite;

class LevelDialog : public Node {
public:
    using SongSelectCallback = Callback<void(Node* sender, SongRecordModel*)>;
    using DialogCallback = Callback<void(LevelDialog*)>;

    /// The tag of the easy page's button; the others add their difficulty code.
    static constexpr int kEasyTag = 250;

    /// A null record gives a dialog that shows and does nothing.
    static LevelDialog* create(SongRecordModel* record) { return make<LevelDialog>(record); }
    explicit LevelDialog(SongRecordModel* record);

    void onExit() override;

    /// The four difficulty pages.
    void addSongLayer();
    /// The countdown of a time lock and the coins that lift it.
    void addBuyLayer();
    void setSongSelectCallback(SongSelectCallback callback) { mSongSelectCallback = std::move(callback); }
    void setLikeCallback(DialogCallback callback) { mLikeCallback = std::move(callback); }
    void setBuyCallback(DialogCallback callback) { mBuyCallback = std::move(callback); }

    // The buttons.
    void onGameCallback(Node* sender);
    void onLikeCallback(Node* sender);
    void onStCallBack();
    void onBuyGoldCallback();
    void onQuitCallback();

    // What the downloader reports of the preview.
    void updateDownLoad(float percent);
    void updataDownLoadSuccess(int code, int detail);

    /// Once a second while the time-lock panel is up.
    void remainingTimeUpdate();
    /// "00:00;00<00=" of days, hours, minutes and seconds: the marks are the font's unit glyphs. Right-to-left
    /// languages read it from the seconds.
    static std::string spellCountdown(std::int64_t seconds, bool rightToLeft);

private:
    struct Page;

    void initView();
    /// Shows the banner and takes down the panel; false without a record.
    bool startPanel();
    void removePanel();
    void popInPanel();
    void addBacking();
    void addHeader();
    void addPage(const Page& page, int index);
    void addPageButton(Node* page, const Page& pageInfo);
    void addBestScore(Node* page, Label* stateText);
    void addArmature(Node* page);
    void addTx(Sprite* button, bool locked);
    void addLockTexts();
    void addCoinButton();
    void addCountdown();

    // The preview.
    void addShiTing();
    void showStopped(std::string_view name);
    void showPlaying();
    void fetchPreview(const std::string& file);
    void dropDownloadCallbacks();

    RefPtr<SongRecordModel> mRecord;
    SongSelectCallback mSongSelectCallback;
    DialogCallback mLikeCallback;
    DialogCallback mBuyCallback;
    RefPtr<Sprite> mPanel;
    RefPtr<MySprite> mPreviewButton;
    RefPtr<Sprite> mPreviewIcon;
    RefPtr<Label> mPercentLabel;
    RefPtr<BitmapLabel> mCountdown;
    bool mIsReady = false;
    bool mZeroShown = false;
    /// The downloader's callbacks are ours, so leaving must clear them.
    bool mOwnsDownloadCallbacks = false;
};
