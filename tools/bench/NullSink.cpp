#include "NullSink.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kSink[] = "bench";
/// Reads of 10 ms: the recording's times are as fine as that, and then smoothed.
constexpr std::size_t kReadFrames = Recording::kRate / 100;

}  // namespace

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Recording::startNear(double seconds, double reach) const {
    // Each read's time is off by the scheduler's whim; the output's own pace is steady. So the time of a sample is
    // its index at that pace from the median start that the reads around it give.
    std::vector<double> starts;
    for (const auto& [count, time] : marks) {
        const double end = static_cast<double>(count) / kRate;
        if (end >= kSettleSeconds && std::abs(end - seconds) <= reach) starts.push_back(time - (end - 1.0 / kRate));
    }
    if (starts.empty()) throw std::runtime_error("that sample was not recorded");
    std::ranges::nth_element(starts, starts.begin() + starts.size() / 2);
    return starts[starts.size() / 2];
}

double Recording::timeOf(double index) const {
    const double seconds = index / kRate;
    return startNear(seconds, 1) + seconds;
}

double Recording::indexAt(double time) const {
    return (time - startNear(0, 1e9)) * kRate;
}

NullSink::NullSink() : mServer("unix:" + mFolder.path() + "native") {
    const std::string folder = mFolder.path();
    mServerProcess = fork();
    if (mServerProcess < 0) throw std::runtime_error("cannot start the sound server");
    if (mServerProcess == 0) {
        // A bench that is killed takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("HOME", folder.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", folder.c_str(), 1);
        setenv("PULSE_STATE_PATH", folder.c_str(), 1);
        const std::string sink = std::string("module-null-sink sink_name=") + kSink + " rate=44100 channels=2";
        const std::string socket = "module-native-protocol-unix auth-anonymous=1 socket=" + folder + "native";
        const std::string log = folder + "server.log";
        if (!freopen(log.c_str(), "w", stderr)) _exit(126);
        execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
               "--disallow-exit", "-F", "/dev/null", ("--load=" + sink).c_str(), ("--load=" + socket).c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(folder + "native"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!std::filesystem::exists(folder + "native")) {
        throw std::runtime_error("the sound server did not start (is pulseaudio installed?)");
    }
    setenv("PULSE_SERVER", mServer.c_str(), 1);
    setenv("PULSE_SINK", kSink, 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
}

NullSink::~NullSink() {
    if (mRecorder.joinable()) stopRecording();
    if (mServerProcess > 0) {
        kill(mServerProcess, SIGTERM);
        waitpid(mServerProcess, nullptr, 0);
    }
}

void NullSink::startRecording() {
    mRecording = std::make_unique<Recording>();
    mIsRecording = true;
    mRecorder = std::thread([this] { record(); });
}

Recording NullSink::stopRecording() {
    mIsRecording = false;
    if (mRecorder.joinable()) mRecorder.join();
    if (!mRecording || mRecording->marks.empty()) throw std::runtime_error("the sound server recorded nothing");
    return std::move(*std::exchange(mRecording, nullptr));
}

void NullSink::record() {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Recording::kRate, 2};
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.fragsize = kReadFrames * 4;
    int error = 0;
    const std::string monitor = std::string(kSink) + ".monitor";
    pa_simple* stream = pa_simple_new(mServer.c_str(), "tonvale-bench", PA_STREAM_RECORD, monitor.c_str(), "recording",
                                      &spec, nullptr, &buffer, &error);
    if (!stream) return;
    std::vector<std::int16_t> frames(kReadFrames * 2);
    Recording& recording = *mRecording;
    while (mIsRecording && pa_simple_read(stream, frames.data(), frames.size() * 2, &error) == 0) {
        const double now = steadySeconds();
        const pa_usec_t latency = pa_simple_get_latency(stream, &error);
        for (std::size_t i = 0; i < kReadFrames; ++i) {
            recording.samples.push_back((frames[2 * i] + frames[2 * i + 1]) / 65536.0f);
        }
        recording.marks.emplace_back(recording.samples.size(), now - latency / 1e6);
    }
    pa_simple_free(stream);
}
