// A row's preview ("ShiTing") and like buttons. The previews' state is GameData's, so all rows agree on it.
#include "songlist/SongSelectItem.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"
#include "player/SongProgressPayload.h"
#include "scene/ProgressTimer.h"
#include "songs/SongManager.h"
#include "songs/SongRecordModel.h"

// One button with three outcomes. If another song or none is current, this one starts; if this one
// is current but still downloading, the press is ignored; otherwise the preview stops.
void SongSelectItem::onShiTingBtn() {
    if (!mRecord) return;
    GameData* player = GameData::getInstance();
    const int id = mRecord->getID();
    player->setIsInGameOverLayerDownloadSong(mIsInGameOverLayer);
    trackSongEvent("SONG_LISTEN_CLICK", id);

    if (id != player->getCurShiTingId()) return startPreview(id);
    if (player->getShiTingId(id) == GameData::kPreviewDownloading) return;
    // -1 stands for no song. It must be set before onShiTingAc(), which derives the button's
    // picture from it.
    player->setCurShiTingId(-1);
    Audio::stopMusic();
    postNotification(notice::kChangeMusic);
    onShiTingAc();
}

// A preview that is here plays at once, an absent one is downloaded. If it is already downloading,
// neither branch runs, and the press only makes it the song asked for last.
void SongSelectItem::startPreview(int songId) {
    GameData* player = GameData::getInstance();
    const std::string file = fmt::format("{}r.mp3", songId);
    const int state = player->getShiTingId(songId);
    // An absent state does not settle it: the file may already be there, for song 12 "12r.mp3",
    // and then no download is needed.
    const bool isHere = songId == GameData::kPackagedPreviewSong || state == GameData::kPreviewReady ||
                        (state == GameData::kPreviewAbsent && player->isHaveFileData(file));

    // Of several downloads, the one that was asked for last plays.
    player->setShowDownLoadSongId(isHere ? -1 : songId);
    if (isHere) {
        // The id comes before the notice, because each row that hears it compares its own song
        // with this id.
        player->setCurShiTingId(songId);
        postNotification(notice::kOnShiTingAc);
    } else if (state == GameData::kPreviewAbsent) {
        // Marked before the download begins, so that another press on the same song does not start
        // it twice.
        player->setShiTingId(songId, GameData::kPreviewDownloading);
        // Shows the full ring at once, without waiting for the first progress notice.
        onShiTingProgress(SongProgressPayload::create(songId, 0));
        HttpDownLoadingHelper::getInstance()->DownloadMusicToSandBox(file);
    }
}

// Redraws the button from GameData alone, so it can be called at any time and for any record.
// Downloading outranks playing.
void SongSelectItem::onShiTingAc() {
    if (!mRecord) return;
    const GameData* player = GameData::getInstance();
    const bool isDownloading = player->getShiTingId(mRecord->getID()) == GameData::kPreviewDownloading;
    const bool isPlaying = !isDownloading && player->getCurShiTingId() == mRecord->getID();
    mDownloadRing->setVisible(isDownloading);
    mPreviewButton->setPicture(isPlaying ? "level14/zt.png" : "level14/bf.png");
}

void SongSelectItem::onShiTingProgress(Ref* progress) {
    const auto* download = dynamic_cast<const SongProgressPayload*>(progress);
    // Every row hears every download's progress, so a row drops what is not about its own song. A
    // notice without a payload fails the cast and ends here too.
    if (!download || !mRecord || download->songId != mRecord->getID()) return;

    const bool hasFailed = download->progress == SongProgressPayload::kFailed;
    mDownloadRing->setVisible(!hasFailed);
    // The ring shows the rest, 75 at a progress of 25. After a failure it is hidden and set back
    // to full for the next attempt.
    mDownloadRing->setPercentage(hasFailed ? 100 : 100 - download->progress);
    // The icon may have come with the preview.
    if (download->progress >= 100) showSongIcon();
}

void SongSelectItem::onLikeIconCallback() {
    SongManager::getInstance()->playEffect("mp3/shoucang.mp3");
    if (!mRecord) return;
    trackSongEvent("SONG_COLLECT_CLICK", mRecord->getID());
    onLikeUpdated(!mRecord->getIsLiked());
    // Reads the flag from the record again, so it has to follow onLikeUpdated(). The host is told
    // last, when the row is already up to date.
    updateLikeIcon();
    onLikeCallback();
}
