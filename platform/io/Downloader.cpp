/*
 * Turns a download into an HTTP request whose reply is written to disk in one go, and translates
 * the response into one call of success or error.
 */
#include "io/Downloader.h"

#include "io/Files.h"
#include "io/Http.h"

namespace Downloader {
namespace {

// A file waits in memory until it is whole, so not even a kill leaves a piece of it behind.
Callback<std::vector<std::string>()> gHeaderSource;

void finish(const std::string& path, const DownloadHandlers& handlers, const HttpResponse& response) {
    // Asked first, because a reply that is too large also counts as not succeeded and would be
    // reported as a failed transfer.
    if (response.isTooLarge) {
        handlers.error({DownloadError::kFileFailed, 0, response.error});
    } else if (!response.succeeded) {
        // A 404 has a transport code of 0 and gives 404; a connection that broke gives curl's
        // code.
        const int internalCode = response.transportCode != 0 ? response.transportCode : response.status;
        handlers.error({DownloadError::kTransferFailed, internalCode, response.error});
    } else if (!Files::write(path, response.body)) {
        handlers.error({DownloadError::kFileFailed, 0, "cannot write " + path});
    } else {
        handlers.success();
    }
}

}  // namespace

void start(DownloadTask task, DownloadHandlers handlers) {
    Http::send({.url = std::move(task.url),
                .headers = gHeaderSource(),
                .maxResponseSize = task.maxSize,
                .progress = handlers.progress},
               [path = task.storagePath, handlers](const HttpResponse& response) { finish(path, handlers, response); });
}

void setHeaderSource(Callback<std::vector<std::string>()> source) {
    gHeaderSource = std::move(source);
}

}  // namespace Downloader
