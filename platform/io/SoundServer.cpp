#include "io/SoundServer.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include "core/Log.h"

namespace SoundServer {
namespace {

using Steady = std::chrono::steady_clock;

constexpr pa_usec_t kAskEvery = 200'000;
/// About two seconds of reports.
constexpr std::size_t kReports = 9;
/// A new stream on an idle server waits about two seconds before the output takes more of it; no game could keep time
/// with that, so it is no answer.
constexpr double kLongestDepth = 0.5;

struct Asker {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    std::function<Handover()> lastHandover;
    std::string processId = std::to_string(getpid());
    // Of the question that is on its way; only the asking thread uses them.
    bool isAsking = false;
    Handover asked;
    Steady::time_point askedAt;

    std::mutex lock;
    std::deque<double> reports;
};

Asker*& asker() {
    static Asker* instance = nullptr;
    return instance;
}

void keep(Asker& self, double depth) {
    const std::scoped_lock guard(self.lock);
    self.reports.push_back(depth);
    if (self.reports.size() > kReports) self.reports.pop_front();
}

void onStream(pa_context*, const pa_sink_input_info* info, int isLast, void* data) {
    auto& self = *static_cast<Asker*>(data);
    if (isLast) {
        self.isAsking = false;
        return;
    }
    if (!info || info->corked || !info->proplist) return;
    const char* process = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (!process || self.processId != process) return;

    const Steady::time_point repliedAt = Steady::now();
    const Handover now = self.lastHandover();
    if (now.count != self.asked.count || now.count == 0) return;
    // The server looked at its queue somewhere between the question and the answer.
    const Steady::time_point lookedAt = self.askedAt + (repliedAt - self.askedAt) / 2;
    const double queued = static_cast<double>(info->buffer_usec + info->sink_usec) / 1e6;
    const double depth = queued + std::chrono::duration<double>(lookedAt - now.at).count();
    if (depth < kLongestDepth) keep(self, depth);
}

void ask(pa_mainloop_api* api, pa_time_event* timer, const struct timeval*, void* data) {
    auto& self = *static_cast<Asker*>(data);
    if (!self.isAsking && pa_context_get_state(self.context) == PA_CONTEXT_READY) {
        self.asked = self.lastHandover();
        self.askedAt = Steady::now();
        if (pa_operation* asking = pa_context_get_sink_input_info_list(self.context, onStream, &self)) {
            self.isAsking = true;
            pa_operation_unref(asking);
        }
    }
    struct timeval next;
    api->time_restart(timer, pa_timeval_add(pa_gettimeofday(&next), kAskEvery));
}

void onState(pa_context* context, void* data) {
    auto& self = *static_cast<Asker*>(data);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        // A server that has gone says nothing of the next.
        const std::scoped_lock guard(self.lock);
        self.reports.clear();
    }
    if (pa_context_get_state(context) != PA_CONTEXT_READY) return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(self.loop);
    struct timeval first;
    api->time_new(api, pa_gettimeofday(&first), ask, &self);
}

double medianOf(std::vector<double> reports) {
    const auto middle = reports.begin() + static_cast<long>(reports.size() / 2);
    std::nth_element(reports.begin(), middle, reports.end());
    return *middle;
}

}  // namespace

void start(std::function<Handover()> lastHandover) {
    if (asker()) return;
    auto self = std::make_unique<Asker>();
    self->lastHandover = std::move(lastHandover);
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
