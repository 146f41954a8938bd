#pragma once

#include <cstdint>
#include <vector>

#include "anim/ParticleFile.h"

class DrawList;

/// The live particles of one emitter. Its settings must outlive it.
class Emitter {
public:
    static constexpr int kMaxParticles = 1000;

    Emitter(const EmitterSettings& settings, std::uint32_t seed) : mSettings(&settings), mRandomState(seed) {}

    bool leavesTrail() const { return mSettings->trail; }
    bool isFinished() const;
    bool emitsForever() const { return mSettings->rate > 0 && mSettings->duration < 0; }
    int getParticleCount() const { return static_cast<int>(mParticles.size()); }

    void update(float seconds);
    void shift(Vec2 distance);
    void draw(DrawList& list, const Affine& world, int opacity) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// From 0 at birth to 1 at death.
        float progress;
        float life;
        float size;
        /// The cosine and sine of its rotation at birth.
        Vec2 facing;
        float spin;
        float swayPhase;
        Color color;
    };

    void step(float seconds);
    void emit(float seconds);
    Particle makeParticle();
    Affine placementOf(const Particle& particle) const;
    Color colorOf(const Particle& particle, int opacity) const;

    float randomUnit();
    float randomIn(EmitterSettings::Range range) { return range.low + (range.high - range.low) * randomUnit(); }

    const EmitterSettings* mSettings;
    std::vector<Particle> mParticles;
    std::uint32_t mRandomState;
    float mTime = 0;
    /// The part of a particle that the rate has earned but not yet made.
    float mOwed = 0;
    bool mStarted = false;
};
