#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

/// A real HTTP server on a free port of this machine, for as long as the object lives. Handlers run on its threads.
class LoopbackServer {
public:
    /// Nobody trusts the certificate of the secure kind.
    enum class Kind { Plain, SelfSigned };

    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes, Kind kind = Kind::Plain);
    ~LoopbackServer();

    /// Without a path, the base address, which ends with a slash.
    std::string url(const std::string& path = "") const { return mBase + path; }

    /// Until no answer is being written, for 60 s at most. A process forked meanwhile could inherit a lock that a
    /// thread of the server holds, such as the sanitizer's allocator's, and hang on it.
    void awaitQuiet() const;

private:
    std::atomic<int> mAnswering = 0;
    std::unique_ptr<httplib::Server> mServer;
    std::string mBase;
    std::thread mThread;
};

/// Polls the client until every transfer has been reported.
void finishTransfers();
