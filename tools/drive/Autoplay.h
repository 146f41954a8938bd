// Plays the field that is on the screen as a good player would: one finger, real touch events, a hand of limited speed.
// It aims at the next tile, and takes coins and hearts and dodges meteors when there is time.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

class BlocksLayer;
class Driver;

class Autoplayer {
public:
    /// Longer than any song; an endless lap goes on until then.
    static constexpr double kLongestRun = 300;

    /// Throws Driver::Failure when no field is on the screen.
    Autoplayer();
    /// Lifts the finger.
    ~Autoplayer();

    /// The input of one frame. The first starts or resumes the run.
    void act();
    /// The last life is lost, the song or the stage is through, or the field has gone.
    bool isOver() const;
    /// Lifts the finger, as a player does whose touch the device has cancelled; the next act() touches again.
    void release() { lift(); }

private:
    void press();
    void lift();

    WeakPtr<BlocksLayer> mField;
    Vec2 mFinger;
    bool mIsDown = false;
};

/// Plays until the run is over or the time is up, and tells whether it is over. Fails when the field does not start.
bool autoplay(Driver& driver, double seconds = Autoplayer::kLongestRun);
