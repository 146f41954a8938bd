#pragma once

#include "scene/Sprite.h"

class SongRecordModel;

/// Kept for the host; a row looks the same for both.
enum SONG_ITEM_TYPE : int { kSongItemPlain = 0, kSongItemLevel = 1 };

/// The list that a row is in, which names the placement of its unlocks.
enum SONG_DIALOG_WAY : int { kSongWayList = 0, kSongWayResult = 1, kSongWayCoinList = 2 };

/// What any row that stands for a song holds.
class BaseSongSelectItem : public Sprite {
public:
    using SongCallback = Callback<void(Ref* sender, SongRecordModel*)>;

    static BaseSongSelectItem* createLevel(SongRecordModel* record, Size size);

    virtual void updateRecord(SongRecordModel* record, SONG_ITEM_TYPE itemType = kSongItemPlain);
    SongRecordModel* getRecord() const { return mRecord; }
    void setRecord(SongRecordModel* record);

    /// Clears the song's red dot and calls the select callback.
    void onStartClick(Node* sender);
    void onLikeUpdated(bool liked);

    PROPERTY(Size, ItemSize);
    PROPERTY(SONG_ITEM_TYPE, ItemType, kSongItemPlain);
    PROPERTY(SongCallback, SongSelectCallback);
    /// Kept for the host.
    PROPERTY(SongCallback, SongListenCallback);

protected:
    RefPtr<SongRecordModel> mRecord;
};
