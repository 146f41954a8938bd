// Which frames the window draws: its half of the rule of frames, beside what the director says has changed.
//  - In play, while a finger is down, for half a second after each input, and whenever the screen has changed beyond
//    its ambient decoration, every frame is drawn.
//  - Only where a frame is dear (a software rasteriser) is a screen whose sole motion is ambient drawn less often: at
//    most 10 times a second, and no more often than keeps its drawing within 0.4 of a core, measured on the frame
//    before. Elsewhere every frame is drawn, and one that shows what the last one showed costs nothing.
#pragma once

#include <chrono>

class FramePace {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// What the game says of the frame.
    struct Screen {
        bool inPlay = false;
        /// Beyond its ambient decoration, since it was last drawn.
        bool changed = false;
        bool touching = false;
    };

    explicit FramePace(bool dear) : mDear(dear) {}

    void noteInput(Time at) { mLastInput = at; }
    bool isDrawn(const Screen& screen, Time now) const;
    /// Whether a frame drawn now draws what slow decoration has changed, where the window draws only what changes.
    bool isDecorationDue(Time now) const { return !mDear || now >= mNextAmbientFrame; }
    /// After a frame that started then and took that many seconds of the processors to draw.
    void noteDrawn(Time start, double cost);

private:
    bool mDear;
    /// Long enough ago to leave the first frames alone.
    Time mLastInput = Time() - std::chrono::seconds(1);
    /// A frame whose only change is ambient decoration waits for this.
    Time mNextAmbientFrame;
};
