// The HTTP client.
//  - Every request gets exactly one response, on a later frame and on the main thread.
//  - Only http and https, certificates verified, sizes bounded; a redirect never leaves https for http.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/Ref.h"

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    /// Comes back in the response.
    std::string tag;
    /// A longer response fails, read in full or not, so that no server can fill the memory. A request that may bring
    /// more says how much.
    std::int64_t maxResponseSize = 64 << 10;
    /// Hears of the response's bytes as they arrive; `expected` is 0 while the size is unknown.
    Callback<void(std::int64_t received, std::int64_t expected)> progress;
};

struct HttpResponse {
    /// The whole body arrived, under a status from 200 to 299.
    bool succeeded = false;
    /// 0 when the server gave none.
    int status = 0;
    /// The transport's own code for a transfer that broke down, else 0.
    int transportCode = 0;
    /// The body would have been longer than the request allows.
    bool isTooLarge = false;
    std::string body;
    std::string error;
    std::string tag;
};

namespace Http {

using Handler = Callback<void(const HttpResponse&)>;

void send(HttpRequest request, Handler handler);

/// A handler that calls a member function, and keeps a counted target alive until then.
template <class T>
Handler replyTo(T* target, void (T::*selector)(const HttpResponse&)) {
    std::conditional_t<std::is_base_of_v<Ref, T>, RefPtr<T>, T*> kept = target;
    return [kept, selector](const HttpResponse& response) { ((*kept).*selector)(response); };
}

/// In seconds: for making a connection, and for one that brings no data. They hold for downloads too.
void setTimeouts(int connect, int read);

// The rest is for the shell, and covers downloads too.

/// Moves the transfers on and calls their handlers; once a frame.
void poll();
/// Whether a transfer is still to be reported.
bool isBusy();
/// For a stepped clock: blocks until a transfer can move on, or for `seconds` of real time at most.
void waitForActivity(double seconds);
/// Drops all transfers without a report.
void cancelAll();

struct LocalReply {
    int status = 200;
    std::string body;
};
/// Gets what follows the base address, the query included.
using LocalServer = Callback<LocalReply(const std::string& path, const HttpRequest& request)>;
/// Answers every address that starts with `base` in process. An empty server takes that back.
void serveLocally(const std::string& base, LocalServer server);

}  // namespace Http
