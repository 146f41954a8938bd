// A sound server of the bench's own: one output that plays in real time to nobody, and whose sound can be recorded.
// SDL is pointed at it, so the game plays into it as into a speaker.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "ClickTrain.h"
#include "Process.h"

/// What the output played: mono samples, and the real time at which each was played. The server says when: a monitor's
/// latency is its output's, negated (the monitor has a sample as soon as the output takes it, which is that long
/// before the output plays it), so the recording's latency places each read's samples when the output played them.
/// That places them a little late (1 to 2 ms), so the same run checks it against clicks played beside the game
/// (ClickTrain.h), whose times the server gives from its playing side, and corrects the recording's times by the
/// median difference.
struct Recording {
    static constexpr int kRate = 44100;
    /// The reads of the first moments come in a burst, and tell nothing of when their samples were played.
    static constexpr double kSettleSeconds = 1.5;

    struct Mark {
        /// Of samples read so far.
        std::size_t count;
        /// When the next sample was played, in seconds of the steady clock.
        double played;
        /// The output's latency as the server reported it last, in seconds: for the verbose report.
        double outputLatency;
    };

    std::vector<float> samples;
    /// The left channel less the right, halved: the clicks, and the song's own stereo.
    std::vector<float> difference;
    /// After each read.
    std::vector<Mark> marks;
    /// Added to the times that the reads give: when the clicks were played less when the reads place them.
    double correction = 0;
    /// How many clicks were played, and how many of them were found and taken for the correction; the middle half of
    /// their differences, earliest first.
    int clicksPlayed = 0;
    int clicksHeard = 0;
    std::pair<double, double> middleHalf;

    /// In seconds of the steady clock.
    double timeOf(double index) const;
    /// Near the sample that was played at `time`: the output's own pace may drift a little from the steady clock.
    double indexAt(double time) const;
    /// Sets the correction from the clicks that were played at `played` (steady seconds); throws when too few of them
    /// are found in the recording.
    void calibrate(const std::vector<double>& played);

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
    /// The holes and overruns of the recording's own stream, which would pass for dropouts of the game's.
    std::atomic<int> mLosses = 0;
    std::string mServer;
    pid_t mServerProcess = -1;
    std::thread mRecorder;
    std::unique_ptr<ClickTrain> mClicks;
    std::atomic<bool> mIsRecording = false;
    std::unique_ptr<Recording> mRecording;
};

/// The steady clock, in seconds.
double steadySeconds();
