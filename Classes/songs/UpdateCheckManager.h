// The hot update. Once a run it fetches the current language's check list and, when that is newer than the stored
// version, downloads the changed and missing files one by one into "song/<language>/" under the writable path.
// It posts "HotUpdate_CheckList" with an IntRef of its State. A failed or unusable list counts as nothing to update.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Ref.h"

class UpdateCheckManager : public Ref {
public:
    enum State { kFailed = -1, kNothingToUpdate = 0, kRequested = 1, kDownloading = 2, kDone = 3 };

    struct CheckList {
        struct Entry {
            std::string name;
            int code = 0;
        };
        int versionCode = 0;
        std::vector<Entry> entries;
    };

    /// The first call starts the check.
    static UpdateCheckManager* getInstance();

    /// Keeps only the well-formed entries with plain file names; none when the list is unusable.
    static CheckList parseCheckList(std::string_view json);

    static int getVersionCode(const std::string& language);
    static void setVersionCode(const std::string& language, int version);

private:
    UpdateCheckManager() = default;

    void init();
    void onHttpRequestCheckList(std::string_view body);
    void onHotUpdateValue(const std::string& name);
    void onFileDownloaded();
    void onFileFailed(const std::string& error);
    std::string folder() const;

    std::string mLanguage;
    int mRemoteVersionCode = 0;
    std::vector<std::string> mPendingFiles;
    std::size_t mCurrentFileIndex = 0;
    int mRetryCount = 0;
};
