// The player's state, one for the process.
//  - Plain stored values are listed in SavedState.h, plain values of this launch in SessionState.h. Here is what
//    follows a rule.
//  - A stored value and its key change together, and every write passes setSetValueByKey, which notes whether the
//    cloud save is out of date. So write the save through this class, not through Store.
//  - The ad flows are implemented in myad/; the cloud save, network time and the song list's install in network/.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Actor.h"
#include "player/PlayerTime.h"
#include "player/SavedState.h"
#include "player/SeenDays.h"
#include "player/SessionState.h"

class Node;
class SongRecordModel;
class SSJSONObject;
struct HttpResponse;

class GameData : public Actor, public SavedState, public SessionState {
public:
    static GameData* getInstance();

    // Any key of the save.
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = "") const;
    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, std::int64_t value);
    void setStringForKey(std::string_view key, std::string_view value);
    /// Integers that are kept as the Base64 of their decimal text.
    int loadIntDataByKey(std::string_view key, int fallback = 0) const;
    void saveDataByKeyValue(std::string_view key, int value);
    /// Logs a write, and sets HasDataChanged when the cloud save carries its key.
    void setSetValueByKey(std::string_view key, std::string_view value);
    /// Wipes the save and ends the application.
    void deleteUserDefaultXML();

    // Coins and diamonds.
    static constexpr int kMaxGold = 999999;
    READONLY(int, GoldNum, 0);
    /// Clamps and stores; the caller posts "gold_up". Analytics hear of it when both texts are given.
    void setGoldNum(std::int64_t total, std::string_view kind = "", std::string_view placement = "");
    /// Credits coins as "COIN_GAIN_TYPE" and posts "gold_up".
    void gainGold(int amount, std::string_view placement = "");
    /// Pays as "COIN_COST_TYPE" and posts "gold_up"; false, with nothing changed, when the coins are short.
    bool spendGold(int price, std::string_view placement = "");
    /// Coins on their way to the bar: the save counts them at once, so that a reward whose claim is stored is never
    /// stored without them; getGoldNum() counts them when release comes and they are credited.
    void holdGoldInFlight(int amount);
    void releaseGoldInFlight(int amount);
    READONLY(int, DiamondNum, 0);
    void setDiamondNum(std::int64_t total);

    // The loadout.
    static constexpr int kSkinOwned = 0, kSkinLocked = 1, kSkinCount = 24, kThemeCount = 4;
    SAVED_READONLY(int, CurGun, "mCurGun", 1);
    /// An id that the gun table lacks equips gun 1.
    void setCurGun(int gun);
    READONLY(int, GunShake, 20);
    int getCurSkinType(int skin) const;
    void setCurSkinType(int skin, int type, bool save = true);

    // Themes: 0 default, 1 flower, 2 Christmas, 3 beach. A change posts "setCurThemeCallback", a preview with an
    // object.
    int getMaxThemeNum() const { return kThemeCount; }
    int getCurTheme() const;
    void setCurTheme(int theme);
    READONLY(int, LookTheme, 0);
    void setLookTheme(int theme);
    /// A theme on trial counts as unlocked.
    bool getThemeUnlock(int theme) const;
    void setThemeUnlock(int theme, bool unlocked);
    bool getTryThemeNum(int theme) const;
    /// A trial makes its theme current without storing it, so no trial outlives a restart.
    void setTryThemeNum(int theme, bool active);
    /// The background picture, 1 to 4; the setter wraps around.
    int getNewBg() const;
    void setNewBg(int index);

    // Song files.
    /// Sorts the records into packaged songs and those of the content server.
    void resetSongInfo();
    std::vector<int> getHaveSongs(int isDownload) const;
    bool isDownLoaDingSongString(std::string_view fileName) const;
    /// Whether "mp3/" under the writable path holds the file, readable within mostBytesOf(); the download of a song's
    /// audio or preview asks the same.
    bool isHaveFileData(std::string_view fileName, bool preload = false) const;
    /// The largest song's audio or preview ("%dr.mp3") that is kept and played.
    static std::int64_t mostBytesOf(std::string_view fileName);
    bool isHaveFile(std::string_view folder, std::string_view name, bool underWritable) const;
    bool IsNeedDownLoad(int songId) const;
    void loadingAllSong() const;
    /// The file at the background queue's position; empty past the end.
    std::string getDownLoadingSongString();
    /// A song whose audio is on the device.
    int getRandomSongId() const;
    std::string getSongIconIndex(int iconNumber) const;
    std::string getCurSongLockSpend() const { return {}; }
    SAVED_READONLY(int, BackgroundMusicID, "backgroundmusic_id", 2130);
    void setBackgroundMusicID(int songId) { mBackgroundMusicID.setIfChanged(songId); }
    void PlayBackgroundMusic() const;

    // Previews ("ShiTing").
    static constexpr int kPreviewAbsent = -1, kPreviewReady = 11, kPreviewDownloading = 22;
    static constexpr int kPackagedPreviewSong = 2087;
    READONLY(int, CurShiTingId, 0);
    /// Plays the song's preview, if it is on the device.
    void setCurShiTingId(int songId);
    int getShiTingId(int songId) const;
    void setShiTingId(int songId, int state) { mPreviewStates[songId] = state; }
    /// Both take the name or the path of the file in flight.
    void updateDownLoadSongForMap(std::string_view file);
    /// Posts "onShiTingProgress" with a SongProgressPayload; a progress of -1 is a failure.
    void updateDownLoadSongForProgress(std::string_view file, float progress);

    // Song analytics.
    void trackStartEvent() const;
    void trackReliveEvent() const;
    void setSongUnlockTrack(int songId, std::string_view method) const;

    // Free-coin videos: one comes back every hour of the player's time.
    static constexpr int kMaxGoldAds = 5, kGoldAdRefillSeconds = 3600;
    int getShowGoldAdNum();
    void setShowGoldAdNum(int count);
    SAVED(std::int64_t, ShowGoldAdTime, "mShowGoldAdTime", 0);
    /// Seconds until the next refill, at most an hour; 0 or less when it is due.
    int getShenyuTime();
    /// Seconds that move on by real time within a start of the device (PlayerTime.h).
    std::int64_t getPlayerTime();

    // Counters.
    SAVED_READONLY(int, GamePlayNum, "mGamePlayNum", 0, kSavedCount);
    void addPlayNum();
    /// The reward box's points; a negative value is ignored.
    SAVED_READONLY(int, CurCountBx, "mCurCountBx", 0, kSavedCount);
    void setCurCountBx(int points);
    int getCurRewardBx() const { return 1; }
    int getCurRewardBxType() const { return 1; }
    void setCurRewardBx(int) {}
    void setCurRewardBxType(int) {}
    // These five are stored only when they become 2.
    SAVED_READONLY(int, ShowVideoNum, "mShowVideoNum", 0, kSavedCount);
    SAVED_READONLY(int, ReliveVideoNum, "mReliveVideoNum", 0, kSavedCount);
    SAVED_READONLY(int, ReliveGoldNum, "mReliveGoldNum", 0, kSavedCount);
    SAVED_READONLY(int, BuySongNum, "mBuySongNum", 0, kSavedCount);
    SAVED_READONLY(int, BuySongVideoNum, "mBuySongVideoNum", 0, kSavedCount);
    void setShowVideoNum(int count) { setMilestoneCount(mShowVideoNum, count); }
    void setReliveVideoNum(int count) { setMilestoneCount(mReliveVideoNum, count); }
    void setReliveGoldNum(int count) { setMilestoneCount(mReliveGoldNum, count); }
    void setBuySongNum(int count) { setMilestoneCount(mBuySongNum, count); }
    void setBuySongVideoNum(int count) { setMilestoneCount(mBuySongVideoNum, count); }

    // Checkpoints and scores.
    int getStarNum(int checkpoint) const;
    void setStarNum(int checkpoint, int stars);
    /// A row of the difficulty table, 0 to 40.
    READONLY(int, CurCheckpointDifficulty, 0);
    void setCurCheckpointDifficulty(int step);
    void setCurCheckpointDifficultyRules(bool halveOnly, int score);
    int getCurCheckpointDifficultyRules() const { return 30; }
    int getCheckpointTabNum(int tab) const { return tab == 0 || tab == 2 ? 2 : 1; }
    /// The song's best score when this game began, but at least 19.
    int getPreAllBestScore() const;
    int getOriginPreAllBestScore() const { return mPreAllBestScore; }
    void setPreAllBestScore(int score) { mPreAllBestScore = score; }

    // Prompts and settings.
    SAVED_READONLY(bool, EvaluationState, "mEvaluationState", true);
    void setEvaluationState(bool on) { mEvaluationState.setIfChanged(on); }
    bool isShowRate() const;
    /// True while today's sign-in reward is unclaimed.
    SAVED_READONLY(bool, SignInState, "mSignInState", false);
    void setSignInState(bool due) { mSignInState.setIfChanged(due); }
    bool isShowSignIn() const;
    /// 0 to 6; any other day counts as 0.
    int getCurSignInDay() const;
    void setCurSignInDay(int day);
    /// How far the sight moves for each unit of a drag.
    static float getMovePosSc(int sensitivity);
    SAVED_READONLY(bool, AdCfgOn, "ad_cofing_set_true", false);
    void setAdCfgOn() { mAdCfgOn.set(true); }
    bool isBannerAdLoaded() const;

    // Daily resets and the Christmas lotto. A day counts as new as the rule of SeenDays.h says.
    void RefreshBigWinUseGoldCount();
    /// The home scene's daily opening of the slot machine with the shop: true on the first check of a new day.
    bool passSlotMachinesDay();
    SAVED_READONLY(std::string, ChristmasTimeData, "christmas_lotto_time", "");
    void setChristmasTimeData(const std::string& stamp) { mChristmasTimeData.setInMemory(stamp); }
    void christmasLottoStringToValue();
    void christmasLottoValueToString();
    void refreshChristmasLotto();
    void updateUnlockChristmasLotto();

    // Effects that many screens share (see also SlashEffect.h).
    /// Slides the node in from the right.
    static void addNodeRunAction(Node* node);
    /// Makes a button shine and breathe.
    static void addaniuTx(Node* button);
    static void showBtnMusic();
    static void showQiehuanMusic();
    /// The size of a song list's row, by the record's icon type.
    static Size getRecordSize(const SongRecordModel* record, Size size);

    // Each posts its own name.
    void onEdgeSwipeTopToBottom();
    void onEdgeSwipeBottomToTop();
    void onEdgeSwipeRightToLeft();
    void onEdgeSwipeLeftToRight();

    // Touch-blocking masks and ads (myad/). Adding gives false while a mask of that kind is up.
    bool addLoginMc();
    bool addVideoMc();
    bool addRequestMc();
    void removeLoginMc();
    void removeVideoMc();
    void removeRequestMc();
    /// The outcome arrives in VideoCallbackNum.
    void showVideo(const std::string& scenario, const std::string& placement);
    void showInterstitialAd(const Callback<>& continuation, const std::string& placement);
    void showInterstitialAdForcly(const Callback<>& continuation, const std::string& placement);
    void requestInterstitialAd();
    bool isShowInterstitialAdNow() const;
    void onFullAdsCloseCallback();
    void onDelayFullAdsColsed(float seconds);
    void setBannterAdsVisible(bool visible);

    // The cloud save (network/).
    /// A login's id, which reaches the save only when the player takes the cloud's data.
    void setSessionUserId(const std::string& id) { mUserId.setInMemory(id); }
    void getAllUserData();
    void setAllUserData();
    void deletaAllDataToFaceBook();
    void setAllDate(const std::string& text);
    void showTongBuResult(bool success);
    /// Every piece between separators, empty ones included. Implemented in player/.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    // Network time and the remote song list (network/).
    void onHttpRequest();
    bool readJson(const std::string& text);
    READONLY(bool, HttpComplete, false);
    SAVED_READONLY(int, CurDay, "mCurDay", 0, {0, 365});
    void setCurDay(int day);
    int getOpenTime(int songId) const;
    void fetchRemoteSongList();

private:
    GameData() = default;

    void initKey();
    /// setCurDay's change of day, which a new day makes on any day of the year.
    void changeDay(int day);
    void loadProgress();
    void loadLoadout();
    void saveGold();
    static void setMilestoneCount(Saved<int>& counter, int count);

    void requestData2(const std::string& name, const SSJSONObject& body, Callback<void(const HttpResponse&)> onReply);
    void onHttpRequestCompletedGetAllData(const HttpResponse& response);
    void onHttpRequestCompletedSetAllData(const HttpResponse& response);
    void onHttpRequestCompleted(const HttpResponse& response);
    void onHttpComplete(const HttpResponse& response);

    Saved<int> mCurTheme{"mCurTheme", 0};
    std::array<int, kSkinCount> mSkinTypes{};
    std::array<bool, kThemeCount> mThemeUnlocks{};
    std::array<bool, kThemeCount> mThemeTrials{};
    int mNewBg = 1;

    std::vector<int> mPackagedSongIds;
    std::vector<int> mDownloadSongIds;
    std::map<int, int> mPreviewStates;

    /// The player's time as last taken, as last stored, and in the save.
    std::optional<PlayerTime> mPlayerTimeTaken;
    std::optional<std::int64_t> mPlayerTimeStored;
    Saved<std::string> mPlayerTime{"mPlayerTime", ""};

    int mGoldInFlight = 0;
    Saved<int> mShowGoldAdNum{"mShowGoldAdNum", kMaxGoldAds, {0, kMaxGoldAds}};
    Saved<int> mCurSignInDay{"mCurSignInDay", 0};
    int mPreAllBestScore = 0;

    std::array<int, 9> mLottoPrizes{};
    std::array<int, 9> mLottoRevealed{};

    Callback<> mInterstitialContinuation;

    bool mIsDaySet = false;
    /// The dates of network time granted, as SeenDays.h keeps them, and what an earlier version kept instead: the last
    /// day granted, which they take over.
    Saved<std::string> mDaysGranted{"mDaysGranted", ""};
    Saved<int> mLastDaySeen{"mLastDaySeen", kNoDaySeen, kDaysSeen};
    /// The same for each daily stamp of the slot machine: its opening with the shop and its count of coin spins.
    Saved<std::string> mSlotMachinesDays{"refresh_slotmachines_days", ""};
    Saved<int> mSlotMachinesDaySeen{"refresh_slotmachines_day_seen", kNoDaySeen, kDaysSeen};
    Saved<std::string> mBigWinDays{"refresh_bigwin_usegold_days", ""};
    Saved<int> mBigWinDaySeen{"refresh_bigwin_usegold_day_seen", kNoDaySeen, kDaysSeen};
    Saved<int> mOpenTime{"mOpenTime", 0};
    Saved<int> mOpenTime19{"mOpenTime19", 0};
    Saved<int> mOpenTime23{"mOpenTime23", 0};
};
