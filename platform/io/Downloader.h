// Fetches files, under the rules of Http.h.
//  - A file appears under its name only when it is complete; a failure leaves an older file of that name alone.
//  - Any number of progress calls are followed by exactly one of success and error. Nothing needs to be kept alive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"

struct DownloadTask {
    std::string url;
    /// Absolute. The folders on the way are made.
    std::string storagePath;
    /// A longer file is not stored. The file waits in memory until it is whole, so the budget is memory too.
    std::int64_t maxSize = 1 << 20;
};

struct DownloadError {
    /// A file too large for its budget cannot be stored either.
    enum Code { kFileFailed = -2, kTransferFailed = -3 };

    int code = kTransferFailed;
    /// The HTTP status when the server refused, else the transport's own code.
    int internalCode = 0;
    std::string text;
};

struct DownloadHandlers {
    /// `expected` is 0 while the size is unknown.
    Callback<void(std::int64_t received, std::int64_t expected)> progress;
    Callback<> success;
    Callback<void(const DownloadError&)> error;
};

namespace Downloader {

void start(DownloadTask task, DownloadHandlers handlers);

/// Asked for the header lines of each download as it starts.
void setHeaderSource(Callback<std::vector<std::string>()> source);

}  // namespace Downloader
