// A sound server of the bench's own: one output that plays in real time to nobody, and whose sound can be recorded.
// SDL is pointed at it, so the game plays into it as into a speaker.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "Process.h"

/// What the output played: mono samples, and the real time at which each was played.
struct Recording {
    static constexpr int kRate = 44100;
    /// The reads of the first moments come in a burst, and tell nothing of when their samples were played.
    static constexpr double kSettleSeconds = 1.5;

    std::vector<float> samples;
    /// The number of samples read, and the time at which the last of them was played, after each read.
    std::vector<std::pair<std::size_t, double>> marks;

    /// In seconds of the steady clock.
    double timeOf(double index) const;
    /// Near the sample that was played at `time`: the output's own pace may drift a little from the steady clock.
    double indexAt(double time) const;

private:
    /// When the sample at index 0 was played, by the reads whose ends lie within `reach` seconds of `seconds`.
    double startNear(double seconds, double reach) const;
};

class NullSink {
public:
    /// Starts the server and waits for it; throws when it does not come up.
    NullSink();
    ~NullSink();
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

    void startRecording();
    Recording stopRecording();

private:
    void record();

    TemporaryFolder mFolder;
    std::string mServer;
    pid_t mServerProcess = -1;
    std::thread mRecorder;
    std::atomic<bool> mIsRecording = false;
    std::unique_ptr<Recording> mRecording;
};

/// The steady clock, in seconds.
double steadySeconds();
