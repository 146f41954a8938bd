// A train of clicks that the bench plays into its own sound server beside the game, to check when the recording says a
// sample was played. The server says of this stream, as it is written, how long it holds it before the output plays
// it, so each click's time comes from the server's playing side, while the recording's times come from its recording
// side. A click is +c on the left and -c on the right: the mono mix that the notes are matched against holds none of
// it, and the difference of the two channels holds it alone but for the song's own stereo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

class ClickTrain {
public:
    static constexpr int kRate = 44100;
    /// Two clicks a second.
    static constexpr int kPeriodFrames = kRate / 2;
    /// A sweep of 5.8 ms.
    static constexpr int kClickFrames = 256;

    /// The click as it is played on the left, from -1 to 1.
    static const std::vector<float>& shape();

    /// Starts playing into `sink` of `server`; throws when it cannot.
    ClickTrain(const std::string& server, const char* sink);
    ~ClickTrain();
    ClickTrain(const ClickTrain&) = delete;
    ClickTrain& operator=(const ClickTrain&) = delete;

    /// Stops, and gives when each click was played (its first sample), in seconds of the steady clock, as the
    /// server said when it was written.
    std::vector<double> stop();

private:
    static void write(pa_stream* stream, std::size_t bytes, void* self);

    pa_threaded_mainloop* mLoop = nullptr;
    pa_context* mContext = nullptr;
    pa_stream* mStream = nullptr;
    /// Frames written so far.
    std::int64_t mWritten = 0;
    std::vector<double> mPlayed;
};
