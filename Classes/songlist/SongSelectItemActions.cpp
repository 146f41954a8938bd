// A row's action buttons: playing its song, unlocking it, and the video for coins.
#include "songlist/SongSelectItem.h"

#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "rewards/RewardCoins.h"
#include "songlist/DownLoadLayer.h"
#include "songlist/SongRows.h"
#include "songs/SongIds.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// A second press within this time is ignored: after a press at 0 s, one at 0.1 s does nothing and
// one at 0.3 s counts again.
constexpr float kRetapSeconds = 0.2f;
constexpr int kVideoCoins = 100;

// Names the host in the coin spending and in the video's scenario. Any host but the result screen
// and the coin list counts as the normal one.
const char* unlockScenarioOf(SONG_DIALOG_WAY host) {
    return host == kSongWayResult ? "SONG_OVER" : host == kSongWayCoinList ? "SONG_GOLD" : "SONG_NOMAL";
}

// For song 12 the result screen gives "gameover;unlock_song;12", the coin list
// "home;unlock_song;12;unlock_gold" and any other host "home;unlock_song;12".
std::string unlockPlacementOf(SONG_DIALOG_WAY host, int songId) {
    return fmt::format("{};unlock_song;{}{}", host == kSongWayResult ? "gameover" : "home", songId,
                       host == kSongWayCoinList ? ";unlock_gold" : "");
}

/// The download screen is about to cover the dialog that offered the song.
void closeOfferBeforeDownload(int songId) {
    // A song that needs no download opens no download screen, and the dialog is then left alone.
    if (GameData::getInstance()->IsNeedDownLoad(songId)) removeFromScene(nodeName::kDownloadDialog);
}

}  // namespace

// Song 12 with "SONG_PLAY_CLICK" is reported as "SONG_PLAY_CLICK_12", or as
// "SONG_PLAY_CLICK_END_12" inside the game scene.
void SongSelectItem::trackSongEvent(std::string_view event, int songId) {
    analytics().trackEvent(
        fmt::format("{}_{}{}", event, GameData::getInstance()->getIsGameScene() ? "END_" : "", songId));
}

// The one entry for the background and all action buttons. Presses are dropped without a record or
// while an earlier press still holds the lock.
void SongSelectItem::onUnlockClick(Node* sender) {
    if (!mRecord || mPressLocked) return;
    // The background hears every press of the buttons on it, and must not lock them out.
    if (sender == mBackground) return storeBadgePoints();
    mPressLocked = true;
    scheduleOnce(&SongSelectItem::updateTouchBtn, kRetapSeconds);

    // The add-songs row stands for no song, so its press goes to the host before any badge
    // position is stored or any song action is chosen.
    if (mRecord->getIconType() == songRow::kAddSongs) return mBtnCallback(this);
    // Has to happen now, while the row is where the player pressed it: the action that follows may
    // start the song.
    storeBadgePoints();
    if (sender) _songItemSelect(*sender);
}

// The strings are the names given to addActionButton(). A sender with any other name does nothing.
void SongSelectItem::_songItemSelect(const Node& sender) {
    const std::string& name = sender.getName();
    if (name == "Start") {
        play();
    } else if (name == "Gold") {
        unlockWithCoins();
    } else if (name == "Video") {
        // The always-open song needs no unlocking, so its video buys a try that saves no unlock.
        mRecord->getID() == songId::kAlwaysOpen ? onTryClick() : unlockWithVideo();
    } else if (name == "CoinVideo") {
        watchVideoForCoins();
    }
}

void SongSelectItem::onClickStartBtn() {
    if (!mRecord) return;
    mRecord->setIsLock(0);
    // Clears the lock of an earlier press, which would otherwise swallow this one if it came
    // within kRetapSeconds. From here on it is an ordinary press on Start.
    mPressLocked = false;
    onUnlockClick(mStartButton);
}

// A song that is still locked is saved as unlocked before it starts. One that is already open is
// not saved again.
void SongSelectItem::play() {
    const int id = mRecord->getID();
    trackSongEvent("SONG_PLAY_CLICK", id);
    GameData::getInstance()->setSongUnlockTrack(id, "ad");
    if (!mRecord->isSongUnlock()) saveUnlockOf(id);
    startSong(id, "normal");
}

// Takes the id and not mRecord, because a rewarded video may end after the row has been given
// another song.
void SongSelectItem::saveUnlockOf(int songId) {
    SongRecordManager::getInstance()->saveUnlock(songId, true, false);
    onBuyCallBack(songId);
}

// Starts the song at once, or after the download if its files are needed. The enter type is set
// right away in both cases.
void SongSelectItem::startSong(int songId, std::string_view enterType) {
    GameData* player = GameData::getInstance();
    player->songEnterType = enterType;

    // This may run long after the press, when the download is done. It therefore keeps the song's
    // id and only a weak pointer to the row, which the table may have dropped by then. Outside the
    // game scene the song starts even without the row.
    const auto start = [player, songId, row = WeakPtr(this)] {
        // Asked when the song starts and not when the button was pressed, since the player may
        // have changed scenes during a download.
        const bool inGameScene = player->getIsGameScene();
        // Only the row can tell a running game scene to take the song up.
        if (inGameScene && !row) return;
        SongRecordManager::getInstance()->startGamePlay(songId, false, !inGameScene, true);
        if (inGameScene) row->mGameSceneCallback(nullptr);
    };
    if (player->IsNeedDownLoad(songId)) {
        DownLoadLayer::open(songId, start);
    } else {
        start();
    }
}

// Buys the song at the record's price. Having exactly the price is enough: 500 coins buy a song
// for 500.
void SongSelectItem::unlockWithCoins() {
    GameData* player = GameData::getInstance();
    const int id = mRecord->getID();
    trackSongEvent("SONG_UNLOCK_GOLD_CLICK", id);
    analytics().trackEvent("SONG_GOLD_CLICK_UNLOCK");
    if (player->getGoldNum() < mRecord->getUnlockValue()) {
        // With too few coins nothing is spent or saved. The way to earn more is offered only while
        // ads are on, and otherwise the press ends here.
        if (player->adSwitch) runningScene()->addChild(RewardCoins::create(), 10000);
        return;
    }

    analytics().trackEvent("SONG_GOLD_CLICK_UNLOCK_SUCCESS");
    trackSongEvent("SONG_UNLOCK_GOLD_TRUE", id);
    player->setSongUnlockTrack(id, "coin");
    // The flag is set by the first purchase alone, while the number below grows with each one.
    if (!player->getBuyFirstSong()) player->setBuyFirstSong(true);
    player->setBuySongNum(player->getBuySongNum() + 1);
    SongManager::getInstance()->playEffect("mp3/unlock_song.mp3");
    player->spendGold(mRecord->getUnlockValue(), unlockScenarioOf(mSongDialogLayer));
    saveUnlockOf(id);
    // Must come before startSong(), which opens the download screen.
    closeOfferBeforeDownload(id);
    startSong(id, "coin");
}

// The press by itself unlocks nothing; all of that waits in the reward callback.
void SongSelectItem::unlockWithVideo() {
    const int id = mRecord->getID();
    analytics().trackEvent("SONG_AD_CLICK_UNLOCK");
    trackSongEvent("SONG_UNLOCK_AD_CLICK", id);

    // The id is copied at the press, so the song the player chose is unlocked even if the row
    // shows another one by the end of the video.
    const auto unlock = [this, id] {
        GameData* player = GameData::getInstance();
        player->setBuySongVideoNum(player->getBuySongVideoNum() + 1);
        analytics().trackEvent("SONG_AD_CLICK_UNLOCK_SUCCESS");
        // The reports know a success by this name.
        trackSongEvent("SONG_UNLOCK_AD_FAIL", id);
        player->setSongUnlockTrack(id, "ad");
        saveUnlockOf(id);
        closeOfferBeforeDownload(id);
        startSong(id, "ad");
    };
    playRewardedVideo(this, {.scenario = unlockScenarioOf(mSongDialogLayer),
                             .placement = unlockPlacementOf(mSongDialogLayer, id),
                             .onReward = unlock,
                             .resumeMusic = false});
}

// Plays the song for a video without calling saveUnlockOf(), so the try leaves no unlock behind.
void SongSelectItem::onTryClick() {
    const int id = mRecord->getID();
    SongManager::getInstance()->playEffect("mp3/btn.mp3");

    const auto tryOut = [this, id] {
        GameData* player = GameData::getInstance();
        player->setLevelRankType(0);
        // Set before startSong(), which may start the song before it returns.
        player->setIsTrySong(true);
        player->setSongUnlockTrack(id, "ad");
        startSong(id, "ad");
    };
    playRewardedVideo(this, {.scenario = "PROMO_1",
                             .placement = fmt::format("home;unlock_song;{};try", id),
                             .onReward = tryOut,
                             .resumeMusic = false});
}

void SongSelectItem::watchVideoForCoins() {
    static constexpr char kScenario[] = "ITEM_COIN_VIDEO";
    const auto pay = [this] {
        // Worked out when the reward is paid, because the table may have moved since the press.
        // Without a banner the coins start from the middle of the window.
        const Vec2 from = mCoinVideoBanner ? mCoinVideoBanner->getWorldBounds().center() : winSize().center();
        flyCoins(runningScene(), kVideoCoins, kScenario, from, 2001);
    };
    playRewardedVideo(this, {.scenario = kScenario, .placement = "songlist;coin_video", .onReward = pay});
}
