/*
 * Simulates the particles of one emitter and draws them in the space of the caller's transform. A
 * step moves and ages the particles there are, drops the dead ones and then adds new ones, which
 * first move a step later. Spin, sway, size and fading are not stored as they change, but worked
 * out from a particle's progress when it is drawn.
 */
#include "anim/Emitter.h"

#include <algorithm>
#include <cmath>

#include "render/DrawList.h"

namespace {

constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kFullTurn = toRadians(360);

Vec2 directionOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

/// Between `points`, spread evenly from 0 to 1.
float sample(const std::vector<float>& points, float progress) {
    // With the points 0, 1, 0 and a progress of 0.75, place is 1.5, halfway from the second point
    // to the third, which gives 0.5. A single point makes place 0 and is returned as it is.
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return mix(points[index], points[index + 1], place - static_cast<float>(index));
}

}  // namespace

bool Emitter::isFinished() const {
    const EmitterSettings& settings = *mSettings;
    const bool flowing = settings.rate > 0 && (settings.duration < 0 || mTime < settings.delay + settings.duration);
    // During the delay there are no particles either, so mStarted tells waiting from being done.
    return mStarted && !flowing && mParticles.empty();
}

// The first update makes up the whole prewarm, as mTime is past it from then on. The delay counts
// towards it: a delay of 1 and a prewarm of 3 give 2 seconds of emission.
void Emitter::update(float seconds) {
    while (mTime < mSettings->prewarm) step(kPrewarmStep);
    step(seconds);
}

void Emitter::step(float seconds) {
    const Vec2 pull = mSettings->gravity * seconds;
    // Exponential decay, so the share of speed lost to drag in a second does not depend on the
    // length of the steps.
    const float keptSpeed = std::exp(-mSettings->drag * seconds);
    for (Particle& particle : mParticles) {
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position += particle.velocity * seconds;
        particle.progress += seconds / particle.life;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.progress >= 1; });
    emit(seconds);
}

void Emitter::emit(float seconds) {
    const EmitterSettings& settings = *mSettings;
    mTime += seconds;
    const float running = mTime - settings.delay;
    if (running < 0) return;

    if (!std::exchange(mStarted, true)) mOwed = settings.burst;
    // Only the time between the delay and the end of the duration earns particles. With a delay of
    // 1 and a duration of 2, a step of 0.5 that ends at 3.2 overruns by 0.2 and earns for 0.3
    // seconds.
    const float overrun = settings.duration < 0 ? 0 : std::max(running - settings.duration, 0.0f);
    mOwed += settings.rate * std::max(std::min(seconds, running) - overrun, 0.0f);

    const float due = std::floor(mOwed);
    // All that is due is paid off even when the limit lets fewer be made, so no backlog bursts out
    // once there is room.
    mOwed -= due;
    const int count = std::min(static_cast<int>(due), kMaxParticles - getParticleCount());
    for (int made = 0; made < count; ++made) mParticles.push_back(makeParticle());
}

Emitter::Particle Emitter::makeParticle() {
    const EmitterSettings& settings = *mSettings;
    // One heading serves both place and velocity, so with a radius and a positive speed the
    // particles fly outward from a ring.
    const Vec2 heading = directionOf(toRadians(randomIn(settings.angle)));
    const Vec2 inArea{(randomUnit() - 0.5f) * settings.area.x, (randomUnit() - 0.5f) * settings.area.y};
    const auto colorCount = static_cast<float>(settings.colors.size());
    return {
        .position = inArea + heading * randomIn(settings.radius),
        .velocity = heading * randomIn(settings.speed),
        .progress = 0,
        .life = std::max(randomIn(settings.life), 1e-3f),
        .size = randomIn(settings.size),
        .facing = directionOf(-toRadians(randomIn(settings.rotation))),
        .spin = -toRadians(randomIn(settings.spin)),
        .swayPhase = randomUnit() * kFullTurn,
        .color = settings.colors[static_cast<std::size_t>(randomUnit() * colorCount)],
    };
}

void Emitter::shift(Vec2 distance) {
    for (Particle& particle : mParticles) particle.position += distance;
}

void Emitter::draw(DrawList& list, const Affine& world, int opacity) const {
    const SpriteFrame& picture = *mSettings->picture;
    // One unit wide with the picture's proportions, so a particle's size is its width.
    const Rect area = Rect::around({}, {1, picture.getSize().height / picture.getSize().width});
    for (const Particle& particle : mParticles) {
        list.addFrame(world * placementOf(particle), area, picture, colorOf(particle, opacity), mSettings->blend);
    }
}

Affine Emitter::placementOf(const Particle& particle) const {
    const EmitterSettings& settings = *mSettings;
    const float age = particle.progress * particle.life;

    Vec2 facing = particle.facing;
    // Treats both vectors as cosine and sine, so their angles add up without a return to radians.
    const auto turnBy = [&facing](Vec2 turn) { facing = Affine{turn.x, turn.y, -turn.y, turn.x}.apply(facing); };
    if (particle.spin != 0) turnBy(directionOf(particle.spin * age));
    if (const float speed = settings.align ? particle.velocity.length() : 0; speed > 0) {
        turnBy(particle.velocity / speed);
    }

    // Sway goes into a copy and so never feeds back into the stored motion.
    Vec2 position = particle.position;
    if (settings.sway.x != 0) {
        position.x += settings.sway.x * std::sin(particle.swayPhase + age * settings.sway.y * kFullTurn);
    }
    const Vec2 axis = facing * (particle.size * sample(settings.sizeOverLife, particle.progress));
    return {axis.x, axis.y, -axis.y, axis.x, position.x, position.y};
}

Color Emitter::colorOf(const Particle& particle, int opacity) const {
    const Color from = particle.color;
    const Color to = mSettings->endColor.value_or(from);
    const auto channel = [&](std::uint8_t Color::*part) {
        return static_cast<int>(mix(from.*part, to.*part, particle.progress));
    };
    // The points in the file may lie outside 0 to 1, and alpha must not.
    const float fade = std::clamp(sample(mSettings->alphaOverLife, particle.progress), 0.0f, 1.0f);
    const int alpha = static_cast<int>(static_cast<float>(channel(&Color::a) * opacity) * fade) / 255;
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), alpha};
}

float Emitter::randomUnit() {
    // A linear congruential step; only its top 16 bits are random enough to use.
    mRandomState = mRandomState * 1664525 + 1013904223;
    // Reaches 65535/65536 but not 1, which keeps the colour index in makeParticle inside the list.
    return static_cast<float>(mRandomState >> 16) / 65536;
}
