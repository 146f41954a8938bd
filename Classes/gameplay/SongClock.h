// The time that a playing field's rows move by. Real time is what the frames are given; the song is what the player
// hears. The clock follows the heard song:
//  - it is steered at most 1 ms a frame toward where the song is heard, so the rows never jump for small errors;
//  - after a gap of more than 50 ms (a stall, a dropout, a return from the background) it is set there at once,
//    forward or back;
//  - after a start or a seek it stands still until the song is heard past that point;
//  - while no song is heard (no sound device, sound off, the song has ended) it runs on real time.
// A frame's correction is spread over its updates, so a long frame never carries the rows past the song first.
#pragma once

#include <optional>

class SongClock {
public:
    static constexpr double kSlewSeconds = 0.001;
    static constexpr double kGapSeconds = 0.05;

    /// The rows stand at `seconds` of the song and wait for it to be heard there.
    void restart(double seconds);
    /// Seconds of the song that the rows have covered.
    double now() const { return mTime; }

    /// Plans a frame of `updates` updates of `updateSeconds` each, with the song heard at `heard`.
    void beginFrame(int updates, double updateSeconds, std::optional<double> heard);
    /// The time that one of the frame's updates moves the rows by; an update past the plan runs on real time.
    double nextUpdate(double updateSeconds);

private:
    double mTime = 0;
    bool mIsWaiting = false;
    int mUpdatesLeft = 0;
    double mSecondsLeft = 0;
};
