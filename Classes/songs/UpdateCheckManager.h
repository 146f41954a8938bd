// The hot update. Once a run it fetches the current language's check list and, when that is newer than the stored
// version, downloads the changed and missing files one by one into "song/<language>/" under the writable path.
// It posts "HotUpdate_CheckList" with an IntRef of its State. A failed or unusable list counts as nothing to update.
//  - No update can lock the player out. Names, sizes, the count and the total are bounded; a file that cannot be
//    stored is skipped and logged, and the version is then left for the next start to try again.
//  - The files wait in a folder of their own until all have arrived, so a failed update takes away everything it
//    stored and leaves the old data set whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ref.h"

struct DownloadError;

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
        /// Entries left out because the folder cannot hold their names: while there are any, the version stays
        /// unstored, so that a list mended on the server is fetched again.
        std::size_t unstorable = 0;
    };

    /// The first call starts the check.
    static UpdateCheckManager* getInstance();

    static constexpr std::int64_t kMaxListSize = 256 << 10;
    static constexpr std::size_t kMaxNameLength = 64, kMaxFiles = 200;
    static constexpr std::int64_t kMaxFileSize = 1 << 20, kMaxTotalSize = 8 << 20;

    /// Keeps only the well-formed entries with plain, short file names that are no draft's, the first kMaxFiles of
    /// them; none when the list is unusable.
    static CheckList parseCheckList(std::string_view json);

    static int getVersionCode(const std::string& language);
    static void setVersionCode(const std::string& language, int version);

private:
    UpdateCheckManager() = default;

    void init();
    void onHttpRequestCheckList(std::string_view body);
    void onHotUpdateValue(const std::string& name);
    void onFileDownloaded();
    void onFileFailed(const DownloadError& error);
    void nextFile();
    void install();
    void fail();
    std::string folder() const;
    /// Where the files wait until the last has arrived.
    std::string stagingFolder() const;

    std::string mLanguage;
    int mRemoteVersionCode = 0;
    std::vector<std::string> mPendingFiles;
    std::size_t mCurrentFileIndex = 0;
    int mRetryCount = 0;
    std::int64_t mStoredBytes = 0;
    bool mHasSkipped = false;
};
