// The songs' audio, icons, previews and analytics.
#include "player/GameData.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Names.h"
#include "core/Random.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/SongProgressPayload.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kFallbackSong = 2000;
// Bounds the draws in getRandomSongId(), which could otherwise go on for long when few of the
// files are there.
constexpr int kMaxSongDraws = 64;

std::string audioName(int songId) {
    return fmt::format("{}.mp3", songId);
}

std::string previewName(int songId) {
    return fmt::format("{}r.mp3", songId);
}

std::string downloadedPath(std::string_view fileName) {
    return fmt::format("{}mp3/{}", Files::getWritablePath(), fileName);
}

/// A sound that cannot be read counts as missing, so a download fetches it again.
bool hasData(std::string_view path, std::int64_t limit = Files::kSoundLimit) {
    // A file of no bytes fails too, even though it can be opened.
    return Files::canRead(path, limit) && Files::size(path) > 0;
}

/// `file` may be a path, and may carry the prefix of an unfinished download.
bool isPreviewOf(int songId, std::string_view file) {
    // Without a slash rfind() gives npos, and adding 1 wraps that to 0, so a bare file name is
    // kept whole.
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return name == previewName(songId) || name == "temp_" + previewName(songId);
}

void trackCurrentSong(std::string_view event) {
    // With no current song there is no id to report, so the event is dropped.
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        analytics().trackSingleEvent(event, "song_id", std::to_string(song->getID()));
    }
}

}  // namespace

// The two lists are copies of what the records say at this moment. The download checks, the
// preloading and the random choice all read them, so a record whose download flag changes later is
// seen only after another call.
void GameData::resetSongInfo() {
    mPackagedSongIds = getHaveSongs(0);
    mDownloadSongIds = getHaveSongs(1);
}

std::vector<int> GameData::getHaveSongs(int isDownload) const {
    std::vector<int> ids;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        if (record->getIsDownload() == isDownload) ids.push_back(record->getID());
    }
    return ids;
}

bool GameData::isDownLoaDingSongString(std::string_view fileName) const {
    return std::ranges::any_of(mDownloadSongIds, [fileName](int id) { return audioName(id) == fileName; });
}

bool GameData::isHaveFileData(std::string_view fileName, bool preload) const {
    const std::string path = downloadedPath(fileName);
    if (!hasData(path, mostBytesOf(fileName))) return false;
    if (preload) Audio::preloadMusic(path);
    return true;
}

std::int64_t GameData::mostBytesOf(std::string_view fileName) {
    // The "r" before the extension marks a preview: "12r.mp3" gets the preview limit and "12.mp3"
    // the full sound limit.
    return fileName.ends_with("r.mp3") ? Files::kPreviewLimit : Files::kSoundLimit;
}

bool GameData::isHaveFile(std::string_view folder, std::string_view name, bool underWritable) const {
    return Files::exists(fmt::format("{}{}{}", underWritable ? Files::getWritablePath() : "", folder, name));
}

bool GameData::IsNeedDownLoad(int songId) const {
    // A song outside the download list never needs a download, whether it is packaged or unknown.
    return std::ranges::find(mDownloadSongIds, songId) != mDownloadSongIds.end() && !isHaveFileData(audioName(songId));
}

void GameData::loadingAllSong() const {
    // Called for the preloading alone. A song whose file is missing is passed over without a
    // report.
    for (const int id : mDownloadSongIds) isHaveFileData(audioName(id), true);
}

std::string GameData::getDownLoadingSongString() {
    // A negative index is corrected in the field itself, not just for this call. An index at or
    // past the end of the list names no song.
    mDownLoadingSongId = std::max(mDownLoadingSongId, 0);
    return mDownLoadingSongId < std::ssize(mDownloadSongIds) ? audioName(mDownloadSongIds[mDownLoadingSongId]) : "";
}

int GameData::getRandomSongId() const {
    // One empty list is enough for the fixed song, even if the other list has entries. Past this
    // line both picks have something to choose from.
    if (mPackagedSongIds.empty() || mDownloadSongIds.empty()) return kFallbackSong;
    // Each round first needs a 1 from the toss to try a downloaded song; a 0 ends the loop and
    // leaves the choice to the packaged songs. A picked song whose file is missing costs a round
    // and leads to a new toss, so the loop ends even if no file is there.
    for (int draw = 0; draw < kMaxSongDraws && Random::between(0, 1) == 1; ++draw) {
        const int id = Random::pick(mDownloadSongIds);
        if (isHaveFileData(audioName(id))) return id;
    }
    return Random::pick(mPackagedSongIds);
}

std::string GameData::getSongIconIndex(int iconNumber) const {
    // The numbers -99 and -3 to -1 stand for no icon of their own and share picture 0. Other
    // negative numbers are looked up as they are.
    const bool isPlaceholder = iconNumber == -99 || (iconNumber >= -3 && iconNumber <= -1);
    const std::string name = fmt::format("songIcon/{}.png", isPlaceholder ? 0 : iconNumber);
    // A downloaded icon that cannot be read gives way to the packaged one, and a download fetches it again.
    for (const std::string& path : {Files::getWritablePath() + name, "NewUi/" + name}) {
        if (Files::canRead(path, Files::kPictureLimit)) return path;
    }
    // The last resort is returned without a check that it can be read.
    return "NewUi/songIcon/default.png";
}

void GameData::PlayBackgroundMusic() const {
    const std::string name = audioName(getBackgroundMusicID());
    // The download list decides the folder, not the presence of a file. A listed song whose file
    // is missing therefore plays nothing, rather than falling back to "cv/".
    const std::string path = isDownLoaDingSongString(name) ? downloadedPath(name) : "cv/" + name;
    if (hasData(path)) Audio::playMusic(path, true);
}

void GameData::setCurShiTingId(int songId) {
    // The id is recorded before the file check, so it changes even when there is no preview to
    // play. In that case the music and its volume are left as they were.
    mCurShiTingId = songId;
    const std::string name = previewName(songId);
    const bool isPackaged = songId == kPackagedPreviewSong;
    if (!isPackaged && !isHaveFileData(name)) return;
    Audio::playMusic(isPackaged ? "cv/" + name : downloadedPath(name), true);
    Audio::setMusicVolume(1);
}

int GameData::getShiTingId(int songId) const {
    const auto entry = mPreviewStates.find(songId);
    // A song without an entry reads the same as one whose download failed.
    return entry == mPreviewStates.end() ? kPreviewAbsent : entry->second;
}

void GameData::updateDownLoadSongForMap(std::string_view file) {
    for (auto& [songId, state] : mPreviewStates) {
        // Only a preview that is waiting for its download becomes ready, so a late or repeated
        // report cannot revive one already marked absent.
        if (state == kPreviewDownloading && isPreviewOf(songId, file)) state = kPreviewReady;
    }
}

void GameData::updateDownLoadSongForProgress(std::string_view file, float progress) {
    for (auto& [songId, state] : mPreviewStates) {
        if (state != kPreviewDownloading || !isPreviewOf(songId, file)) continue;
        // The state changes before the notification goes out, so an observer that asks
        // getShiTingId() about a failed song already gets kPreviewAbsent.
        if (progress == SongProgressPayload::kFailed) state = kPreviewAbsent;
        postNotification(notice::kOnShiTingProgress, SongProgressPayload::create(songId, progress));
    }
}

void GameData::trackStartEvent() const {
    trackCurrentSong("Game_Enter");
}

void GameData::trackReliveEvent() const {
    trackCurrentSong("Relive_Click");
}

void GameData::setSongUnlockTrack(int songId, std::string_view method) const {
    // Names and values are matched by position between the semicolons: song 12 with method "ad"
    // sends "12;ad" for "song_id;method".
    analytics().trackMultiEvent("Song_Unlock", "song_id;method", fmt::format("{};{}", songId, method));
}
