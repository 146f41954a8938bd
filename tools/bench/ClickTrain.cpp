#include "ClickTrain.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <pulse/pulseaudio.h>

#include "NullSink.h"

namespace {

/// Of full scale: loud enough to stand out of a song's stereo, and low enough that the sum with the song seldom clips,
/// which would leave a trace of the click in the mono mix.
constexpr float kLoudness = 0.1f;
/// The server holds this much of the stream, far more than the game's: the output's latency stays what the game asks.
constexpr double kHeldSeconds = 0.2;
constexpr double kRequestSeconds = 0.02;
/// A click sweeps from this pitch to the next: so wide a sweep is alike to itself at one sample only, and so long a
/// one stands out of a song's own sound at that pitch.
constexpr double kLowest = 2000;
constexpr double kHighest = 12000;

void signal(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void signalStream(pa_stream*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

std::uint32_t bytesOf(double seconds) {
    return static_cast<std::uint32_t>(std::lround(seconds * ClickTrain::kRate)) * 4;
}

}  // namespace

const std::vector<float>& ClickTrain::shape() {
    static const std::vector<float> click = [] {
        std::vector<float> samples(kClickFrames);
        const double length = static_cast<double>(kClickFrames) / kRate;
        for (int i = 0; i < kClickFrames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kClickFrames - 1));
            const double cycles = kLowest * t + (kHighest - kLowest) * t * t / (2 * length);
            samples[i] = static_cast<float>(window * std::sin(2 * std::numbers::pi * cycles));
        }
        return samples;
    }();
    return click;
}

ClickTrain::ClickTrain(const std::string& server, const char* sink) : mLoop(pa_threaded_mainloop_new()) {
    if (!mLoop) throw std::runtime_error("the clicks have no loop");
    // The game knows its own stream by the process's id when it asks the server how deep it is, and the clicks are
    // played from the same process: they say they come from none.
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "tonvale-bench clicks");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_PROCESS_ID, "0");
    mContext = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(mLoop), nullptr, properties);
    pa_proplist_free(properties);
    pa_context_set_state_callback(mContext, signal, mLoop);
    pa_threaded_mainloop_lock(mLoop);
    bool isReady = pa_context_connect(mContext, server.c_str(), PA_CONTEXT_NOFLAGS, nullptr) == 0 &&
                   pa_threaded_mainloop_start(mLoop) == 0;
    for (pa_context_state_t state; isReady && (state = pa_context_get_state(mContext)) != PA_CONTEXT_READY;) {
        isReady = PA_CONTEXT_IS_GOOD(state);
        if (isReady) pa_threaded_mainloop_wait(mLoop);
    }
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 2};
    if (isReady) mStream = pa_stream_new(mContext, "clicks", &spec, nullptr);
    if (mStream) {
        pa_stream_set_state_callback(mStream, signalStream, mLoop);
        pa_stream_set_write_callback(mStream, write, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = bytesOf(kHeldSeconds);
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = bytesOf(kRequestSeconds);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        isReady = pa_stream_connect_playback(mStream, sink, &buffer, flags, nullptr, nullptr) == 0;
        while (isReady && pa_stream_get_state(mStream) == PA_STREAM_CREATING) pa_threaded_mainloop_wait(mLoop);
        isReady = isReady && pa_stream_get_state(mStream) == PA_STREAM_READY;
    }
    pa_threaded_mainloop_unlock(mLoop);
    if (!mStream || !isReady) {
        stop();
        throw std::runtime_error("the clicks cannot be played");
    }
}

ClickTrain::~ClickTrain() {
    stop();
}

void ClickTrain::write(pa_stream* stream, std::size_t bytes, void* self) {
    // On the loop's thread, which holds the loop's lock.
    auto& clicks = *static_cast<ClickTrain*>(self);
    const std::int64_t count = static_cast<std::int64_t>(bytes / 4);
    std::vector<std::int16_t> frames(2 * count);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t phase = (clicks.mWritten + i) % kPeriodFrames;
        const float value = phase < kClickFrames ? kLoudness * shape()[phase] : 0;
        frames[2 * i] = static_cast<std::int16_t>(std::lround(value * 32767));
        frames[2 * i + 1] = static_cast<std::int16_t>(-frames[2 * i]);
    }
    if (pa_stream_write(stream, frames.data(), frames.size() * 2, nullptr, 0, PA_SEEK_RELATIVE) != 0) return;
    const std::int64_t from = clicks.mWritten;
    clicks.mWritten += count;
    // How long until the frame after the last written is played.
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &latency, &negative) != 0 || negative) return;
    const double endPlayed = steadySeconds() + static_cast<double>(latency) / 1e6;
    for (std::int64_t click = (from + kPeriodFrames - 1) / kPeriodFrames * kPeriodFrames; click < clicks.mWritten;
         click += kPeriodFrames) {
        clicks.mPlayed.push_back(endPlayed - static_cast<double>(clicks.mWritten - click) / kRate);
    }
}

std::vector<double> ClickTrain::stop() {
    if (!mLoop) return mPlayed;
    pa_threaded_mainloop_lock(mLoop);
    if (mStream) pa_stream_disconnect(mStream), pa_stream_unref(mStream);
    if (mContext) pa_context_disconnect(mContext), pa_context_unref(mContext);
    mStream = nullptr;
    mContext = nullptr;
    pa_threaded_mainloop_unlock(mLoop);
    pa_threaded_mainloop_stop(mLoop);
    pa_threaded_mainloop_free(std::exchange(mLoop, nullptr));
    return mPlayed;
}
