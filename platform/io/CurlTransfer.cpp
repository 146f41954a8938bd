/*
 * Runs requests through one curl multi handle that the transfers share. The constructor prepares
 * an easy handle and adds it, but bytes move only in performAll. From there curl calls receive
 * with each piece of the body, and finished transfers go to end, which settles the response. An
 * ended transfer stays attached to the multi handle until its destructor runs.
 */
#include "io/CurlTransfer.h"

#include <fmt/format.h>

namespace {

constexpr long kMaxRedirects = 5;
/// Bytes a second. A connection that stays below this for the read timeout has stalled.
constexpr long kSlowestSpeed = 30;

/// Made on first use: a run that stays offline never pays for starting the TLS library.
CURLM* multi() {
    static CURLM* handle = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return handle;
}

}  // namespace

void CurlTransfer::performAll() {
    int count = 0;
    curl_multi_perform(multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->end(message->data.result);
    }
}

void CurlTransfer::waitForAny(double seconds) {
    // Waits without moving any transfer, so performAll has to follow. The time is cut to whole
    // milliseconds: 0.0005 seconds becomes 0 and returns at once.
    curl_multi_poll(multi(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

HttpResponse CurlTransfer::tooLarge(const HttpRequest& request) {
    return {.transportCode = CURLE_FILESIZE_EXCEEDED,
            .isTooLarge = true,
            .error = fmt::format("the reply is larger than {} bytes", request.maxResponseSize)};
}

CurlTransfer::CurlTransfer(const HttpRequest& request, Timeouts timeouts) : mRequest(request) {
    // Comes before curl_easy_init because the first call of multi() runs curl_global_init.
    CURLM* all = multi();
    mHandle = curl_easy_init();
    curl_easy_setopt(mHandle, CURLOPT_URL, request.url.c_str());
    // performAll finds the object again through this pointer, so the object must keep its address
    // while curl knows it.
    curl_easy_setopt(mHandle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(mHandle, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl_easy_setopt(mHandle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(mHandle, CURLOPT_NOSIGNAL, 1L);
    limit(timeouts);
    addHeadersAndBody();
    if (curl_multi_add_handle(all, mHandle) != CURLM_OK) end(CURLE_FAILED_INIT);
}

CurlTransfer::~CurlTransfer() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl reads it without a copy.
    curl_multi_remove_handle(multi(), mHandle);
    curl_easy_cleanup(mHandle);
    curl_slist_free_all(mHeaders);
}

std::int64_t CurlTransfer::getExpected() const {
    curl_off_t length = 0;
    curl_easy_getinfo(mHandle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length, which becomes 0 here.
    return std::max<std::int64_t>(length, 0);
}

void CurlTransfer::limit(Timeouts timeouts) {
    const bool mayBePlain = curl_strnequal(mRequest.url.c_str(), "http:", 5) != 0;
    curl_easy_setopt(mHandle, CURLOPT_PROTOCOLS_STR, mayBePlain ? "http,https" : "https");
    curl_easy_setopt(mHandle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(mHandle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(mHandle, CURLOPT_CONNECTTIMEOUT, long{timeouts.connect});
    // There is no limit on the whole duration: a transfer fails only after staying below
    // kSlowestSpeed for this many seconds.
    curl_easy_setopt(mHandle, CURLOPT_LOW_SPEED_TIME, long{timeouts.read});
    curl_easy_setopt(mHandle, CURLOPT_LOW_SPEED_LIMIT, kSlowestSpeed);
    curl_easy_setopt(mHandle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{mRequest.maxResponseSize});
}

void CurlTransfer::addHeadersAndBody() {
    for (const std::string& line : mRequest.headers) {
        // A line break would let one header write the rest of the request.
        if (line.find_first_of("\r\n") == std::string::npos) mHeaders = curl_slist_append(mHeaders, line.c_str());
    }
    curl_easy_setopt(mHandle, CURLOPT_HTTPHEADER, mHeaders);
    if (mRequest.method == HttpRequest::Method::Post) {
        curl_easy_setopt(mHandle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body.size()));
        // curl keeps this pointer and does not copy the body, one reason why the request must
        // outlive the transfer.
        curl_easy_setopt(mHandle, CURLOPT_POSTFIELDS, mRequest.body.data());
    }
}

std::size_t CurlTransfer::receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::int64_t limit = transfer.mRequest.maxResponseSize;
    // Covers replies that announce no length. With a limit of 65536, 60000 bytes held and 6000
    // more arriving, the 0 makes curl stop with CURLE_WRITE_ERROR, which end reports as too large.
    if (transfer.getReceived() + static_cast<std::int64_t>(size) > limit) return 0;
    // A body that grew by doubling would take up to three times its size on the way. Room for the whole budget costs
    // nothing until it is written to.
    if (transfer.mResponse.body.empty()) transfer.mResponse.body.reserve(static_cast<std::size_t>(limit));
    transfer.mResponse.body.append(data, size);
    return size;
}

void CurlTransfer::end(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        mResponse = tooLarge(mRequest);
    } else {
        mResponse.transportCode = code;
        if (code != CURLE_OK) mResponse.error = curl_easy_strerror(code);
    }
    // Set last, since the assignment of tooLarge replaces the whole response, partial body
    // included.
    mResponse.status = static_cast<int>(status);
    mEnded = true;
}
