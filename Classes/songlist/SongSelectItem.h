// One row of a song table: a song with its preview, like and Start buttons, or one of the song list's special rows
// (see SongRows.h).
//  - Tables reuse rows. The nodes are built once, and updateRecord() alone decides what they show; whatever outlasts a
//    press, a download or a video, holds on to its own song.
//  - No button swallows its touch, so a drag that starts on one still scrolls the table.
//  - Start plays any song, and unlocks it on the way. The Gold and Video buttons work, but no row shows them.
#pragma once

#include <array>

#include "songlist/BaseSongSelectItem.h"

class Label;
class MultiLangLabelTTF;
class MySprite;
class ProgressTimer;

class SongSelectItem : public BaseSongSelectItem {
public:
    /// Takes nothing or the row.
    using RowCallback = Callback<void(Ref*)>;

    /// Hosts pass it through GameData::getRecordSize().
    static constexpr Size kSize{688, 144};

    static SongSelectItem* create(SongRecordModel* record, Size size, SONG_ITEM_TYPE itemType = kSongItemPlain,
                                  SONG_DIALOG_WAY songDialogLayer = kSongWayList);

    void updateRecord(SongRecordModel* record, SONG_ITEM_TYPE itemType = kSongItemPlain) override;
    SongRecordModel* getCurRecord() const { return mRecord; }

    PROPERTY(SONG_DIALOG_WAY, SongDialogLayer, kSongWayList);
    PROPERTY(bool, IsInGameOverLayer, false);
    PROPERTY(RowCallback, LikeCallback);
    /// The plus button of the add-songs row.
    PROPERTY(RowCallback, BtnCallback);
    /// Runs, with null, when the row has started a song inside the game scene, which then has to begin anew.
    PROPERTY(RowCallback, GameSceneCallback);

    /// Acts by the sender's name: "Start", "Gold", "Video" or "CoinVideo".
    void onUnlockClick(Node* sender);
    /// Lifts a time lock and presses Start.
    void onClickStartBtn();
    void startPlay(Node* sender) { onStartClick(sender); }
    void onLikeCallback() { mLikeCallback(this); }
    /// The song has the gilded background.
    bool IsPromoSong() const;
    Vec2 getPlayBtnPos() const;
    Size getPlayBtnSize() const;

    // For hosts that put buttons of their own on a row.
    void onSetBtn();
    void onSignInBtn();
    void onChristmasGiftCallBack();
    void onLibaoBtn();
    bool isShowLibaoBtn() const { return false; }

private:
    static constexpr int kBadgeCount = 4;
    static constexpr Color kQuietText{104, 102, 183};

    // Building.
    void initView();
    void addIcon();
    void addTexts();
    void addProgressMarks();
    void addButtons();
    void addUnlockButtons();
    MySprite* addActionButton(Node* parent, std::string_view picture, std::string_view name, Vec2 position);
    Node* addHomeDecoration();
    Node* addCoinVideoBanner();

    // Showing a record.
    void updateItemSize();
    void updateDecorations();
    void updateBackground();
    void updateBestScore();
    void updatePrice();
    void updateIcon();
    void showSongIcon();
    void updateTexts();
    void updateBadges();
    void updateBtnVisible();
    void updateLikeIcon();
    void onLanguageNotified();
    void onShowBadgeNotified();

    // Playing and unlocking.
    void updateTouchBtn() { mPressLocked = false; }
    void storeBadgePoints() const;
    void _songItemSelect(const Node& sender);
    void play();
    void unlockWithCoins();
    void unlockWithVideo();
    void onTryClick();
    void watchVideoForCoins();
    void saveUnlockOf(int songId);
    void startSong(int songId, std::string_view enterType);
    static void trackSongEvent(std::string_view event, int songId);

    // Previews and likes.
    void onShiTingBtn();
    void startPreview(int songId);
    void onShiTingAc();
    void onShiTingProgress(Ref* progress);
    void onLikeIconCallback();

    // The time lock.
    bool hasTimeLock() const;
    std::int64_t getLockSecondsLeft() const;
    void updateTimeLock();
    void remainingTimeUpdate();
    void setSongUnlock();
    /// Lifts the song's lock for good.
    void onBuyCallBack(int songId);

    RefPtr<Node> mHomeDecoration;
    RefPtr<Node> mCoinVideoBanner;
    RefPtr<Node> mBorderLight;
    RefPtr<MySprite> mBackground;
    RefPtr<Sprite> mIcon;
    RefPtr<MySprite> mPreviewButton;
    RefPtr<ProgressTimer> mDownloadRing;
    RefPtr<Sprite> mHardMark;
    RefPtr<Sprite> mNewMark;
    RefPtr<Sprite> mHotMark;
    RefPtr<Label> mTitle;
    RefPtr<Label> mAuthor;
    RefPtr<Label> mTip;
    RefPtr<Label> mCountdown;
    RefPtr<Sprite> mLockIcon;
    RefPtr<Sprite> mBestCrown;
    RefPtr<Label> mBestScore;
    /// From the left: easy, hard, expert, normal.
    std::array<RefPtr<Sprite>, kBadgeCount> mBadges;
    RefPtr<MySprite> mStartButton;
    RefPtr<MultiLangLabelTTF> mStartLabel;
    RefPtr<Sprite> mPriceIcon;
    RefPtr<Label> mPrice;
    RefPtr<MySprite> mPlusButton;
    RefPtr<MySprite> mLikeButton;
    /// The countdown has run out, and the network time has been asked for.
    bool mTimeIsUp = false;
    bool mPressLocked = false;
};
