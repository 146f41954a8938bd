/*
 * Gathers the song records of one player level, and carries its own model type so that a mixed
 * list can tell it from a song.
 */
#pragma once

#include <vector>

#include "songs/SongRecordModel.h"

/// The songs that one player level unlocks.
class LevelSongGroupModel : public BaseDataModel {
public:
    LevelSongGroupModel() : BaseDataModel(kLevelSongGroup) {}

    PROPERTY(int, LevelIndex);
    PROPERTY(bool, HasLevelReward);
    SongRecordModel* getRewardSong() const { return mRewardSong; }
    void setRewardSong(SongRecordModel* record) { mRewardSong = record; }

    /// In catalogue order.
    std::vector<RefPtr<SongRecordModel>> songs;

private:
    // Held apart from songs, and null until it is set.
    RefPtr<SongRecordModel> mRewardSong;
};
