#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One file of a song.
struct DownloadItem {
    enum class Kind { Icon, Chart, Music };

    Kind kind = Kind::Music;
    /// Below the content server's address.
    std::string remotePath;
    /// A packaged copy that serves as well; empty when none would.
    std::string packagedPath;
    /// Where it is kept, below the writable path.
    std::string cachePathPre;
    std::string cacheNameStr;

    bool isMusic() const { return kind == Kind::Music; }
    /// The largest file of its kind that is kept: a six-minute song at the highest rate fits, a server's flood does
    /// not. A song's audio and preview are held to what the song's own checks read (GameData::mostBytesOf).
    std::int64_t maxSize() const;
    /// A copy that cannot be read, as one larger than `maxSize()`, counts as missing and is fetched again.
    bool isPresent() const;
    std::string storagePath() const;
    std::string temporaryPath() const;
    /// False when the temporary file is missing or holds something else, such as a hotspot's login page.
    bool hasArrivedIntact() const;
};

/// The icon and the chart where they are missing, then the audio `name`. Empty for a song without a record.
std::vector<DownloadItem> getMusicDownloadItemList(int songId, const std::string& name, bool isPreview);
