// The part of GameData that is stored and follows no rule of its own: one line for each key, with its default.
// Existing saves hold these keys, so their spelling stays.
#pragma once

#include <string>

#include "player/Saved.h"
#include "songs/SongDifficulty.h"

class SavedState {
public:
    /// More rows than any table holds, of checkpoints or of skins.
    static constexpr int kMostRows = 100000;

    // Settings.
    SAVED(bool, IsVoiceEnable, "voice_enable", true);
    SAVED(int, SensitivityNum, "mSensitivityNum", -4, {-10, 20});
    /// The audio delay in seconds, within the stops of the dialog that sets it.
    static constexpr ValueRange kCheckTimeRange{-1, 5};
    SAVED(float, CheckTime, "mCheckTime", 0, kCheckTimeRange);
    /// The difficulty: 0 easy, 1 hard, 2 and 3 normal, 4 expert. Every launch starts at 0.
    SAVED(int, LevelRankType, "rank_level", 0, kDifficultyCodes);

    // Progress. The classic checkpoints count from 1, the new-user ones ("New") from 0.
    SAVED(int, CurCheckpoint, "mCurCheckpoint", 1, {1, kMostRows});
    SAVED(int, CurCheckpointNew, "mCurCheckpointNew", 0, {0, kMostRows});
    SAVED(int, MaxCheckpointNew, "mMaxCheckpointNew", 0, {0, kMostRows});
    SAVED(int, BestScore, "mBestScore", 0, kSavedCount);
    SAVED(int, CurSkin, "mCurSkin", 1, {1, kMostRows});

    // First times, hints and prompts.
    SAVED(bool, IsFirstGame, "mIsFirstGame", true);
    SAVED(bool, DieFirstCheckpoint, "isDieFirstCheckpoint", false);
    SAVED(bool, BuyFirstSong, "isBuyFirstSong", false);
    SAVED(bool, ClickSong, "isClickSong", false);
    SAVED(int, GuideScore, "mGuideScore", 0, kSavedCount);
    SAVED(int, GuideLife, "mGuideLife", 3, kSavedCount);
    SAVED(int, SongRed, "mSongRed", -1);
    SAVED(bool, IsSettingRedHint, "setting_red_hint", true);
    SAVED(bool, IsSurveyRedHint, "survey_red_hint", true);
    SAVED(bool, IsRate, "IsRate", false);
    SAVED(bool, IsSignIn, "IsSignIn", false);
    SAVED(bool, IsShowInterface, "show_interface", false);
    SAVED(int, GameSceneInterface, "game_scene_interface", 0, kSavedCount);
    SAVED(bool, IsWatchRIVideo, "ri_watch_video", false);

    // The slot machine and the Christmas lotto. The texts are date stamps.
    SAVED(int, SlotMachinesNum, "mSlotMachinesNum", 1, kSavedCount);
    SAVED(std::string, RefreshSlotMachines, "refresh_slotmachines", "");
    SAVED(int, BigWinUseGoldCount, "bigwin_use_gold_count", 0, kSavedCount);
    SAVED(std::string, RefreshBigWinUseGoldTime, "refresh_bigwin_usegold_time", "");
    SAVED(int, ChristmasLottoCount, "christmas_lotto_count", 0, kSavedCount);
    SAVED(bool, IsShowChristmasLottoDialog, "show_christmas_lotto_dialog", false);
    SAVED(bool, IsFirstChristmasLotto, "first_christmas_lotto", true);

    // The account and the network day.
    SAVED(std::string, UserId, "mUserId", "");
    SAVED(bool, UseUser, "isUseUser", false);
    SAVED(int, UploadCode, "mUploadCode", 0, kSavedCount);
    /// Network time minus device time, in seconds.
    SAVED(int, JetLag, "mJetLag", 0);
    SAVED(int, FirebaseDay, "mFirebaseDay", 0, kSavedCount);
    SAVED(int, CurDayFullNum, "mCurDayFullNum", 0, kSavedCount);
    SAVED(int, ShowPromoDialogNum, "mShowPromoDialogNum", 0, kSavedCount);
    SAVED(int, GameCode, "mGameCode", 0);

    // Keys that a save may hold but that no screen uses.
    SAVED(bool, SkinTheme, "noSkinTheme", false);
    SAVED(std::string, SkinTypeId, "skinTypeId", "");
    SAVED(std::string, DailyReward, "mDailyReward", "");
    SAVED(std::string, DailyPreferentialTypeId, "dailyPreferentialTypeId", "");
    SAVED(std::string, RefrenchRewardTime, "refrenchRewardTime", "");
    SAVED(bool, BuyPreferential, "mBuyPreferential", false);
    SAVED(int, BuyPreferentialTime, "mBuyPreferentialTime", 0);
    SAVED(int, NeedCheckpoint, "mNeedCheckpoint", 2);
    SAVED(bool, GunFlash, "mGunFlash", false);
    SAVED(bool, SongFlash, "mSongFlash", false);
    SAVED(bool, SkinFlash, "mSkinFlash", false);
    SAVED(int, GunRed, "mGunRed", -1);
    SAVED(int, SkinRed, "mSkinRed", -1);
    SAVED(bool, ClickGun, "isClickGun", false);
    SAVED(bool, ClickSkin, "isClickSkin", false);
    SAVED(int, GuideTrophy, "mGuideTrophy", 0);
    SAVED(int, FullNum, "mFullNumber", 0);
    SAVED(int, FullType, "mFullType", 2);
    SAVED(int, ChallengeRankType, "rank_challenge", 0);
    SAVED(int, BattleTotalTimes, "battle_itmes", 0);
    SAVED(int, BattleWinTimes, "battle_win", 0);
    SAVED(int, BattlePoints, "battle_points", 0);
    SAVED(int, BattleRank, "battle_rank", 0);
    SAVED(bool, IsBattleWinRewarded, "battle_rewarded", false);
    SAVED(bool, IsFBInvited, "fb_invited", false);
    SAVED(int, RecommendTimes, "recommend_times", 0);
    SAVED(bool, IsBGMBackgroundEnable, "bgm_mp3_enable", false);
    SAVED(bool, IsGetGold, "isGetGold", false);
    SAVED(bool, ShowHardDialog, "mShowHardDialog", false);
    SAVED(bool, ShowExpertDialog, "mShowExpertDialog", false);
    SAVED(std::string, UserTime, "mUserTime", "");
    SAVED(std::string, RefreshTotalCoins, "refresh_total_coins", "");
    SAVED(int, TotalCoinsIndex, "total_coins_index", 1);
    SAVED(int, ChristmasLottoNumber, "christmas_lotto_number", 0);
    SAVED(bool, IsGetFirstChristmasLotto, "get_first_christmas_lotto", false);
    SAVED_READONLY(int, ShowFullNum, "mShowFullNum", 0);
    SAVED_READONLY(int, BpmNew, "mBpmNew", 80);
    SAVED_READONLY(int, HomePageLv, "homePageLv", 0);
    SAVED_READONLY(float, BestRate, "best_rate", 0);
    SAVED_READONLY(int, BestTiles, "best_tiles", 0);
    SAVED_READONLY(int, TotalTiles, "total_tiles", 0);
};
