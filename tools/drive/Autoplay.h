// Plays the field that is on the screen as a good player would: one finger, real touch events, a hand of limited speed.
// It aims at the next tile, and takes coins and hearts and dodges meteors when there is time.
#pragma once

#include <cstdint>
#include <map>
#include <random>

#include "core/Geometry.h"
#include "core/Ref.h"

class BlocksLayer;
class Driver;

/// How a person plays. The default is the good player: no reaction time, a quick hand and a perfect aim.
struct Hand {
    /// From a tile's first showing on the screen to the first move toward it, in seconds.
    double reaction = 0;
    /// Of the sight, in pixels a second.
    float speed = 4200;
    /// Where the hand means to put the sight, around the tile's middle: the standard deviation, in pixels.
    float aimError = 0;
    /// Of the aim's own random engine, which leaves the game's alone.
    std::uint32_t seed = 1;
};

class Autoplayer {
public:
    /// Longer than any song; an endless lap goes on until then.
    static constexpr double kLongestRun = 300;

    /// Throws Driver::Failure when no field is on the screen.
    explicit Autoplayer(Hand hand = {});
    /// Lifts the finger.
    ~Autoplayer();

    /// The input of one frame. The first starts or resumes the run.
    void act();
    /// The last life is lost, the song or the stage is through, or the field has gone.
    bool isOver() const;
    /// Lifts the finger, as a player does whose touch the device has cancelled; the next act() touches again.
    void release() { lift(); }

private:
    /// What the hand knows of a tile that it has seen.
    struct Sighting {
        double since;
        float aimOffset;
    };

    void press();
    void lift();
    /// Notes the tiles that have come onto the screen, and forgets those that have gone.
    void look();
    float aim() const;

    WeakPtr<BlocksLayer> mField;
    Hand mHand;
    std::mt19937 mAimEngine;
    double mSeconds = 0;
    /// By row index.
    std::map<int, Sighting> mSightings;
    Vec2 mFinger;
    bool mIsDown = false;
};

/// Plays until the run is over or the time is up, and tells whether it is over. Fails when the field does not start.
bool autoplay(Driver& driver, double seconds = Autoplayer::kLongestRun, Hand hand = {});
