/*
 * Brings the song data of the current language up to date from a list on the server. The first
 * getInstance starts the request; its reply fills mPendingFiles, which are then downloaded one at
 * a time, each callback leading to the next through nextFile. Downloads gather in a staging folder
 * and move to the live folder only after the last file is done or skipped. The new version number
 * is stored only if mHasSkipped is still false by then. Each stage is announced through report.
 */
#include "songs/UpdateCheckManager.h"

#include <fmt/format.h>

#include "app/MultiLanguageManager.h"
#include "app/Names.h"
#include "app/Payloads.h"
#include "core/Actor.h"
#include "core/Log.h"
#include "io/Addresses.h"
#include "io/Downloader.h"
#include "io/Files.h"
#include "io/Json.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"

namespace {

// Includes the first try.
constexpr int kAttemptsPerFile = 3;
/// A file is written beside itself under this ending first, so a file of that name would be lost to the next write.
constexpr std::string_view kDraftEnding = ".draft";

/// The server's name goes into a path and an address, and must not be able to change the meaning of either.
bool isPlainFileName(std::string_view name) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
    // Neither slash is in the alphabet and a leading dot is refused, so "a/b" and ".." both fail.
    return !name.empty() && name.size() <= UpdateCheckManager::kMaxNameLength && name.front() != '.' &&
           name.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::string versionKey(const std::string& language) {
    return fmt::format("check_list_{}_versioncode", language);
}

void report(UpdateCheckManager::State state) {
    postNotification(notice::kHotUpdateCheckList, IntRef::create(state));
}

}  // namespace

UpdateCheckManager* UpdateCheckManager::getInstance() {
    static UpdateCheckManager* instance = nullptr;
    if (!instance) {
        instance = new UpdateCheckManager;
        // This sends the list request, so the first call to getInstance is what begins the update.
        instance->init();
    }
    return instance;
}

UpdateCheckManager::CheckList UpdateCheckManager::parseCheckList(std::string_view json) {
    const Json::Value root = Json::parse(json);
    // A failed request arrives here as an empty text and leaves with an empty list, which ends as
    // kNothingToUpdate.
    if (!root["versionCode"].isInt()) return {};

    CheckList list{.versionCode = root["versionCode"].asInt()};
    std::size_t malformed = 0, beyondCount = 0;
    for (const Json::Value& entry : root["checkList"].items()) {
        const std::string name = entry["name"].asString();
        const Json::Value code = entry["code"];
        // An entry may leave out its code, but a code that is present must be an integer.
        if (!isPlainFileName(name) || !(code.isInt() || !code.exists())) {
            ++malformed;
        } else if (name.ends_with(kDraftEnding)) {
            // Counted apart from the malformed ones, because only this count makes the caller hold
            // back the new version number.
            ++list.unstorable;
        } else if (list.entries.size() == kMaxFiles) {
            // The loop goes on past the limit so that the log can give the full number and later
            // draft names are still noticed.
            ++beyondCount;
        } else {
            list.entries.push_back({name, code.asInt()});
        }
    }
    if (malformed > 0) Log::warn("UpdateCheckManager skips {} entries without a plain, short name", malformed);
    if (list.unstorable > 0) {
        Log::warn("UpdateCheckManager skips {} entries named as drafts, and leaves the version to try again",
                  list.unstorable);
    }
    if (beyondCount > 0) Log::warn("UpdateCheckManager skips {} entries beyond the first {}", beyondCount, kMaxFiles);
    return list;
}

int UpdateCheckManager::getVersionCode(const std::string& language) {
    return Store::getInt(versionKey(language));
}

void UpdateCheckManager::setVersionCode(const std::string& language, int version) {
    Store::setInt(versionKey(language), version);
}

void UpdateCheckManager::init() {
    // Must come first: both folders and the list's address are built from mLanguage.
    mLanguage = MultiLanguageManager::getInstance()->getCurLanguageString();
    // What a run that was cut off had fetched.
    Files::removeDirectory(stagingFolder());
    FunctionLibrary::getInstance()->getResFromCDN(
        fmt::format("checkList/{}/checkList.html", mLanguage), kMaxListSize,
        [this](const HttpResponse& reply) { onHttpRequestCheckList(reply.succeeded ? reply.body : ""); });
    report(kRequested);
}

void UpdateCheckManager::onHttpRequestCheckList(std::string_view body) {
    const CheckList list = parseCheckList(body);
    mRemoteVersionCode = list.versionCode;
    mHasSkipped = list.unstorable > 0;
    if (mRemoteVersionCode > getVersionCode(mLanguage)) {
        for (const auto& [name, code] : list.entries) {
            // A file whose copy canRead refuses is fetched whatever its code.
            if (code >= mRemoteVersionCode || !Files::canRead(folder() + name, kMaxFileSize))
                mPendingFiles.push_back(name);
        }
    }
    // Reported before the first download starts, because that call can already fail on the spot
    // and lead on to later states.
    report(mPendingFiles.empty() ? kNothingToUpdate : kDownloading);
    if (!mPendingFiles.empty()) onHotUpdateValue(mPendingFiles.front());
}

void UpdateCheckManager::onHotUpdateValue(const std::string& name) {
    // A file may use its own limit or what is left of the total, whichever is smaller. If the
    // limits were 10 and 50 with 45 stored, the next file would get 5.
    const std::int64_t budget = std::min(kMaxFileSize, kMaxTotalSize - mStoredBytes);
    if (budget <= 0) {
        // Reported as a file error, so the file is skipped and not retried. The remaining files
        // meet the same empty budget and are skipped in turn, after which those already fetched
        // are installed.
        onFileFailed(
            {DownloadError::kFileFailed, 0, fmt::format("the update holds more than {} bytes", kMaxTotalSize)});
        return;
    }
    const std::string url = fmt::format("{}checkList/{}/{}", Addresses::get().contentServer, mLanguage, name);
    Downloader::start({.url = url, .storagePath = stagingFolder() + name, .maxSize = budget},
                      {.success = [this] { onFileDownloaded(); },
                       .error = [this](const DownloadError& error) { onFileFailed(error); }});
}

void UpdateCheckManager::onFileDownloaded() {
    Log::info("downloadData success!");
    // A negative size counts as 0, so it cannot enlarge the budget. The sum must be updated before
    // nextFile, which moves the index and starts a download that reads it.
    mStoredBytes += std::max<std::int64_t>(Files::size(stagingFolder() + mPendingFiles[mCurrentFileIndex]), 0);
    nextFile();
}

// A file error skips this file and goes on. Other errors repeat the download: the first and second
// failure start it again, and the third ends the whole update.
void UpdateCheckManager::onFileFailed(const DownloadError& error) {
    Log::info("downloadData errorStr {}", error.text);
    if (error.code == DownloadError::kFileFailed) {
        // Trying again would fail again, and at every start: the player plays on with the old file.
        Log::warn("UpdateCheckManager skips {}: {}", mPendingFiles[mCurrentFileIndex], error.text);
        mHasSkipped = true;
        nextFile();
    } else if (++mRetryCount < kAttemptsPerFile) {
        onHotUpdateValue(mPendingFiles[mCurrentFileIndex]);
    } else {
        fail();
    }
}

void UpdateCheckManager::nextFile() {
    // The attempts are counted per file, so each one starts afresh.
    mRetryCount = 0;
    if (++mCurrentFileIndex < mPendingFiles.size()) {
        onHotUpdateValue(mPendingFiles[mCurrentFileIndex]);
        return;
    }
    // Runs before the flag is tested, because a file that cannot be moved sets it as well.
    install();
    // After a skip the old number stays, so the same list still counts as newer at the next check.
    if (!mHasSkipped) setVersionCode(mLanguage, mRemoteVersionCode);
    report(kDone);
}

// Goes by what lies in the staging folder, not by mPendingFiles. Each file moves on its own, so
// one that fails does not hold back the others.
void UpdateCheckManager::install() {
    for (const std::string& name : Files::list(stagingFolder())) {
        // The folder is created first, since a rename needs its target directory to exist.
        if (!Files::createDirectories(folder()) || !Files::rename(stagingFolder() + name, folder() + name)) {
            Log::warn("UpdateCheckManager cannot keep {}", name);
            mHasSkipped = true;
        }
    }
    // Also deletes whatever could not be moved.
    Files::removeDirectory(stagingFolder());
}

// Files already fetched in this run are dropped too, and the version number stays, so the next
// check begins again from the list.
void UpdateCheckManager::fail() {
    Log::warn("UpdateCheckManager gives up on {}; the data on the device stays as it was",
              mPendingFiles[mCurrentFileIndex]);
    Files::removeDirectory(stagingFolder());
    report(kFailed);
}

std::string UpdateCheckManager::folder() const {
    return fmt::format("{}song/{}/", Files::getWritablePath(), mLanguage);
}

// Beside the live folder and not inside it, so removing it leaves the live files alone.
std::string UpdateCheckManager::stagingFolder() const {
    return fmt::format("{}song/{}.incoming/", Files::getWritablePath(), mLanguage);
}
