#include <map>

#include "music/synth/Dsp.h"
#include "music/synth/Voices.h"

// The drum machines. Each drum is a body (a wave whose pitch falls from a sweep to its tone), a noise burst through a
// band-pass, and for cymbals a cluster of six detuned square waves, whose clash sounds metallic, through a high-pass.
// The chip kit makes the same drums from a sound chip's triangle and shift-register noise.
namespace bake {
namespace {

using namespace dsp;

struct Drum {
    double tone = 0;   // Hz at the end of the sweep; 0 for no body
    double sweep = 0;  // octaves above the tone at the stroke
    double sweepTime = 0.03;
    double toneDecay = 0.2;
    double toneLevel = 1;
    bool squareBody = false;
    double noiseLevel = 0;
    double noiseDecay = 0.1;
    double noiseLow = 200;  // the band of the noise, in Hz
    double noiseHigh = 8000;
    int bursts = 1;  // a clap is several hands, 10 ms apart
    double metalLevel = 0;
    double metalDecay = 0.05;
    double metalScale = 1;
    double click = 0;
    double drive = 0;
    double pan = 0;
    /// From a sound chip: noise from a shift register clocked this fast, short mode for a ringing tone.
    double chipNoise = 0;
    bool chipShort = false;
};

// clang-format off
/// Every drum that a score may name; the other kits change some of them.
std::map<int, Drum> analogKit() {
    return {
        {36, {.tone = 48, .sweep = 2.2, .sweepTime = 0.05, .toneDecay = 0.55, .click = 0.3, .drive = 1.3}},
        {37, {.tone = 800, .sweep = 0.3, .sweepTime = 0.005, .toneDecay = 0.02, .toneLevel = 0.5, .noiseLevel = 0.5,
              .noiseDecay = 0.02, .noiseLow = 1200, .noiseHigh = 5000}},
        {38, {.tone = 185, .sweep = 0.6, .sweepTime = 0.02, .toneDecay = 0.09, .toneLevel = 0.6, .noiseLevel = 0.9,
              .noiseDecay = 0.16, .noiseLow = 1500, .noiseHigh = 9000}},
        {39, {.noiseLevel = 1, .noiseDecay = 0.14, .noiseLow = 900, .noiseHigh = 2600, .bursts = 4, .pan = -0.1}},
        {42, {.noiseLevel = 0.5, .noiseDecay = 0.04, .noiseLow = 7000, .noiseHigh = 16000, .metalLevel = 0.8,
              .metalDecay = 0.035, .pan = 0.25}},
        {46, {.noiseLevel = 0.3, .noiseDecay = 0.25, .noiseLow = 7000, .noiseHigh = 16000, .metalLevel = 0.8,
              .metalDecay = 0.28, .pan = 0.25}},
        {43, {.tone = 95, .sweep = 0.8, .sweepTime = 0.08, .toneDecay = 0.35, .noiseLevel = 0.1, .noiseDecay = 0.05,
              .pan = -0.3}},
        {47, {.tone = 130, .sweep = 0.8, .sweepTime = 0.07, .toneDecay = 0.3, .noiseLevel = 0.1, .noiseDecay = 0.05}},
        {50, {.tone = 175, .sweep = 0.8, .sweepTime = 0.06, .toneDecay = 0.26, .noiseLevel = 0.1, .noiseDecay = 0.05,
              .pan = 0.3}},
        {49, {.noiseLevel = 0.5, .noiseDecay = 1.2, .noiseLow = 4000, .noiseHigh = 15000, .metalLevel = 0.7,
              .metalDecay = 1.4, .metalScale = 0.8, .pan = -0.35}},
        {51, {.tone = 2900, .toneDecay = 0.3, .toneLevel = 0.12, .noiseLevel = 0.15, .noiseDecay = 0.5,
              .noiseLow = 6000, .noiseHigh = 14000, .metalLevel = 0.6, .metalDecay = 0.7, .metalScale = 1.3,
              .pan = 0.35}},
        {54, {.noiseLevel = 0.8, .noiseDecay = 0.09, .noiseLow = 6000, .noiseHigh = 15000, .bursts = 2,
              .metalLevel = 0.3, .metalDecay = 0.08, .metalScale = 2, .pan = 0.4}},
        {56, {.tone = 560, .toneDecay = 0.12, .squareBody = true, .metalLevel = 0.4, .metalDecay = 0.1,
              .metalScale = 0.5, .pan = -0.2}},
        {60, {.tone = 380, .sweep = 0.3, .sweepTime = 0.02, .toneDecay = 0.12, .pan = 0.3}},
        {63, {.tone = 250, .sweep = 0.3, .sweepTime = 0.02, .toneDecay = 0.18, .pan = -0.2}},
        {64, {.tone = 180, .sweep = 0.3, .sweepTime = 0.02, .toneDecay = 0.22, .pan = -0.35}},
        {70, {.noiseLevel = 0.7, .noiseDecay = 0.05, .noiseLow = 5000, .noiseHigh = 14000, .pan = 0.3}},
        {75, {.tone = 2500, .toneDecay = 0.05, .pan = 0.2}},
        {76, {.tone = 1700, .sweep = 0.1, .sweepTime = 0.005, .toneDecay = 0.06, .noiseLevel = 0.2,
              .noiseDecay = 0.01, .noiseLow = 1000, .noiseHigh = 4000, .pan = -0.2}},
        {81, {.tone = 4200, .toneDecay = 0.8, .toneLevel = 0.4, .metalLevel = 0.2, .metalDecay = 0.6,
              .metalScale = 3, .pan = 0.4}},
        {83, {.noiseLevel = 0.6, .noiseDecay = 0.3, .noiseLow = 5000, .noiseHigh = 13000, .bursts = 5,
              .metalLevel = 0.4, .metalDecay = 0.3, .metalScale = 2.5, .pan = 0.3}},
        {85, {.noiseLevel = 0.8, .noiseDecay = 0.03, .noiseLow = 2000, .noiseHigh = 6000, .bursts = 2, .pan = 0.2}},
    };
}

/// Punchy and short, with a harder click, for four-to-the-floor.
std::map<int, Drum> danceKit() {
    std::map<int, Drum> kit = analogKit();
    kit[36] = {.tone = 52, .sweep = 2.6, .sweepTime = 0.035, .toneDecay = 0.32, .noiseLevel = 0.15,
               .noiseDecay = 0.01, .noiseLow = 2000, .noiseHigh = 9000, .click = 0.6, .drive = 2};
    kit[38] = {.tone = 200, .sweep = 0.7, .sweepTime = 0.015, .toneDecay = 0.07, .toneLevel = 0.5, .noiseLevel = 1,
               .noiseDecay = 0.2, .noiseLow = 2500, .noiseHigh = 11000, .drive = 1.2};
    kit[39] = {.noiseLevel = 1, .noiseDecay = 0.2, .noiseLow = 1000, .noiseHigh = 3200, .bursts = 4};
    kit[42].metalDecay = 0.045;
    kit[46].metalDecay = 0.35;
    return kit;
}

/// Tight and bright, as a sampled break: a higher kick, a crackling snare.
std::map<int, Drum> breakbeatKit() {
    std::map<int, Drum> kit = analogKit();
    kit[36] = {.tone = 62, .sweep = 1.8, .sweepTime = 0.02, .toneDecay = 0.18, .noiseLevel = 0.3,
               .noiseDecay = 0.015, .noiseLow = 1500, .noiseHigh = 8000, .click = 0.5, .drive = 1.6};
    kit[38] = {.tone = 230, .sweep = 0.5, .sweepTime = 0.01, .toneDecay = 0.06, .toneLevel = 0.7, .noiseLevel = 1,
               .noiseDecay = 0.12, .noiseLow = 1800, .noiseHigh = 12000, .drive = 2};
    kit[42].metalDecay = 0.025;
    kit[42].noiseLevel = 0.6;
    kit[51].metalDecay = 0.5;
    return kit;
}

/// A sound chip's drums: the triangle swept down for drums, the shift register for everything that hisses.
std::map<int, Drum> chipKit() {
    std::map<int, Drum> kit = analogKit();
    for (auto& [key, drum] : kit) {
        drum.squareBody = drum.tone > 0 && drum.tone < 1000;
        drum.metalLevel = 0;
        drum.drive = 0;
        drum.click = 0;
        // The body's own breath is left out: the chip has one noise, for what hisses.
        if (drum.noiseLevel < 0.3) {
            drum.noiseLevel = 0;
        }
        drum.chipNoise = drum.noiseLevel > 0 ? (drum.noiseLow > 4000 ? 220000 : 55000) : 0;
        drum.chipShort = key == 56 || key == 81;
        if (drum.chipShort) {
            drum.chipNoise = 90000;
            drum.noiseLevel = 0.5;
        }
        drum.pan = 0;
    }
    kit[36] = {.tone = 55, .sweep = 2.5, .sweepTime = 0.04, .toneDecay = 0.2, .squareBody = true};
    kit[38] = {.tone = 180, .sweep = 1, .sweepTime = 0.02, .toneDecay = 0.05, .toneLevel = 0.5, .noiseLevel = 0.8,
               .noiseDecay = 0.12, .chipNoise = 110000};
    kit[42] = {.noiseLevel = 0.6, .noiseDecay = 0.03, .noiseLow = 6000, .chipNoise = 440000};
    kit[46] = {.noiseLevel = 0.6, .noiseDecay = 0.2, .noiseLow = 6000, .chipNoise = 440000};
    kit[49] = {.noiseLevel = 0.6, .noiseDecay = 0.7, .noiseLow = 3000, .chipNoise = 300000};
    return kit;
}
// clang-format on

const std::map<int, std::map<int, Drum>>& kits() {
    static const std::map<int, std::map<int, Drum>> all = {
        {kAnalogKit, analogKit()}, {kDanceKit, danceKit()}, {kBreakbeatKit, breakbeatKit()}, {kChipKit, chipKit()}};
    return all;
}

/// The ratios of the six squares of a cymbal: inharmonic, so that they never blend into a note.
constexpr double kMetal[] = {1, 1.4471, 1.6170, 1.9265, 2.5028, 2.6637};
constexpr double kMetalBase = 540;

void strike(const Drum& drum, size_t first, float gain, uint64_t seed, Sound& sound) {
    const double longest =
        std::max({drum.tone > 0 ? drum.toneDecay : 0, drum.noiseDecay * (drum.noiseLevel > 0), drum.metalDecay}) * 5;
    const size_t last = std::min(sound.frames(), first + toFrames(longest + 0.01 * drum.bursts));
    Noise noise(seed);
    ChipNoise chip(drum.chipNoise, drum.chipShort);
    Filter noiseHigh, noiseLow, metalHigh;
    noiseHigh.tune(drum.noiseLow, 0);
    noiseLow.tune(drum.noiseHigh, 0);
    metalHigh.tune(6500 * std::sqrt(drum.metalScale), 0.1);
    double phase = 0;
    double metalPhases[6] = {};
    const double left = std::sqrt((1 - drum.pan) / 2);
    const double right = std::sqrt((1 + drum.pan) / 2);
    for (size_t frame = first; frame < last; ++frame) {
        const double time = static_cast<double>(frame - first) / kSampleRate;
        double value = 0;
        if (drum.tone > 0) {
            const double hertz = drum.tone * std::exp2(drum.sweep * std::exp(-time / drum.sweepTime));
            const double body = drum.squareBody ? triangle(phase) : std::sin(kTwoPi * phase);
            value += drum.toneLevel * body * std::exp(-time / drum.toneDecay);
            advance(phase, hertz / kSampleRate);
        }
        if (drum.noiseLevel > 0) {
            // Each burst of a clap starts the envelope again; the last one rings out.
            const double burstLength = 0.011;
            const int burst = std::min(static_cast<int>(time / burstLength), drum.bursts - 1);
            const double since = time - burst * burstLength;
            const double decay = burst + 1 < drum.bursts ? 0.004 : drum.noiseDecay;
            const double raw = drum.chipNoise > 0 ? chip() : noise();
            const double shaped = drum.chipNoise > 0 ? raw : noiseLow(noiseHigh(raw).high).low;
            value += drum.noiseLevel * shaped * std::exp(-since / decay);
        }
        if (drum.metalLevel > 0) {
            double clash = 0;
            for (size_t index = 0; index < 6; ++index) {
                const double step = kMetalBase * drum.metalScale * kMetal[index] / kSampleRate;
                clash += pulse(metalPhases[index], step, 0.5);
                advance(metalPhases[index], step);
            }
            value += drum.metalLevel * metalHigh(clash / 3).high * std::exp(-time / drum.metalDecay);
        }
        if (drum.click > 0 && time < 0.002) {
            value += drum.click * (1 - time / 0.002);
        }
        value = saturate(value, drum.drive) * gain;
        sound.channels[0][frame] += static_cast<float>(value * left);
        sound.channels[1][frame] += static_cast<float>(value * right);
    }
}

}  // namespace

void playDrumMachine(const Track& track, Sound& sound) {
    const auto kit = kits().find(track.instrument.voice);
    if (kit == kits().end()) {
        return;
    }
    for (size_t index = 0; index < track.strokes.size(); ++index) {
        const Stroke& stroke = track.strokes[index];
        if (const auto drum = kit->second.find(stroke.key); drum != kit->second.end()) {
            strike(drum->second, toFrames(stroke.start), velocityGain(stroke.velocity) * 0.7f, index + 1, sound);
        }
    }
}

}  // namespace bake
