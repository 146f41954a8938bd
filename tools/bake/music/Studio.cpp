/*
 * Turns a performance into finished sound. Each chosen track is played alone into a buffer, by the
 * sound font's synth or by a built-in voice, measured, and handed to the mixer with the gain that
 * brings it to its own level; the mix is then faded and mastered. The public recorders differ only
 * in which tracks they pick and whether the result is mastered as a whole song. A separate hash
 * covers what a performance holds, so that equal ones can be recognised.
 */
#include "music/Studio.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include <fluidsynth.h>
#include <fmt/format.h>

#include "music/Master.h"
#include "music/Mixer.h"
#include "music/synth/Voices.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Full.sf3";
constexpr int kKitBank = 128;
/// In dB of true peak, on the decoded MP3.
constexpr double kCeiling = -1;

/// Decoding all of the compressed sound font takes long, so samples are loaded only when an instrument is chosen.
class Synth {
public:
    Synth() {
        fluid_settings_setnum(mSettings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(mSettings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(mSettings.get(), "synth.lock-memory", 0);
        // The library's own effects stay off, so a take is dry when it reaches the mixer, which
        // gets the track's placement with its amount of reverb.
        fluid_settings_setint(mSettings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(mSettings.get(), "synth.chorus.active", 0);
        mSynth.reset(new_fluid_synth(mSettings.get()));
        mFont = fluid_synth_sfload(mSynth.get(), kSoundFont, 0);
        if (mFont == FLUID_FAILED) {
            throw Error({kSoundFont}, "cannot be loaded; it comes with the package musescore-general-soundfont");
        }
    }

    void keepLoaded(Instrument instrument) {
        fluid_synth_pin_preset(mSynth.get(), mFont, bankOf(instrument), instrument.program);
    }

    /// Overwrites `sound`.
    void play(const Track& track, Sound& sound) {
        // Cuts off whatever still rings from the track played before, which would otherwise leak
        // into this take.
        fluid_synth_all_sounds_off(mSynth.get(), 0);
        fluid_synth_program_select(mSynth.get(), 0, mFont, bankOf(track.instrument), track.instrument.program);
        size_t now = 0;
        const auto renderUntil = [&](size_t frame) {
            // Events must come in order of time, as rendering only moves forward. One past the end
            // is clamped to it, so that nothing is written beyond the buffer.
            frame = std::min(frame, sound.frames());
            fluid_synth_write_float(mSynth.get(), static_cast<int>(frame - now), sound.channels[0].data() + now, 0, 1,
                                    sound.channels[1].data() + now, 0, 1);
            now = frame;
        };
        for (const auto& [frame, velocity, key] : keyEvents(track)) {
            renderUntil(frame);
            // By MIDI's rule a note-on with velocity 0 is a note-off, so one call serves both
            // kinds of event.
            fluid_synth_noteon(mSynth.get(), 0, key, velocity);
        }
        renderUntil(sound.frames());
    }

private:
    /// Frame, velocity and key. Velocity 0 lets a key go, and so sorts before a stroke at the same time.
    static std::vector<std::tuple<size_t, int, int>> keyEvents(const Track& track) {
        std::vector<std::tuple<size_t, int, int>> events;
        for (const Stroke& stroke : track.strokes) {
            events.emplace_back(toFrames(stroke.start), stroke.velocity, stroke.key);
            // Drums are not let go: they ring out as their samples do.
            if (!track.instrument.isKit) {
                // Lets go 1 ms early, so that a repeated key is free before it is struck again: a
                // stroke from 0 to 0.5 s ends at frame 22006, and the next begins at 22050. A
                // stroke must last longer than that 1 ms, or its release would sort before its
                // start and the key would keep sounding.
                events.emplace_back(toFrames(stroke.start + stroke.length - 0.001), 0, stroke.key);
            }
        }
        std::ranges::sort(events);
        return events;
    }

    static int bankOf(Instrument instrument) { return instrument.isKit ? kKitBank : 0; }

    // Declared before the synth and so destroyed after it, as the synth uses the settings for as
    // long as it lives.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> mSettings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> mSynth{nullptr, delete_fluid_synth};
    int mFont = 0;
};

/// Raised by hand whenever the studio's code makes different sounds.
constexpr int kStudioVersion = 5;

/// Synths share decoded samples for as long as one of them uses them. This one holds on to every instrument, so that
/// each is decoded once a run.
void keepLoaded(Instrument instrument) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Built on the first call, under the lock, and kept until the program ends. The lock also
    // guards the pinning, as songs may be recorded in parallel.
    static Synth keeper;
    keeper.keepLoaded(instrument);
}

float gainFor(const Sound& sound, double loudness, const Location& where) {
    const std::optional<double> measured = measureLoudness(sound);
    if (!measured) {
        throw Error(where, "a voice is silent; its notes may be out of the instrument's range");
    }
    // A take measured at -30 with a wanted loudness of -20 needs 10 dB more, a gain of 3.16.
    return decibelsToGain(loudness - *measured);
}

/// The tracks that `chosen` picks, mastered as a whole song when `asSong`.
Sound recordTracks(const Performance& performance, const std::function<bool(const Track&)>& chosen, bool asSong,
                   const Location& where) {
    // Tracks without strokes are left out here, or `gainFor` would reject them as silent.
    const auto plays = [&](const Track& track) { return !track.strokes.empty() && chosen(track); };
    // First, so that the library's one-time set-up happens under the keeper's lock.
    for (const Track& track : performance.tracks) {
        if (plays(track) && track.instrument.voice == 0) {
            keepLoaded(track.instrument);
        }
    }
    // One for each recording, so that parallel recordings share no channel or playing notes. It
    // comes after the keeper has pinned the instruments, and so finds their samples already
    // decoded.
    Synth synth;
    const size_t frames = toFrames(performance.seconds);
    Mixer mixer(performance, frames);
    // One buffer serves all tracks in turn, so whatever plays into it must replace its contents,
    // not add to them.
    Sound take(frames);
    for (const Track& track : performance.tracks) {
        if (!plays(track)) {
            continue;
        }
        if (track.instrument.voice != 0) {
            playVoice(track, take);
        } else {
            synth.play(track, take);
        }
        mixer.add(track, take, gainFor(take, track.placement.level, where));
    }
    Sound mix = mixer.finish();
    // Before mastering, so that loudness and peaks are judged on the ending as it will be heard.
    fade(mix, 0, performance.fadeSeconds);
    master(mix, performance.loudness, kCeiling, asSong, where);
    return mix;
}

}  // namespace

Sound record(const Performance& performance, const Location& where) {
    return recordTracks(
        performance, [](const Track&) { return true; }, true, where);
}

Sound recordPart(const Performance& performance, std::string_view part, const Location& where) {
    // Without this check a part that no track has would end up as a mix of nothing instead of a
    // clear error.
    if (std::ranges::none_of(performance.tracks, [&](const Track& track) { return track.part == part; })) {
        throw Error(where, fmt::format("no track plays the {}", part));
    }
    return recordTracks(
        performance, [&](const Track& track) { return track.part == part; }, false, where);
}

Sound recordAccompaniment(const Performance& performance, const Location& where) {
    const auto accompanies = [](const Track& track) { return track.part != "lead" && track.part != "guest"; };
    return recordTracks(performance, accompanies, false, where);
}

Hash fingerprint(const Performance& performance) {
    Hash hash;
    const auto add = [&](std::initializer_list<double> values) {
        // Hashes the exact bytes of the numbers, so even the smallest change in a time or level
        // gives another fingerprint.
        hash.add({reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(double)});
    };
    add({kStudioVersion, performance.seconds, performance.fadeSeconds, performance.loudness, performance.tempo});
    hash.add(performance.duck);
    // The binding names every field of a track, so a new field stops this from compiling until it
    // is dealt with here. The fields of a stroke, a placement or the performance have no such
    // guard and must be added by hand.
    for (const auto& [instrument, placement, strokes, part] : performance.tracks) {
        hash.add(instrument.program).add(instrument.isKit).add(instrument.voice).add(part);
        add({placement.level, placement.pan, placement.reverb, placement.delay});
        for (const Stroke& stroke : strokes) {
            // The casts are needed because braces do not allow an int variable to turn into a
            // double.
            add({stroke.start, stroke.length, static_cast<double>(stroke.key), static_cast<double>(stroke.velocity)});
        }
    }
    return hash;
}

}  // namespace bake
