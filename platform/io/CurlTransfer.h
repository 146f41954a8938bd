#pragma once

#include <curl/curl.h>

#include "io/Http.h"

/// One request on the wire, from its construction until it has ended or is destroyed. For Http.cpp only.
class CurlTransfer {
public:
    struct Timeouts {
        int connect = 30;
        int read = 60;
    };

    /// Moves all transfers on as far as they go without waiting.
    static void performAll();
    static void waitForAny(double seconds);
    /// What a response longer than `request` allows ends in.
    static HttpResponse tooLarge(const HttpRequest& request);

    /// `request` must outlive the transfer.
    CurlTransfer(const HttpRequest& request, Timeouts timeouts);
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer();

    bool hasEnded() const { return mEnded; }
    std::int64_t getReceived() const { return static_cast<std::int64_t>(mResponse.body.size()); }
    std::int64_t getExpected() const;
    /// Once it has ended: the status, the body and the transport's error.
    HttpResponse takeResponse() { return std::move(mResponse); }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self);
    void limit(Timeouts timeouts);
    void addHeadersAndBody();
    void end(CURLcode code);

    const HttpRequest& mRequest;
    CURL* mHandle = nullptr;
    curl_slist* mHeaders = nullptr;
    HttpResponse mResponse;
    bool mEnded = false;
};
