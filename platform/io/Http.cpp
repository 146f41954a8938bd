/*
 * Keeps a list of exchanges, each answered either by a local server in process or by a
 * CurlTransfer. send only queues; poll moves the transfers on, reports progress and hands finished
 * responses to their handlers. The list, the local servers and the timeouts are shared through
 * client() without a lock, so the calls belong on one thread.
 */
#include "io/Http.h"

#include "core/Log.h"
#include "io/CurlTransfer.h"

namespace Http {
namespace {

struct Exchange {
    // The transfer keeps a reference to this request. Members are destroyed in reverse order, so
    // the request, declared first, outlives it.
    HttpRequest request;
    Handler handler;
    /// One of the two answers.
    LocalServer server;
    std::unique_ptr<CurlTransfer> transfer;
    std::string localPath;
    std::int64_t reportedBytes = 0;
    bool cancelled = false;
};

struct Client {
    std::vector<std::shared_ptr<Exchange>> exchanges;
    std::map<std::string, LocalServer> localServers;
    CurlTransfer::Timeouts timeouts;
};

Client& client() {
    static auto* instance = new Client;
    return *instance;
}

bool isOnWire(const std::shared_ptr<Exchange>& exchange) {
    return exchange->transfer && !exchange->transfer->hasEnded();
}

void reportProgress(Exchange& exchange, std::int64_t received, std::int64_t expected) {
    // Calls only when the count has changed since the last report, so a stalled transfer is
    // silent.
    if (std::exchange(exchange.reportedBytes, received) != received) exchange.request.progress(received, expected);
}

/// The response, once there is one.
std::optional<HttpResponse> advance(Exchange& exchange) {
    if (exchange.server) {
        // A local server answers in full at the first poll after send.
        LocalReply reply = exchange.server(exchange.localPath, exchange.request);
        const auto size = static_cast<std::int64_t>(reply.body.size());
        if (size > exchange.request.maxResponseSize) return CurlTransfer::tooLarge(exchange.request);
        reportProgress(exchange, size, size);
        return HttpResponse{.status = reply.status, .body = std::move(reply.body)};
    }
    reportProgress(exchange, exchange.transfer->getReceived(), exchange.transfer->getExpected());
    if (!exchange.transfer->hasEnded()) return std::nullopt;
    return exchange.transfer->takeResponse();
}

void deliver(const Exchange& exchange, HttpResponse response) {
    response.tag = exchange.request.tag;
    // A status of 200 is not enough when the connection broke later: the transport code must be 0
    // too.
    response.succeeded = response.transportCode == 0 && response.status / 100 == 2;
    if (!response.succeeded) {
        if (response.error.empty()) response.error = fmt::format("HTTP status {}", response.status);
        Log::info("Http request failed: {}", response.error);
    }
    exchange.handler(response);
}

}  // namespace

void send(HttpRequest request, Handler handler) {
    auto exchange = std::make_shared<Exchange>(Exchange{std::move(request), std::move(handler)});
    const std::string& url = exchange->request.url;
    for (const auto& [base, server] : client().localServers) {
        if (!url.starts_with(base)) continue;
        exchange->server = server;
        exchange->localPath = url.substr(base.size());
    }
    if (!exchange->server) exchange->transfer = std::make_unique<CurlTransfer>(exchange->request, client().timeouts);
    client().exchanges.push_back(std::move(exchange));
}

void setTimeouts(int connect, int read) {
    client().timeouts = {connect, read};
}

void poll() {
    // A copy: what the handlers send waits for the next frame.
    const auto exchanges = client().exchanges;
    if (std::ranges::any_of(exchanges, isOnWire)) CurlTransfer::performAll();
    for (const auto& exchange : exchanges) {
        // A handler called earlier in this loop may have cancelled the rest, which the copy still
        // holds.
        if (exchange->cancelled) continue;
        if (auto response = advance(*exchange)) {
            // Taken off the list before its handler runs, so isBusy no longer counts it there.
            std::erase(client().exchanges, exchange);
            deliver(*exchange, std::move(*response));
        }
    }
}

bool isBusy() {
    return !client().exchanges.empty();
}

void waitForActivity(double seconds) {
    // A local exchange or an ended transfer can be answered at once, so a single one of them
    // prevents the wait.
    if (isBusy() && std::ranges::all_of(client().exchanges, isOnWire)) CurlTransfer::waitForAny(seconds);
}

void cancelAll() {
    for (const auto& exchange : std::exchange(client().exchanges, {})) exchange->cancelled = true;
}

void serveLocally(const std::string& base, LocalServer server) {
    if (server) {
        client().localServers[base] = std::move(server);
    } else {
        client().localServers.erase(base);
    }
}

}  // namespace Http
