#include "io/SoundServer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <unistd.h>

#include "core/Log.h"

namespace SoundServer {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kAskEvery(200);
/// How often a question whether the server answers looks whether the answer is still wanted.
constexpr std::chrono::milliseconds kLookEvery(20);
/// The mixer's thread waits no longer than this for an answer: the server's queue holds several times as much.
constexpr std::chrono::milliseconds kLongestWait(2);
/// About two seconds of reports.
constexpr std::size_t kReports = 9;
/// A new stream on an idle server waits about two seconds before the output takes more of it; no game could keep time
/// with that, so it is no answer.
constexpr double kLongestDepth = 0.5;

struct Asker {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    std::string processId = std::to_string(getpid());
    /// Only the mixer's thread uses it.
    Steady::time_point lastAsked;

    std::mutex lock;
    std::condition_variable answered;
    // Of the question on its way, under the lock. An answer that comes after the mixer's thread stopped waiting is
    // dropped: the driver may have written since.
    bool isAsking = false;
    bool isWaiting = false;
    Steady::time_point askedAt;
    /// The server's queue and output latency, and when it looked.
    std::optional<std::pair<double, Steady::time_point>> answer;
    std::deque<double> reports;
};

Asker*& asker() {
    static Asker* instance = nullptr;
    return instance;
}

void onStream(pa_context*, const pa_sink_input_info* info, int isLast, void* data) {
    auto& self = *static_cast<Asker*>(data);
    const std::scoped_lock guard(self.lock);
    if (isLast) {
        self.isAsking = false;
        self.answered.notify_all();
        return;
    }
    if (!info || info->corked || !info->proplist || !self.isWaiting) return;
    const char* process = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (!process || self.processId != process) return;
    // The server looked at its queue somewhere between the question and the answer.
    const Steady::time_point lookedAt = self.askedAt + (Steady::now() - self.askedAt) / 2;
    self.answer = {static_cast<double>(info->buffer_usec + info->sink_usec) / 1e6, lookedAt};
}

void keep(Asker& self, double depth) {
    self.reports.push_back(depth);
    if (self.reports.size() > kReports) self.reports.pop_front();
}

void onState(pa_context* context, void* data) {
    auto& self = *static_cast<Asker*>(data);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        // A server that has gone says nothing of the next.
        const std::scoped_lock guard(self.lock);
        self.reports.clear();
        self.isAsking = false;
        self.answered.notify_all();
    }
}

/// Sends the question; false when it could not be.
bool ask(Asker& self) {
    pa_threaded_mainloop_lock(self.loop);
    bool isAsked = false;
    if (pa_context_get_state(self.context) == PA_CONTEXT_READY) {
        {
            const std::scoped_lock guard(self.lock);
            self.isAsking = self.isWaiting = true;
            self.answer.reset();
            self.askedAt = Steady::now();
        }
        if (pa_operation* asking = pa_context_get_sink_input_info_list(self.context, onStream, &self)) {
            pa_operation_unref(asking);
            isAsked = true;
        }
    }
    pa_threaded_mainloop_unlock(self.loop);
    return isAsked;
}

double medianOf(std::vector<double> reports) {
    const auto middle = reports.begin() + static_cast<long>(reports.size() / 2);
    std::nth_element(reports.begin(), middle, reports.end());
    return *middle;
}

}  // namespace

bool answersWithin(std::chrono::milliseconds time, const std::function<bool()>& isWanted) {
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Tonvale");
    pa_context_state_t state = PA_CONTEXT_FAILED;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        // The loop waits for the server's words, but never past the deadline, and looks between its waits whether the
        // answer is still wanted.
        const Steady::time_point deadline = Steady::now() + time;
        while ((state = pa_context_get_state(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                std::min<Steady::duration>(deadline - Steady::now(), kLookEvery));
            if (left.count() <= 0 || !isWanted() || pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0) {
                break;
            }
        }
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return state == PA_CONTEXT_READY;
}

void start() {
    if (asker()) return;
    auto self = std::make_unique<Asker>();
    self->loop = pa_threaded_mainloop_new();
    if (!self->loop) return;
    self->context = pa_context_new(pa_threaded_mainloop_get_api(self->loop), "Tonvale latency");
    if (!self->context) {
        pa_threaded_mainloop_free(self->loop);
        return;
    }
    pa_context_set_state_callback(self->context, onState, self.get());
    if (pa_context_connect(self->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(self->loop) < 0) {
        Log::info("the sound server does not say how far behind it plays");
        pa_context_unref(self->context);
        pa_threaded_mainloop_free(self->loop);
        return;
    }
    asker() = self.release();
}

void stop() {
    Asker* self = std::exchange(asker(), nullptr);
    if (!self) return;
    pa_threaded_mainloop_stop(self->loop);
    pa_context_disconnect(self->context);
    pa_context_unref(self->context);
    pa_threaded_mainloop_free(self->loop);
    delete self;
}

void afterMixing(double seconds, Steady::time_point mixedAt) {
    Asker* self = asker();
    if (!self || mixedAt - self->lastAsked < kAskEvery) return;
    {
        // An unanswered question is not asked again.
        const std::scoped_lock guard(self->lock);
        if (self->isAsking) return;
    }
    self->lastAsked = mixedAt;
    if (!ask(*self)) return;
    std::unique_lock guard(self->lock);
    self->answered.wait_for(guard, kLongestWait, [self] { return !self->isAsking; });
    self->isWaiting = false;
    if (!self->answer) return;
    const auto [queued, lookedAt] = *self->answer;
    const double depth = seconds + queued + std::chrono::duration<double>(lookedAt - mixedAt).count();
    if (depth < kLongestDepth) keep(*self, depth);
}

std::optional<double> getDepthSeconds() {
    Asker* self = asker();
    if (!self) return {};
    std::vector<double> reports;
    {
        const std::scoped_lock guard(self->lock);
        reports.assign(self->reports.begin(), self->reports.end());
    }
    if (reports.empty()) return {};
    return medianOf(std::move(reports));
}

}  // namespace SoundServer

// SDL's thread that watches the sound server for new devices lets go of its request to hear of them without looking
// whether the request could be made, which it cannot once the server's connection has failed: a server that goes away
// or restarts while SDL lists its devices, which takes a slow server a second. The sound library then ends the process.
// The game's own definition comes before the library's, for SDL too, and lets go of no request that was never made.
extern "C" void pa_operation_unref(pa_operation* operation) {
    using Unref = void (*)(pa_operation*);
    static const auto next = reinterpret_cast<Unref>(dlsym(RTLD_NEXT, "pa_operation_unref"));
    if (operation && next) next(operation);
}
