/*
 * Keeps the record that a song's row stands for, and carries its start and like taps to the player
 * data, the record manager and the row's callback.
 */
#include "songlist/BaseSongSelectItem.h"

#include "player/GameData.h"
#include "songlist/SongSelectItem.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

BaseSongSelectItem* BaseSongSelectItem::createLevel(SongRecordModel* record, Size size) {
    return SongSelectItem::create(record, size, kSongItemLevel);
}

void BaseSongSelectItem::setRecord(SongRecordModel* record) {
    mRecord = record;
}

void BaseSongSelectItem::updateRecord(SongRecordModel* record, SONG_ITEM_TYPE itemType) {
    mRecord = record;
    mItemType = itemType;
}

void BaseSongSelectItem::onStartClick(Node* sender) {
    GameData* player = GameData::getInstance();
    if (mRecord && mRecord->getID() == player->getSongRed()) {
        // -1 stands for no marked song, so the dot goes once. The callback below runs even without
        // a record and then passes null.
        player->setSongRed(-1);
        if (Node* dot = sender ? sender->getChildByName("redPrompt") : nullptr) dot->setVisible(false);
    }
    mSongSelectCallback(sender, mRecord);
}

void BaseSongSelectItem::onLikeUpdated(bool liked) {
    if (!mRecord) return;
    mRecord->setIsLiked(liked);
    SongRecordManager::getInstance()->saveIsLike(mRecord->getID(), liked);
}
