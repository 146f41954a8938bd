// What a finished game came to, and the rules that write it into the song's record and price it.
#pragma once

#include <string>

class SongRecordModel;

struct GameResult {
    /// Fewer points than this earn no song reward.
    static constexpr int kLeastPaidScore = 10;
    /// The crowns of one lap; only normal has a second.
    static constexpr int kCrownsPerLap = 3;

    int score = 0;
    int tiles = 0;
    int livesLeft = 0;

    // Filled in by saveTo().
    std::string title;
    int crowns = 0;
    /// The song's best over all difficulties is beaten.
    bool isNewRecord = false;

    /// Keeps a better score. With `mayEarnBadge`, the first full lap on a difficulty leaves a badge to be shown.
    void saveTo(SongRecordModel& record, bool mayEarnBadge);
    /// The song's reward at the current difficulty, and the equipped gun's coin perk.
    int rewardFor(const SongRecordModel& record) const;
};
