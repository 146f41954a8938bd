/*
 * Computes the samples of one track from a table of patches. playVoice silences the buffer and
 * passes kits to the drum machine and the rest to playSynth, which puts the strokes in order of
 * time, settles where notes are cut or slide, and gives each stroke a NotePlayer of its own. The
 * player renews pitch and cutoff every sixteen frames, runs oscillators, filter and drive for each
 * frame, and adds the result to the buffer, so that overlapping notes mix. Its randomness comes
 * from a seed made of the stroke's index and key, so a track sounds the same each time.
 */
#include <map>

#include "music/synth/Dsp.h"
#include "music/synth/Voices.h"

// The melodic voices: subtractive ones (oscillators into a resonant low-pass with its own envelope), a two-operator FM
// bell, the two waves of a sound chip, and a worn electric piano.
namespace bake {
namespace {

using namespace dsp;

// Fm and Tine are built inside NotePlayer::sample from two phases; the others go through wave().
enum class Wave { Saw, Square, Pulse, Triangle, Sine, ChipTriangle, Fm, Tine };

// The table below names these fields in designated initializers, which must follow the order of
// declaration, so moving a field here can break it.
struct Patch {
    Wave wave = Wave::Saw;
    // Read by the first oscillator when it is a Pulse; a second one has a fixed duty of 0.3.
    double duty = 0.5;
    /// Copies of the oscillator, detuned across `detune` cents and spread across `spread` of the stereo field.
    int unison = 1;
    double detune = 0;
    double spread = 0;
    /// A second oscillator, `interval` semitones away.
    Wave second = Wave::Saw;
    // At 0 the second oscillator is skipped. Fm and Tine do without it, since they use its phase
    // for their modulator.
    double secondLevel = 0;
    // Need not be whole: 12 doubles the frequency, while 0.08 is 8 cents, a slow beating against
    // the first oscillator.
    double interval = 0;
    /// A sine an octave below.
    double sub = 0;
    double noise = 0;
    /// The low-pass: its cutoff at middle C, how far it follows the key (1 fully), and its envelope in octaves.
    double cutoff = 20000;
    double keyTrack = 0;
    double envelope = 0;
    double resonance = 0;
    Adsr filter;
    Adsr amp;
    /// Seconds to slide from the note before, when the two touch; such a voice plays one note at a time.
    double glide = 0;
    // Passed to saturate(), which leaves the signal alone at 0.
    double drive = 0;
    double vibrato = 0;  // cents, after a quarter of a second
    double wobble = 0;   // cents of slow pitch drift, as of a worn tape
    // The modulator runs at fmRatio times the note and bends the carrier's phase by up to fmIndex
    // radians, a depth that falls with the time constant fmDecay.
    double fmRatio = 1;
    double fmIndex = 0;
    double fmDecay = 1;
    /// A partial 2.76 times the note, as of a struck bar, that rings off quickly.
    double shimmer = 0;
    /// A burst of noise as the mallet or hammer lands.
    double strike = 0;
    double level = 0.5;
};

// clang-format off
const std::map<int, Patch> kPatches = {
    {kSawLead, {.unison = 2, .detune = 12, .spread = 0.3, .second = Wave::Square, .secondLevel = 0.3,
                .interval = 12, .cutoff = 1800, .keyTrack = 0.6, .envelope = 1.6, .resonance = 0.25,
                .filter = {.attack = 0.002, .decay = 0.35, .sustain = 0.4, .release = 0.2},
                .amp = {.attack = 0.004, .decay = 0.4, .sustain = 0.85, .release = 0.12}, .glide = 0.045,
                .drive = 1.2, .vibrato = 14, .level = 0.45}},
    {kSquareLead, {.wave = Wave::Square, .second = Wave::Pulse, .secondLevel = 0.35, .interval = 0.08,
                   .cutoff = 1500, .keyTrack = 0.7, .envelope = 1.3, .resonance = 0.15,
                   .filter = {.attack = 0.002, .decay = 0.25, .sustain = 0.5, .release = 0.15},
                   .amp = {.attack = 0.003, .decay = 0.3, .sustain = 0.8, .release = 0.1}, .glide = 0.03,
                   .vibrato = 10, .level = 0.45}},
    {kSupersaw, {.unison = 7, .detune = 38, .spread = 0.9, .cutoff = 3200, .keyTrack = 0.5, .envelope = 1.2,
                 .resonance = 0.1, .filter = {.attack = 0.003, .decay = 0.5, .sustain = 0.6, .release = 0.3},
                 .amp = {.attack = 0.006, .decay = 0.5, .sustain = 0.8, .release = 0.25}, .level = 0.3}},
    {kPluck, {.second = Wave::Square, .secondLevel = 0.4, .interval = 12.05, .cutoff = 500, .keyTrack = 0.8,
              .envelope = 3.2, .resonance = 0.3, .filter = {.attack = 0.001, .decay = 0.13, .sustain = 0, .release = 0.1},
              .amp = {.attack = 0.002, .decay = 0.45, .sustain = 0, .release = 0.15}, .level = 0.55}},
    {kAnalogBass, {.sub = 0.5, .cutoff = 260, .keyTrack = 0.5, .envelope = 2.4, .resonance = 0.35,
                   .filter = {.attack = 0.002, .decay = 0.18, .sustain = 0.15, .release = 0.08},
                   .amp = {.attack = 0.003, .decay = 0.3, .sustain = 0.8, .release = 0.06}, .drive = 1.5,
                   .level = 0.6}},
    {kSubBass, {.wave = Wave::Sine, .second = Wave::Triangle, .secondLevel = 0.12, .cutoff = 400,
                .amp = {.attack = 0.004, .decay = 0.3, .sustain = 0.9, .release = 0.07}, .drive = 1.1,
                .level = 0.8}},
    {kAcidBass, {.cutoff = 220, .keyTrack = 0.4, .envelope = 3.6, .resonance = 0.86,
                 .filter = {.attack = 0.001, .decay = 0.16, .sustain = 0.05, .release = 0.05},
                 .amp = {.attack = 0.002, .decay = 0.4, .sustain = 0.85, .release = 0.04}, .glide = 0.07,
                 .drive = 2.2, .level = 0.45}},
    {kReeseBass, {.unison = 2, .detune = 28, .spread = 0.35, .sub = 0.6, .cutoff = 520, .keyTrack = 0.3,
                  .envelope = 0.8, .resonance = 0.2, .filter = {.attack = 0.05, .decay = 0.6, .sustain = 0.5,
                  .release = 0.2}, .amp = {.attack = 0.006, .decay = 0.5, .sustain = 0.9, .release = 0.1},
                  .glide = 0.05, .drive = 1.8, .level = 0.5}},
    {kAnalogPad, {.unison = 3, .detune = 18, .spread = 0.8, .second = Wave::Pulse, .secondLevel = 0.4,
                  .interval = -12, .cutoff = 900, .keyTrack = 0.3, .envelope = 1.2, .resonance = 0.1,
                  .filter = {.attack = 0.7, .decay = 1.5, .sustain = 0.5, .release = 1.0},
                  .amp = {.attack = 0.45, .decay = 1.0, .sustain = 0.9, .release = 0.9}, .level = 0.3}},
    {kStringMachine, {.unison = 3, .detune = 22, .spread = 0.7, .second = Wave::Saw, .secondLevel = 0.5,
                      .interval = 12, .cutoff = 2600, .keyTrack = 0.2, .filter = {.sustain = 1},
                      .amp = {.attack = 0.25, .decay = 0.8, .sustain = 0.95, .release = 0.6}, .vibrato = 9,
                      .level = 0.3}},
    {kFmBell, {.wave = Wave::Fm, .amp = {.attack = 0.001, .decay = 1.4, .sustain = 0, .release = 0.8},
               .fmRatio = 3.5, .fmIndex = 1.2, .fmDecay = 0.1, .shimmer = 0.2, .strike = 0.25, .level = 0.55}},
    {kChipPulse, {.wave = Wave::Pulse, .duty = 0.25, .amp = {.attack = 0.001, .decay = 0.25, .sustain = 0.7,
                  .release = 0.03}, .vibrato = 18, .level = 0.35}},
    {kChipTriangle, {.wave = Wave::ChipTriangle, .amp = {.attack = 0.001, .decay = 1, .sustain = 1, .release = 0.02},
                     .level = 0.7}},
    {kLofiKeys, {.wave = Wave::Tine, .noise = 0.01, .cutoff = 2400, .keyTrack = 0.3,
                 .amp = {.attack = 0.003, .decay = 1.2, .sustain = 0.25, .release = 0.35}, .wobble = 9,
                 .fmRatio = 1, .fmIndex = 1.2, .fmDecay = 0.4, .strike = 0.15, .level = 0.5}},
};
// clang-format on

double wave(Wave shape, double phase, double step, double duty) {
    // Only Pulse heeds the duty. Sine has no case of its own and takes the default.
    switch (shape) {
        case Wave::Saw: return saw(phase, step);
        case Wave::Square: return pulse(phase, step, 0.5);
        case Wave::Pulse: return pulse(phase, step, duty);
        case Wave::Triangle: return triangle(phase);
        case Wave::ChipTriangle: return steppedTriangle(phase);
        default: return std::sin(kTwoPi * phase);
    }
}

// One stroke made ready for playing, its neighbours already taken into account. Without a slide,
// fromKey equals key.
struct Sounding {
    size_t first;
    double held;  // seconds that the key is down
    double key;
    double fromKey;  // where a glide starts
    float gain;
    uint64_t seed;
};

// Plays a single note and is then done with: phases and filter memory start afresh for each. It
// keeps a reference to the patch, which must outlive it.
class NotePlayer {
public:
    NotePlayer(const Patch& patch, const Sounding& note) : mPatch(patch), mNote(note), mNoise(note.seed) {
        const int copies = std::max(patch.unison, 1);
        for (int copy = 0; copy < copies; ++copy) {
            // Even spacing across the spread, with phases that differ from note to note.
            const double place = copies == 1 ? 0 : 2.0 * copy / (copies - 1) - 1;
            // Seven copies with 38 cents of detune lie at -19, -12.7, -6.3, 0 and so on up to 19
            // cents. The noise lies in [-1, 1), so the halved sum is a valid phase. A lone copy
            // starts at phase 0 and sits in the middle.
            mCopies.push_back({.cents = place * patch.detune / 2,
                               .pan = place * patch.spread,
                               .phase = copies == 1 ? 0 : (mNoise() + 1) / 2,
                               .secondPhase = (mNoise() + 1) / 2,
                               .barPhase = 0});
        }
    }

    void play(Sound& sound) {
        // The tail after the key is released counts too, and whatever would pass the end of the
        // buffer is cut.
        const size_t length = toFrames(mPatch.amp.length(mNote.held));
        const size_t last = std::min(sound.frames(), mNote.first + length);
        constexpr size_t kControlRate = 16;
        for (size_t frame = mNote.first; frame < last; ++frame) {
            const double time = static_cast<double>(frame - mNote.first) / kSampleRate;
            const size_t done = frame - mNote.first;
            // The powers and the tangent behind pitch and cutoff are costly, so they are not
            // renewed for each frame. Frame 0 must pass here, since the frequency and the filter's
            // coefficients are 0 until then.
            if (done % kControlRate == 0) {
                control(time);
            }
            const auto [left, right] = sample(time);
            // Velocity and envelope act after filter and drive, so a soft note is distorted as
            // much as a loud one; velocity changes the tone only through the cutoff.
            const double level = mPatch.amp.at(time, mNote.held) * mNote.gain * mPatch.level;
            sound.channels[0][frame] += static_cast<float>(left * level);
            sound.channels[1][frame] += static_cast<float>(right * level);
        }
    }

private:
    struct Copy {
        double cents, pan, phase, secondPhase, barPhase;
    };

    // Sets the note's frequency and tunes both filters for the frames up to the next call.
    void control(double time) {
        double key = mNote.key;
        if (mPatch.glide > 0 && time < mPatch.glide) {
            // The slide is even in semitones, not in hertz: from key 60 to 64 it stands at 62
            // halfway through.
            key = mNote.fromKey + (mNote.key - mNote.fromKey) * time / mPatch.glide;
        }
        double cents = 0;
        if (mPatch.vibrato > 0 && time > 0.25) {
            // Fades in over a third of a second, so the depth is full at about 0.58 s.
            cents += mPatch.vibrato * std::min(1.0, (time - 0.25) * 3) * std::sin(kTwoPi * 5.5 * time);
        }
        // The seed shifts the drift by 0 to 6 whole seconds, so that notes do not all waver
        // together.
        cents += mPatch.wobble * std::sin(kTwoPi * 0.6 * (time + static_cast<double>(mNote.seed % 7)));
        mHertz = keyToHertz(key + cents / 100);
        // The opening is in octaves. The softest notes get little more than 0.55 of the envelope,
        // the loudest all of it.
        const double opening = mPatch.envelope * mPatch.filter.at(time, mNote.held) * (0.55 + 0.45 * mNote.gain);
        // With cutoff 1800, keyTrack 0.6 and envelope 1.6, key 72 at full velocity peaks 0.6 + 1.6
        // = 2.2 octaves up, near 8270 Hz. The key is the one aimed at, so a slide does not move
        // the cutoff.
        const double cutoff = mPatch.cutoff * std::exp2(mPatch.keyTrack * (mNote.key - 60) / 12 + opening);
        for (Filter& filter : mFilters) {
            filter.tune(cutoff, mPatch.resonance);
        }
    }

    // Makes one stereo frame and moves each phase on. It relies on control() having set mHertz.
    std::pair<double, double> sample(double time) {
        double left = 0;
        double right = 0;
        for (Copy& copy : mCopies) {
            const double hertz = mHertz * std::exp2(copy.cents / 1200);
            const double step = hertz / kSampleRate;
            double value = 0;
            if (mPatch.wave == Wave::Fm || mPatch.wave == Wave::Tine) {
                // As the index falls, the overtones fade and the carrier is left close to a plain
                // sine: bright at the stroke, mellow after.
                const double index = mPatch.fmIndex * std::exp(-time / mPatch.fmDecay);
                value = std::sin(kTwoPi * copy.phase + index * std::sin(kTwoPi * copy.secondPhase));
                if (mPatch.shimmer > 0) {
                    value += mPatch.shimmer * std::exp(-time / 0.4) * std::sin(kTwoPi * copy.barPhase);
                    advance(copy.barPhase, step * 2.76);
                }
                if (mPatch.wave == Wave::Tine) {
                    // A bark on the attack, then a mellow sine with a little of its octave.
                    value = 0.8 * value + 0.2 * std::sin(2 * kTwoPi * copy.phase);
                }
                advance(copy.secondPhase, step * mPatch.fmRatio);
            } else {
                value = wave(mPatch.wave, copy.phase, step, mPatch.duty);
                if (mPatch.secondLevel > 0) {
                    const double secondStep = step * std::exp2(mPatch.interval / 12);
                    value += mPatch.secondLevel * wave(mPatch.second, copy.secondPhase, secondStep, 0.3);
                    advance(copy.secondPhase, secondStep);
                }
            }
            advance(copy.phase, step);
            // Equal-power panning: 0 gives both sides 0.71, and -1 gives all to the left. The
            // spread must not pass 1, or a root would be taken of a negative number.
            const double pan = (copy.pan + 1) / 2;
            left += value * std::sqrt(1 - pan);
            right += value * std::sqrt(pan);
        }
        // Copies with unrelated phases add up in power, so dividing by the root of their number
        // keeps a patch about as loud at 7 copies as at 1.
        const double spread = 1 / std::sqrt(static_cast<double>(mCopies.size()));
        // The sub and the noises go alike to both sides, outside the scaling by copies, and so
        // stay in the middle.
        double common = mPatch.sub * std::sin(kTwoPi * mSubPhase) + mPatch.noise * mNoise();
        // By 20 ms the burst is down to about a thousandth, so stopping it there makes no click.
        if (mPatch.strike > 0 && time < 0.02) {
            common += mPatch.strike * std::exp(-time / 0.003) * mNoise();
        }
        advance(mSubPhase, mHertz / 2 / kSampleRate);
        return {shape(0, left * spread + common), shape(1, right * spread + common)};
    }

    double shape(int side, double value) {
        // A patch that leaves the cutoff at 20000 bypasses the filter, and its resonance, key
        // tracking and envelope then do nothing.
        if (mPatch.cutoff < 20000) {
            value = mFilters[side](value).low;
        }
        return saturate(value, mPatch.drive);
    }

    const Patch& mPatch;
    Sounding mNote;
    Noise mNoise;
    std::vector<Copy> mCopies;
    // One a side, since a filter remembers its past signal and the two sides differ.
    Filter mFilters[2];
    double mHertz = 0;
    double mSubPhase = 0;
};

}  // namespace

// Adds to the buffer without clearing it. A voice that has no patch adds nothing.
void playSynth(const Track& track, Sound& sound) {
    const auto found = kPatches.find(track.instrument.voice);
    if (found == kPatches.end()) {
        return;
    }
    const Patch& patch = found->second;
    constexpr double kTouching = 0.02;
    std::vector<Stroke> strokes = track.strokes;
    // Cutting and sliding look at the strokes next in time. A stable sort keeps strokes that start
    // together in the track's order, and so their seeds too.
    std::ranges::stable_sort(strokes, {}, &Stroke::start);
    for (size_t index = 0; index < strokes.size(); ++index) {
        const Stroke& stroke = strokes[index];
        Sounding note{.first = toFrames(stroke.start),
                      .held = stroke.length,
                      .key = static_cast<double>(stroke.key),
                      .fromKey = static_cast<double>(stroke.key),
                      .gain = velocityGain(stroke.velocity),
                      .seed = index * 7919 + static_cast<uint64_t>(stroke.key)};
        if (patch.glide > 0) {
            // One note at a time: a note ends where the next begins, and the next slides from it when they touch.
            if (index + 1 < strokes.size() && strokes[index + 1].start > stroke.start) {
                // A note of 0.6 s at 1.0 is held for 0.5 s if the next starts at 1.5. Its release
                // still rings under that one.
                note.held = std::max(0.01, std::min(note.held, strokes[index + 1].start - stroke.start));
            }
            if (index > 0) {
                const Stroke& before = strokes[index - 1];
                // Uses the written length, not the cut one. With a stroke at 1.5, one from 1.0
                // that lasts 0.49 s touches it within the 20 ms allowed, and one of 0.45 s does
                // not.
                if (before.start + before.length + kTouching >= stroke.start && before.start < stroke.start) {
                    note.fromKey = before.key;
                }
            }
        }
        NotePlayer(patch, note).play(sound);
    }
}

void playVoice(const Track& track, Sound& sound) {
    // Both players add to what they find, so the buffer must be silent first; what it held before
    // is lost. Its length bounds what is played.
    for (std::vector<float>& samples : sound.channels) {
        std::ranges::fill(samples, 0.0f);
    }
    if (track.instrument.isKit) {
        playDrumMachine(track, sound);
    } else {
        playSynth(track, sound);
    }
}

}  // namespace bake
