/*
 * Turns the name of a song's audio into a list of files and fetches them one at a time, each
 * finished file leading to the next. A request travels by value through the callbacks with its own
 * list, position and retry flag, so overlapping requests do not disturb each other's place. A file
 * moves from its temporary to its storage path only after its content has been checked. Audio that
 * fails goes through the time service and back to the start of the list, once. The ad switch comes
 * by a separate download that takes no serial number.
 */
#include "network/HttpDownLoadingHelper.h"

#include <algorithm>

#include "app/Names.h"
#include "core/Log.h"
#include "core/Text.h"
#include "io/Addresses.h"
#include "io/Downloader.h"
#include "io/Files.h"
#include "io/Json.h"
#include "network/TimeService.h"
#include "player/GameData.h"
#include "player/SongProgressPayload.h"

namespace {

constexpr char kAdConfigName[] = "aaad.json";
/// A document like the others: the switch is read from the whole of it.
constexpr std::int64_t kMaxAdConfigSize = Files::kTextLimit;
constexpr std::size_t kExtensionLength = 4, kSongIdLength = 4;

// The path is passed on for any finished preview, but only the song being waited for becomes the
// current one. The wait is cleared with -1 so that it is answered once.
void startAwaitedPreview(int songId, const std::string& path) {
    GameData& player = *GameData::getInstance();
    player.updateDownLoadSongForMap(path);
    if (player.getShowDownLoadSongId() == songId) {
        player.setShowDownLoadSongId(-1);
        player.setCurShiTingId(songId);
    }
    postNotification(notice::kOnShiTingAc);
}

// Without a file, ads are on. With one, only "ad" equal to 1 turns them on, and a file that holds
// no JSON object leaves the switch alone and posts nothing.
void applyAdConfig(const std::string& path) {
    GameData& player = *GameData::getInstance();
    if (Files::exists(path)) {
        const Json::Value config = Json::load(path, kMaxAdConfigSize);
        if (!config.isObject()) return;
        player.adSwitch = config["ad"].asInt() == 1;
        if (player.adSwitch) player.setAdCfgOn();
    } else {
        player.adSwitch = true;
    }
    postNotification(notice::kOnAdConfigDownloadOver);
}

}  // namespace

HttpDownLoadingHelper* HttpDownLoadingHelper::getInstance() {
    // Never deleted, so the `this` held by running downloads stays valid.
    static auto* instance = new HttpDownLoadingHelper;
    return instance;
}

void HttpDownLoadingHelper::setDownLoadProgressCallback(Callback<void(float)> callback) {
    mProgressCallback = std::move(callback);
    // Points at the number that the next request will take. With mNextSerial at 5, the request
    // that follows gets 5 and is heard, while one numbered 4 or 6 is not. Both callbacks set
    // before a request therefore share it.
    mHeardSerial = mNextSerial;
}

void HttpDownLoadingHelper::setDownLoadSuccessCallback(Callback<void(int, int)> callback) {
    mSuccessCallback = std::move(callback);
    mHeardSerial = mNextSerial;
}

void HttpDownLoadingHelper::cleanDownLoadCallbacks() {
    mProgressCallback = nullptr;
    mSuccessCallback = nullptr;
}

void HttpDownLoadingHelper::DownloadMusicToSandBox(const std::string& name) {
    mMusicName = name;
    // "2009r.mp3" gives the stem "2009r", whose "r" marks a preview, and the id 2009. The
    // extension is cut off first so that its letters cannot count, and std::min keeps a name
    // shorter than four characters from wrapping below zero.
    const std::string stem = name.substr(0, name.size() - std::min(name.size(), kExtensionLength));
    onDownloadSend({.serial = mNextSerial++,
                    .name = name,
                    .songId = Text::toInt(name.substr(0, kSongIdLength)),
                    .isPreview = stem.find('r') != stem.npos});
}

// A retry enters here as well. The list is built anew and the index starts at 0, but the serial
// and hasRetried are kept, so the same listener hears the result and there is no third try.
void HttpDownLoadingHelper::onDownloadSend(Request request) {
    Log::info("downloadMultiFile onDownloadSend name={}, preview={}", request.name, request.isPreview);
    request.items = getMusicDownloadItemList(request.songId, request.name, request.isPreview);
    request.index = 0;
    // Goes straight to fail(), since onTaskError() reads the current item and an empty list has
    // none.
    if (request.items.empty()) return fail(request, DownloadError::kFileFailed, 0);
    downloadMultiFile(std::move(request));
}

void HttpDownLoadingHelper::downloadMultiFile(Request request) {
    for (; request.index < request.items.size() && request.item().isPresent(); ++request.index) {
        Log::info("downloadMultiFile have {}", request.item().remotePath);
    }
    if (request.index == request.items.size()) {
        Log::info("downloadMultiFile end");
        if (isHeard(request)) mProgressCallback(100);
        // Asked again because the progress callback may have set new callbacks. These wait for a
        // later request and must not get this one's result.
        if (isHeard(request)) mSuccessCallback(kSuccess, kSuccess);
        return;
    }

    const DownloadItem& item = request.item();
    Log::info("downloadMultiFile index={}, {}", request.index, item.remotePath);
    // The request is copied into the callbacks, as they run after this call has returned. When the
    // expected size is unknown, the share stays 0.
    const auto onProgress = [this, request](std::int64_t received, std::int64_t expected) {
        onTaskProgress(request, expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0);
    };
    Downloader::start({Addresses::get().contentServer + item.remotePath, item.temporaryPath(), item.maxSize()},
                      {.progress = onProgress,
                       .success = [this, request] { onFileTaskSuccess(request); },
                       .error = [this, request](const DownloadError& error) { onTaskError(request, error); }});
}

void HttpDownLoadingHelper::onTaskProgress(const Request& request, float share) {
    // Skipped files count as done: with three files, the first present and the second half
    // received, this gives 100 * (1 + 0.5) / 3 = 50.
    const float percent = 100 * (static_cast<float>(request.index) + share) / static_cast<float>(request.items.size());
    if (request.isPreview) GameData::getInstance()->updateDownLoadSongForProgress(request.name, percent);
    if (isHeard(request)) mProgressCallback(percent);
}

void HttpDownLoadingHelper::onFileTaskSuccess(Request request) {
    // A copy, because the item is needed after the index has moved on, when item() would give the
    // next file or lie past the end.
    const DownloadItem item = request.item();
    if (!item.hasArrivedIntact() || !Files::rename(item.temporaryPath(), item.storagePath())) {
        // What cannot be kept is removed and treated like a failed download, so audio still has
        // its second try.
        Files::remove(item.temporaryPath());
        return onTaskError(request, {DownloadError::kFileFailed, 0, "cannot keep " + item.remotePath});
    }
    ++request.index;
    // Passed as a copy, since the request is read again below. After the last file the result
    // callback runs inside this call, before the preview is announced.
    downloadMultiFile(request);
    if (request.isPreview && item.isMusic()) startAwaitedPreview(request.songId, item.storagePath());
}

void HttpDownLoadingHelper::onTaskError(Request request, const DownloadError& error) {
    Log::info("downloadMultiFile onTaskError errorStr {}", error.text);
    // A missing icon or chart ends the request at once; only audio goes on to the retry.
    if (!request.item().isMusic() || request.hasRetried) return fail(request, error.code, error.internalCode);
    request.hasRetried = true;
    onHttpRequest(request);
}

void HttpDownLoadingHelper::onHttpRequest(const Request& request) {
    TimeService::ask([this, request](const HttpResponse& response) { onHttpComplete(request, response); });
}

void HttpDownLoadingHelper::onHttpComplete(const Request& request, const HttpResponse& response) {
    if (!response.succeeded) return fail(request, 40, 4);
    if (!TimeService::readSeconds(response.body)) return fail(request, 41, 7);
    onDownloadSend(request);
}

void HttpDownLoadingHelper::fail(const Request& request, int code, int detail) {
    // The preview's display is told of the failure through the same channel as its percentages,
    // whether or not this request is the one being heard.
    if (request.isPreview) {
        GameData::getInstance()->updateDownLoadSongForProgress(request.name, SongProgressPayload::kFailed);
    }
    if (isHeard(request)) mSuccessCallback(code, detail);
}

void HttpDownLoadingHelper::DownloadAdConfig() {
    mMusicName = kAdConfigName;
    const std::string path = Files::getWritablePath() + kAdConfigName;
    Downloader::start(
        {Addresses::get().contentServer + kAdConfigName, path, kMaxAdConfigSize},
        {.success = [path] { applyAdConfig(path); }, .error = [] { GameData::getInstance()->adSwitch = true; }});
}
