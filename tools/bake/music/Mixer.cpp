#include "music/Mixer.h"

#include <map>

#include "music/Biquad.h"

namespace bake {
namespace {

struct Shape {
    double highPass = 0;  // Hz; 0 keeps everything
    double pocket = 0;    // dB at 2.5 kHz, where the lead's words would be
    double air = 0;       // dB above 7 kHz
    double breath = 0;    // dB that the part falls away by just before each of the lead's attacks
};

constexpr double kPocketHertz = 2500;
constexpr double kAirHertz = 7000;

// clang-format off
const std::map<std::string, Shape, std::less<>> kShapes = {
    {"lead", {.highPass = 140, .pocket = 2.5, .air = 1}},
    {"guest", {.highPass = 140, .pocket = 1.5, .breath = -4}},
    {"counter", {.highPass = 200, .pocket = -2, .breath = -4}},
    {"harmony", {.highPass = 200, .pocket = -2, .breath = -4}},
    {"bass", {.highPass = 32, .air = -4, .breath = -4}},
    {"chords", {.highPass = 170, .pocket = -3, .breath = -4}},
    {"arpeggio", {.highPass = 220, .pocket = -2.5, .breath = -4}},
    {"pad", {.highPass = 240, .pocket = -4, .air = -2, .breath = -4}},
    {"drums", {.highPass = 28, .breath = -6}},
    {"fx", {.highPass = 180}},
};
// clang-format on

/// Quarter notes a minute when a performance names none.
constexpr double kAssumedTempo = 100;
constexpr double kEchoFeedback = 0.38;
/// The ducking: how deep, how fast it falls, and the share of a beat that it takes to come back.
constexpr double kDuckDecibels = -6;
constexpr double kDuckAttack = 0.004;
constexpr double kDuckRecovery = 0.55;
constexpr int kKick = 36;
/// The band's breath before each attack of the lead: it falls away over this time and is back as the note strikes.
/// Tails of cymbals, snares and held chords that run on into the attack would mask it.
constexpr double kBreathSeconds = 0.025;
constexpr double kBreathReturn = 0.002;

void shape(const Shape& shape, Sound& take) {
    for (std::vector<float>& samples : take.channels) {
        Biquad highPass = shape.highPass > 0 ? Biquad::highPass(shape.highPass) : Biquad{};
        Biquad pocket = Biquad::peak(kPocketHertz, shape.pocket, 0.9);
        Biquad air = Biquad::highShelf(kAirHertz, shape.air);
        for (float& sample : samples) {
            sample = static_cast<float>(air(pocket(highPass(sample))));
        }
    }
}

/// A dotted eighth that bounces from side to side, darker with each repeat.
void echoInto(Sound& target, const Sound& send, double tempo) {
    const size_t delay = toFrames(0.75 * 60 / (tempo > 0 ? tempo : kAssumedTempo));
    if (delay == 0) {
        return;
    }
    std::vector<float> lines[2] = {std::vector<float>(delay), std::vector<float>(delay)};
    Biquad tone[2] = {Biquad::lowPass(3800), Biquad::lowPass(3800)};
    Biquad thin[2] = {Biquad::highPass(280), Biquad::highPass(280)};
    size_t position = 0;
    for (size_t frame = 0; frame < target.frames(); ++frame) {
        const float left = lines[0][position];
        const float right = lines[1][position];
        const double mono = (send.channels[0][frame] + send.channels[1][frame]) / 2;
        // Each side feeds the other, so that the repeats alternate.
        lines[0][position] = static_cast<float>(tone[0](thin[0](mono + right * kEchoFeedback)));
        lines[1][position] = static_cast<float>(tone[1](thin[1](left * kEchoFeedback)));
        target.channels[0][frame] += left;
        target.channels[1][frame] += right;
        position = position + 1 == delay ? 0 : position + 1;
    }
}

/// Feed-forward, on the level of both sides together, with a soft knee.
void compress(Sound& sound) {
    constexpr double kRatio = 2.5;
    constexpr double kKnee = 6;
    constexpr double kAboveLoudness = 6;
    const std::optional<double> loudness = measureLoudness(sound);
    if (!loudness) {
        return;
    }
    const double threshold = *loudness + kAboveLoudness;
    const double attack = std::exp(-1 / (0.012 * kSampleRate));
    const double release = std::exp(-1 / (0.18 * kSampleRate));
    double level = -120;
    for (size_t frame = 0; frame < sound.frames(); ++frame) {
        const double peak = std::max(std::abs(sound.channels[0][frame]), std::abs(sound.channels[1][frame]));
        const double decibels = 20 * std::log10(peak + 1e-9);
        const double coefficient = decibels > level ? attack : release;
        level = coefficient * level + (1 - coefficient) * decibels;
        const double over = level - threshold;
        double reduction = 0;
        if (over > kKnee / 2) {
            reduction = over * (1 - 1 / kRatio);
        } else if (over > -kKnee / 2) {
            reduction = (1 - 1 / kRatio) * (over + kKnee / 2) * (over + kKnee / 2) / (2 * kKnee);
        }
        const float gain = decibelsToGain(-reduction);
        sound.channels[0][frame] *= gain;
        sound.channels[1][frame] *= gain;
    }
}

/// How far into its breath the band is, frame by frame: 1 just before an attack of the lead, 0 away from any.
std::vector<float> breathDepths(const Performance& performance, size_t frames) {
    std::vector<float> depths(frames, 0.0f);
    const size_t fall = toFrames(kBreathSeconds);
    const size_t rise = toFrames(kBreathReturn);
    for (const Track& track : performance.tracks) {
        if (track.part != "lead") {
            continue;
        }
        for (const Stroke& stroke : track.strokes) {
            const size_t attack = toFrames(stroke.start);
            const size_t first = attack > fall ? attack - fall : 0;
            for (size_t frame = first; frame < attack + rise && frame < frames; ++frame) {
                const double share = frame < attack ? static_cast<double>(frame - first + 1) / (attack - first + 1)
                                                    : 1 - static_cast<double>(frame - attack) / rise;
                depths[frame] = std::max(depths[frame], static_cast<float>(share));
            }
        }
    }
    return depths;
}

void breathe(double decibels, const std::vector<float>& depths, Sound& take) {
    if (decibels == 0) {
        return;
    }
    const float floor = decibelsToGain(decibels);
    for (std::vector<float>& samples : take.channels) {
        for (size_t frame = 0; frame < samples.size() && frame < depths.size(); ++frame) {
            samples[frame] *= 1 - depths[frame] * (1 - floor);
        }
    }
}

}  // namespace

std::vector<float> duckingGains(const Performance& performance, size_t frames) {
    std::vector<float> gains(frames, 1.0f);
    if (!performance.duck) {
        return gains;
    }
    const double beat = 60 / (performance.tempo > 0 ? performance.tempo : kAssumedTempo);
    const float floor = decibelsToGain(kDuckDecibels);
    for (const Track& track : performance.tracks) {
        if (track.part != "drums") {
            continue;
        }
        for (const Stroke& stroke : track.strokes) {
            if (stroke.key != kKick) {
                continue;
            }
            const size_t start = toFrames(stroke.start);
            const size_t fall = toFrames(kDuckAttack);
            const size_t rise = toFrames(kDuckRecovery * beat);
            for (size_t offset = 0; offset < fall + rise && start + offset < frames; ++offset) {
                // Down fast, then back on a curve that is quick at first and slow towards the top.
                const double share = offset < fall ? static_cast<double>(offset) / fall
                                                   : 1 - std::sqrt(static_cast<double>(offset - fall) / rise);
                const float gain = 1 - static_cast<float>(share) * (1 - floor);
                gains[start + offset] = std::min(gains[start + offset], gain);
            }
        }
    }
    return gains;
}

Mixer::Mixer(const Performance& performance, size_t frames)
    : mPerformance(performance),
      mBreaths(breathDepths(performance, frames)),
      mDrums(frames),
      mMusic(frames),
      mReverb(frames),
      mDelay(frames) {}

void Mixer::add(const Track& track, Sound& take, float gain) {
    if (const auto found = kShapes.find(track.part); found != kShapes.end()) {
        shape(found->second, take);
        breathe(found->second.breath, mBreaths, take);
    }
    const Placement& placement = track.placement;
    mixInto(track.part == "drums" ? mDrums : mMusic, take, gain, placement.pan);
    if (placement.reverb > 0) {
        mixInto(mReverb, take, gain * static_cast<float>(placement.reverb), placement.pan);
    }
    if (placement.delay > 0) {
        mixInto(mDelay, take, gain * static_cast<float>(placement.delay), placement.pan);
    }
}

Sound Mixer::finish() {
    const std::vector<float> ducking = duckingGains(mPerformance, mMusic.frames());
    for (std::vector<float>& samples : mMusic.channels) {
        for (size_t frame = 0; frame < samples.size(); ++frame) {
            samples[frame] *= ducking[frame];
        }
    }
    Sound mix = std::move(mDrums);
    mixInto(mix, mMusic, 1);
    reverberateInto(mix, mReverb);
    echoInto(mix, mDelay, mPerformance.tempo);
    compress(mix);
    return mix;
}

}  // namespace bake
