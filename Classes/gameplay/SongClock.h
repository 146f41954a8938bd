// The time that a playing field's rows move by. Real time is what the frames are given; the song is what the player
// hears. The clock follows the song as it will be heard when the frame is on the screen: where it is heard now, plus
// the time that a frame takes from its update to the screen.
//  - Each frame moves the rows by its real time, steered at most 1 ms toward the song, so the rows never jump for
//    small errors;
//  - after a gap of more than 50 ms (a stall, a dropout, a return from the background) it is set there at once,
//    forward or back;
//  - after a start or a seek it stands still until the song is heard past that point;
//  - while no song is heard (no sound device, sound off, the song has ended) it runs on real time.
// A frame's time is spread over its steps (its updates, or one in a frame that holds none), so a long frame never
// carries the rows past the song first.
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

    /// Plans a frame of `steps` steps over `seconds` of real time, with the song heard at `heard` now and the frame
    /// shown `showing` seconds later.
    void beginFrame(int steps, double seconds, std::optional<double> heard, double showing = 0);
    /// The time that one of the frame's steps moves the rows by; a step past the plan runs on real time.
    double nextUpdate(double updateSeconds);

private:
    double mTime = 0;
    bool mIsWaiting = false;
    int mStepsLeft = 0;
    double mSecondsLeft = 0;
};
