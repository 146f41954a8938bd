// The part of GameData that screens hand to each other. None of it is stored: every launch starts from these values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "core/Property.h"

class SessionState {
public:
    static constexpr float kNoScrollOffset = 99999;

    // The field.
    PROPERTY(float, BlockUnitWidth, 0);
    PROPERTY(float, BlockUnitHeight, 0);
    PROPERTY(float, BlockMoveSpeed, 0);
    PROPERTY(int, BpmNum, 0);
    PROPERTY(int, IsDieState, 0);
    /// The scenery that the next field takes instead of choosing one; -1 for none.
    PROPERTY(int, RandomCjNum, -1);
    READONLY(int, Fg, 0);
    READONLY(int, GameColorNum, 0);

    // The current game.
    PROPERTY(bool, IsGameScene, false);
    PROPERTY(bool, IsTrySong, false);
    PROPERTY(bool, IsRePlayRIFinish, false);
    PROPERTY(bool, IsDoubleRewardRI, false);
    PROPERTY(bool, IsBannerShownAtStart, false);
    PROPERTY(int, CurAllBestScore, 0);
    PROPERTY(int, GameFailTimes, 1);
    /// Games finished since the last boss bonus.
    int mOverGameNum = 0;
    /// How ("normal", "coin", "next", ...) and where ("home", "level", ...) the song was entered.
    std::string songEnterType;
    std::string songEnterPlacement;

    // The home scene and the song list.
    /// The home tab: 0 Home, 1 Song, 6 Checkpoint.
    PROPERTY(int, IsEnterSongsGame, 0);
    /// The song list's tab, which indexes tabScrollOffsets.
    PROPERTY(int, CurSelectType, 0);
    std::array<float, 6> tabScrollOffsets{kNoScrollOffset, kNoScrollOffset, kNoScrollOffset,
                                          kNoScrollOffset, kNoScrollOffset, kNoScrollOffset};
    /// Where a new badge flies to, in world space: easy, hard, normal, expert.
    std::array<Vec2, 4> badgePoints;
    PROPERTY(bool, ShowBadgeHint, false);
    PROPERTY(bool, IsShowGoldDialog, true);
    PROPERTY(bool, IsEndOfNoviceBoot, false);
    PROPERTY(bool, NovicesRewardPlayGame, false);
    PROPERTY(bool, GuideSignIn, false);
    PROPERTY(bool, IsIpad, false);
    PROPERTY(bool, NeedReloadSongListConfig, false);
    PROPERTY(int, DiscountSongId, -1);
    PROPERTY(int, DiscountSongValue, 0);

    // Downloads.
    /// The song whose preview the player is waiting for; -1 for none.
    PROPERTY(int, ShowDownLoadSongId, -1);
    /// The background queue's position among the songs that come from the content server.
    PROPERTY(int, DownLoadingSongId, 0);
    PROPERTY(bool, IsInGameOverLayerDownloadSong, false);

    // Ads.
    static constexpr int kVideoPending = -1, kVideoRewarded = 3, kVideoFailed = 4;
    PROPERTY(int, VideoCallbackNum, kVideoPending);
    PROPERTY(bool, ShowVideoAds, false);
    PROPERTY(bool, IsVideoAdsStarted, false);
    PROPERTY(bool, IsFirstGameShowFullAd, false);
    PROPERTY(int, WatchVideoIndex, 0);
    PROPERTY(int, PassGameNumber, 0);
    bool fullAdReady = true;
    /// While this is off, every offer of a rewarded video stays away.
    bool adSwitch = true;

    // The cloud save.
    PROPERTY(bool, HasDataChanged, false);
    PROPERTY(std::int64_t, LastBackgroundSaveDataTime, 0);
};
