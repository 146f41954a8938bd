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

constexpr int kAttemptsPerFile = 3;

/// The server's name goes into a path and an address, and must not be able to change the meaning of either.
bool isPlainFileName(std::string_view name) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
    return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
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
        instance->init();
    }
    return instance;
}

UpdateCheckManager::CheckList UpdateCheckManager::parseCheckList(std::string_view json) {
    const Json::Value root = Json::parse(json);
    if (!root["versionCode"].isInt()) return {};

    CheckList list{.versionCode = root["versionCode"].asInt()};
    for (const Json::Value& entry : root["checkList"].items()) {
        const std::string name = entry["name"].asString();
        const Json::Value code = entry["code"];
        if (isPlainFileName(name) && (code.isInt() || !code.exists())) list.entries.push_back({name, code.asInt()});
    }
    return list;
}

int UpdateCheckManager::getVersionCode(const std::string& language) {
    return Store::getInt(versionKey(language));
}

void UpdateCheckManager::setVersionCode(const std::string& language, int version) {
    Store::setInt(versionKey(language), version);
}

void UpdateCheckManager::init() {
    mLanguage = MultiLanguageManager::getInstance()->getCurLanguageString();
    FunctionLibrary::getInstance()->getResFromCDN(
        fmt::format("checkList/{}/checkList.html", mLanguage),
        [this](const HttpResponse& reply) { onHttpRequestCheckList(reply.succeeded ? reply.body : ""); });
    report(kRequested);
}

void UpdateCheckManager::onHttpRequestCheckList(std::string_view body) {
    const CheckList list = parseCheckList(body);
    mRemoteVersionCode = list.versionCode;
    if (mRemoteVersionCode > getVersionCode(mLanguage)) {
        for (const auto& [name, code] : list.entries) {
            if (code >= mRemoteVersionCode || !Files::read(folder() + name)) mPendingFiles.push_back(name);
        }
    }
    report(mPendingFiles.empty() ? kNothingToUpdate : kDownloading);
    if (!mPendingFiles.empty()) onHotUpdateValue(mPendingFiles.front());
}

void UpdateCheckManager::onHotUpdateValue(const std::string& name) {
    const std::string url = fmt::format("{}checkList/{}/{}", Addresses::get().contentServer, mLanguage, name);
    Downloader::start({.url = url, .storagePath = folder() + name},
                      {.success = [this] { onFileDownloaded(); },
                       .error = [this](const DownloadError& error) { onFileFailed(error.text); }});
}

void UpdateCheckManager::onFileDownloaded() {
    Log::info("downloadData success!");
    mRetryCount = 0;
    if (++mCurrentFileIndex < mPendingFiles.size()) {
        onHotUpdateValue(mPendingFiles[mCurrentFileIndex]);
        return;
    }
    setVersionCode(mLanguage, mRemoteVersionCode);
    report(kDone);
}

void UpdateCheckManager::onFileFailed(const std::string& error) {
    Log::info("downloadData errorStr {}", error);
    if (++mRetryCount < kAttemptsPerFile) {
        onHotUpdateValue(mPendingFiles[mCurrentFileIndex]);
    } else {
        report(kFailed);
    }
}

std::string UpdateCheckManager::folder() const {
    return fmt::format("{}song/{}/", Files::getWritablePath(), mLanguage);
}
