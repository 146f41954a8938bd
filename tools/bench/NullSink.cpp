/*
 * Starts a private PulseAudio server with one null sink, points SDL at it through the environment,
 * and records the sink's monitor on a thread of its own. Each read appends samples and then, where
 * the latency is known, a mark that ties the sample count to the steady clock. Stopping joins that
 * thread before it touches the recording, then matches the click train against the left-right
 * difference to correct the marks' times. The server must outlive both the recorder and the
 * clicks, which the destructor's order ensures.
 */
#include "NullSink.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <pulse/pulseaudio.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Matching.h"

namespace {

// The server's module, the click train, PULSE_SINK and the monitor's name must all agree on this.
constexpr char kSink[] = "bench";
/// Reads of 10 ms: the recording's times are as fine as that, and then smoothed.
constexpr std::size_t kReadFrames = Recording::kRate / 100;
/// How far from where the reads place a click it is looked for, in seconds, and how alike it must be found.
constexpr double kClickReach = 0.025;
constexpr double kLeastClickLikeness = 0.5;
/// A song's worth of clicks is some hundreds, a short recording's some tens.
constexpr std::size_t kLeastClicks = 10;

}  // namespace

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Recording::startNear(double seconds, double reach) const {
    // Each read's time is off by the scheduler's whim; the output's own pace is steady. So the time of a sample is
    // its index at that pace from the median start that the reads around it give.
    std::vector<double> starts;
    for (const Mark& mark : marks) {
        // Each mark votes for the time of sample 0: 88200 samples read are 2 s, so a next sample
        // played at 102.01 puts the start at 100.01.
        const double end = static_cast<double>(mark.count) / kRate;
        if (end >= kSettleSeconds && std::abs(end - seconds) <= reach) starts.push_back(mark.played - end);
    }
    if (starts.empty()) throw std::runtime_error("that sample was not recorded");
    // Only the middle element is needed, so a full sort is spared; an even count gives the upper
    // of the two middle ones.
    std::ranges::nth_element(starts, starts.begin() + starts.size() / 2);
    return starts[starts.size() / 2];
}

double Recording::timeOf(double index) const {
    // A reach of one second lets the time follow a slow drift between the two clocks. An index
    // below 22050 (0.5 s) has no settled read that near, and throws.
    const double seconds = index / kRate;
    return startNear(seconds, 1) + seconds + correction;
}

double Recording::indexAt(double time) const {
    // The index is not known yet, so no nearby reads can be chosen: the huge reach takes the
    // median of all settled ones. The result is a fraction and may lie outside the recording, so
    // callers check it.
    return (time - correction - startNear(0, 1e9)) * kRate;
}

void Recording::calibrate(const std::vector<double>& played) {
    // Both conversions below add the correction, so it must be zero while the raw differences are
    // measured.
    correction = 0;
    const long reach = std::lround(kClickReach * kRate);
    std::vector<double> differences;
    for (const double at : played) {
        // Needs at least one mark. Clicks from the unsettled first moments are left out.
        if (at - marks.front().played < kSettleSeconds) continue;
        const long guess = std::lround(indexAt(at));
        // The times are taken to ascend: once a click's search window passes the end of the
        // samples, later ones would too.
        if (guess + reach + ClickTrain::kClickFrames >= static_cast<long>(difference.size())) break;
        const auto [place, like] = bestPlace(ClickTrain::shape(), difference, guess - reach, guess + reach);
        // Played less placed: a click played at 10.0000 that the reads put at 10.0015 gives
        // -0.0015, which timeOf later adds. A weak likeness is dropped, as it may be the song's
        // own stereo.
        if (place >= 0 && like >= kLeastClickLikeness) differences.push_back(at - timeOf(place));
    }
    if (differences.size() < kLeastClicks) throw std::runtime_error("the clicks were not found in the recording");
    std::ranges::sort(differences);
    correction = differences[differences.size() / 2];
    clicksHeard = static_cast<int>(differences.size());
    clicksPlayed = static_cast<int>(played.size());
    // Relies on the sort above: of 40 differences, those at 10 and 30 bound the middle half.
    middleHalf = {differences[differences.size() / 4], differences[differences.size() * 3 / 4]};
    if (std::getenv("TONVALE_BENCH_VERBOSE")) {
        fmt::print(stderr, "the clicks' differences: {:.2f} to {:.2f} ms\n", 1000 * differences.front(),
                   1000 * differences.back());
    }
}

NullSink::NullSink() : mServer("unix:" + mFolder.path() + "native") {
    const std::string folder = mFolder.path();
    // The death signal set in the child follows the thread that forks, not the whole process, so
    // construct this on a thread that lives as long as the server is needed.
    mServerProcess = fork();
    if (mServerProcess < 0) throw std::runtime_error("cannot start the sound server");
    if (mServerProcess == 0) {
        // A bench that is killed takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Set in the child alone: the server keeps its state and runtime files in the temporary
        // folder, apart from the user's own.
        setenv("HOME", folder.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", folder.c_str(), 1);
        setenv("PULSE_STATE_PATH", folder.c_str(), 1);
        const std::string sink = std::string("module-null-sink sink_name=") + kSink + " rate=44100 channels=2";
        const std::string socket = "module-native-protocol-unix auth-anonymous=1 socket=" + folder + "native";
        const std::string log = folder + "server.log";
        // _exit leaves without running the exit handlers or flushing the buffers that the child
        // inherited from the bench.
        if (!freopen(log.c_str(), "w", stderr)) _exit(126);
        std::vector<std::string> words{
            "pulseaudio",      "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--disallow-exit", "-F", "/dev/null",      "--load=" + sink,      "--load=" + socket};
        // Left unset, the server takes real-time priority where it may, as a desktop's does; 0 keeps it from it.
        if (const char* realtime = std::getenv("TONVALE_BENCH_SERVER_REALTIME"); realtime && *realtime) {
            // Only the first character counts: "0" gives no, "1" gives yes.
            const std::string given = *realtime == '0' ? "no" : "yes";
            words.insert(words.begin() + 1, {"--realtime=" + given, "--high-priority=" + given});
        }
        std::vector<char*> arguments;
        // These pointers reach into the strings of `words`, which must not change from here on.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp("pulseaudio", arguments.data());
        // Reached only when the program could not be executed.
        _exit(127);
    }
    // The socket's appearance is the sign that the server listens; 100 waits of 50 ms allow it
    // about 5 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(folder + "native"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!std::filesystem::exists(folder + "native")) {
        throw std::runtime_error("the sound server did not start (is pulseaudio installed?)");
    }
    // These change the bench's own environment, so they must be in place before SDL opens its
    // audio device.
    setenv("PULSE_SERVER", mServer.c_str(), 1);
    setenv("PULSE_SINK", kSink, 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
}

NullSink::~NullSink() {
    if (mRecorder.joinable()) {
        // A run that failed on its way: what was recorded is not wanted, and a destructor must not throw.
        mIsRecording = false;
        mRecorder.join();
    }
    // The clicks play into the server, so they end before it is told to stop.
    mClicks.reset();
    if (mServerProcess > 0) {
        kill(mServerProcess, SIGTERM);
        // Reaps the child, and holds back the removal of its folder until it has gone.
        waitpid(mServerProcess, nullptr, 0);
    }
}

void NullSink::startRecording() {
    mRecording = std::make_unique<Recording>();
    mClicks = std::make_unique<ClickTrain>(mServer, kSink);
    // Set before the thread starts, or its loop could end at once; the recording it fills must
    // exist by then too.
    mIsRecording = true;
    mRecorder = std::thread([this] { record(); });
}

Recording NullSink::stopRecording() {
    // The loop looks at the flag between reads, and after the join the recording belongs to this
    // thread alone.
    mIsRecording = false;
    if (mRecorder.joinable()) mRecorder.join();
    // A recorder that could not connect returns quietly, and its failure surfaces here.
    if (!mRecording || mRecording->marks.empty()) throw std::runtime_error("the sound server recorded nothing");
    if (mLosses > 0) throw std::runtime_error("the recording itself lost sound");
    mRecording->calibrate(std::exchange(mClicks, nullptr)->stop());
    // Negating turns the order round, so the middle half's second value is printed first.
    fmt::print(stderr,
               "the clicks found the recording's times {:.2f} ms late, and corrected them ({} of {} clicks, the middle "
               "half {:.2f} to {:.2f} ms late)\n",
               -1000 * mRecording->correction, mRecording->clicksHeard, mRecording->clicksPlayed,
               -1000 * mRecording->middleHalf.second, -1000 * mRecording->middleHalf.first);
    return std::move(*std::exchange(mRecording, nullptr));
}

namespace {

/// The recorder's connection to the server, run by a thread of its own that calls back under its lock.
class Monitor {
public:
    explicit Monitor(const std::string& server) : mLoop(pa_threaded_mainloop_new()) {
        if (!mLoop) return;
        mContext = pa_context_new(pa_threaded_mainloop_get_api(mLoop), "tonvale-bench");
        pa_context_set_state_callback(mContext, signal, mLoop);
        // Held from here to the destructor. Waiting releases it for a while, and that is when the
        // loop's thread can run the callbacks.
        pa_threaded_mainloop_lock(mLoop);
        if (pa_context_connect(mContext, server.c_str(), PA_CONTEXT_NOFLAGS, nullptr) == 0 &&
            pa_threaded_mainloop_start(mLoop) == 0) {
            mIsRunning = true;
            for (pa_context_state_t state;
                 (state = pa_context_get_state(mContext)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state);) {
                pa_threaded_mainloop_wait(mLoop);
            }
        }
    }

    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    ~Monitor() {
        if (!mLoop) return;
        // The stream goes before its context, and the lock is given up before the loop is stopped:
        // stopping waits for the loop's thread, which may need that lock.
        if (mStream) pa_stream_disconnect(mStream), pa_stream_unref(mStream);
        if (mContext) pa_context_disconnect(mContext), pa_context_unref(mContext);
        pa_threaded_mainloop_unlock(mLoop);
        if (mIsRunning) pa_threaded_mainloop_stop(mLoop);
        pa_threaded_mainloop_free(mLoop);
    }

    /// The monitor of `sink`, read in pieces of `fragmentBytes`; false when it cannot be.
    bool connect(const char* sink, std::atomic<int>& losses, std::size_t fragmentBytes) {
        if (!mLoop || !mIsRunning || pa_context_get_state(mContext) != PA_CONTEXT_READY) return false;
        // Two channels of 16 bits make 4 bytes a frame, the factor used wherever bytes and frames
        // meet.
        const pa_sample_spec spec{PA_SAMPLE_S16LE, Recording::kRate, 2};
        mStream = pa_stream_new(mContext, "recording", &spec, nullptr);
        if (!mStream) return false;
        pa_stream_set_state_callback(mStream, signalStream, mLoop);
        pa_stream_set_read_callback(mStream, signalRead, mLoop);
        pa_stream_set_overflow_callback(mStream, countLoss, &losses);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(fragmentBytes);
        // The timing flags keep the latency up to date between the server's reports, and the last
        // one asks the server to fit its latency to the fragment size.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                                          PA_STREAM_ADJUST_LATENCY);
        const std::string monitor = std::string(sink) + ".monitor";
        if (pa_stream_connect_record(mStream, monitor.c_str(), &buffer, flags) != 0) return false;
        while (pa_stream_get_state(mStream) == PA_STREAM_CREATING) pa_threaded_mainloop_wait(mLoop);
        mSink = sink;
        return pa_stream_get_state(mStream) == PA_STREAM_READY;
    }

    /// Waits for what has been recorded and hands it over; false when the stream has failed.
    bool read(const std::function<void(const std::int16_t* frames, std::size_t count, bool isHole)>& take) {
        const void* data = nullptr;
        std::size_t bytes = 0;
        while (true) {
            // Peek has three outcomes: no bytes means wait, bytes without data mean a hole, and
            // otherwise there is sound to take.
            if (pa_stream_get_state(mStream) != PA_STREAM_READY || pa_stream_peek(mStream, &data, &bytes) < 0) {
                return false;
            }
            if (bytes > 0) break;
            pa_threaded_mainloop_wait(mLoop);
        }
        // The data is valid only until the drop, so it is consumed first; a hole must be dropped
        // as well.
        take(static_cast<const std::int16_t*>(data), bytes / 4, data == nullptr);
        pa_stream_drop(mStream);
        askOutputLatency();
        return true;
    }

    /// How long ago the next sample to be read was played, in seconds; below 0 while it is still to be played.
    std::optional<double> recordingLatency() const {
        pa_usec_t latency = 0;
        int negative = 0;
        // Fails while no timing has arrived yet; the caller then adds no mark for that read.
        if (pa_stream_get_latency(mStream, &latency, &negative) != 0) return {};
        return (negative ? -1.0 : 1.0) * static_cast<double>(latency) / 1e6;
    }

    double outputLatency() const { return mOutputLatency; }

private:
    static void signal(pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void signalStream(pa_stream*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void signalRead(pa_stream*, std::size_t, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void countLoss(pa_stream*, void* losses) { ++*static_cast<std::atomic<int>*>(losses); }

    /// One question at a time; the answer comes on the loop's thread.
    void askOutputLatency() {
        if (mIsAsking) return;
        mIsAsking = true;
        pa_operation* asking = pa_context_get_sink_info_by_name(
            mContext, mSink.c_str(),
            [](pa_context*, const pa_sink_info* info, int, void* self) {
                auto* monitor = static_cast<Monitor*>(self);
                // The callback also comes with a null info at the list's end, and then the last
                // latency stays.
                if (info) monitor->mOutputLatency = static_cast<double>(info->latency) / 1e6;
                monitor->mIsAsking = false;
            },
            this);
        if (asking) {
            // Gives up the handle only; the question goes on and its answer still arrives.
            pa_operation_unref(asking);
        } else {
            mIsAsking = false;
        }
    }

    pa_threaded_mainloop* mLoop = nullptr;
    pa_context* mContext = nullptr;
    pa_stream* mStream = nullptr;
    std::string mSink;
    bool mIsRunning = false;
    bool mIsAsking = false;
    double mOutputLatency = 0;
};

}  // namespace

void NullSink::record() {
    Monitor monitor(mServer);
    if (!mRecording || !monitor.connect(kSink, mLosses, kReadFrames * 4)) return;
    Recording& recording = *mRecording;
    const auto take = [&](const std::int16_t* frames, std::size_t count, bool isHole) {
        if (isHole) ++mLosses;
        for (std::size_t i = 0; i < count; ++i) {
            // The sum over 65536 is the channels' mean scaled to 1: 16384 in both gives 0.5 here
            // and 0 in the difference. A hole becomes as many zeros, so that indices keep pace
            // with time.
            recording.samples.push_back(isHole ? 0 : (frames[2 * i] + frames[2 * i + 1]) / 65536.0f);
            recording.difference.push_back(isHole ? 0 : (frames[2 * i] - frames[2 * i + 1]) / 65536.0f);
        }
    };
    while (mIsRecording && monitor.read(take)) {
        const double now = steadySeconds();
        if (const std::optional<double> latency = monitor.recordingLatency()) {
            // The count already includes this read, so the mark speaks of the next sample: at
            // 50.000 with a latency of -0.020, it is played at 50.020.
            recording.marks.push_back({recording.samples.size(), now - *latency, monitor.outputLatency()});
        }
    }
}
