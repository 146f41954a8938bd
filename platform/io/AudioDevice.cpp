// The sound device as the music and the effects see it: opened, lost, grown and closed through its life
// (SoundDevice.h), the music going on silently from its place while there is none, and on the device once it comes.
#include "io/Audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/AudioState.h"
#include "io/BufferNeed.h"
#include "io/Files.h"
#include "io/SoundDevice.h"
#include "io/SoundServer.h"

namespace Audio {
namespace internal {
namespace {

/// Called on the mixer's thread, with the device locked, after each buffer has been mixed. The device's lock may be
/// taken again on the thread that holds it, which is all the mixer's queries do.
void countHanded(void*, Uint8*, int bytes) {
    const auto now = std::chrono::steady_clock::now();
    const bool isMusic = Mix_PlayingMusic() && !Mix_PausedMusic();
    const double seconds = static_cast<double>(bytes) / (kBytesPerFrame * kSampleRate);
    {
        const std::scoped_lock guard(handed().lock);
        Handed& device = handed();
        device.need.mixed(now);
        if (isMusic) {
            device.end += seconds;
            device.latency = seconds;
            device.hasStarted = true;
            device.at = now;
        }
    }
    SoundServer::afterMixing(seconds, now);
}

/// Where the track that plays is, in seconds, when the device goes: as far as the listener has heard it, which is where
/// the rows stand.
double placeOfTrack() {
    const State& audio = state();
    if (!audio.track.music) return getMusicPosition();
    return getMusicHeardPosition().value_or(std::max(Mix_GetMusicPosition(audio.track.music.get()), 0.0));
}

/// The device goes (lost, or grown): the music goes on silently from its place, and what the mixer made of the track
/// and of the preloaded one is handed over, to be freed on the device's thread once the device has closed. The effects
/// are kept for the next device, which has the same format.
std::function<void()> letDeviceGo() {
    State& audio = state();
    if (!audio.device) return {};
    if (audio.track.music) {
        const bool hasEnded = !audio.paused && !Mix_PlayingMusic();
        const double place = placeOfTrack();
        if (hasEnded) {
            stopMusic();
        } else {
            setSilentPosition(audio.paused ? audio.silentPosition : place);
        }
    }
    audio.device.reset();
    auto played =
        std::make_shared<std::pair<Music, Music>>(std::move(audio.track.music), std::move(audio.preloaded.music));
    audio.preloaded = {};
    return [played] { *played = {}; };
}

/// The track that plays silently goes on on the device, at its place; a paused one waits there.
void playTrackOnDevice() {
    State& audio = state();
    if (audio.track.path.empty() || audio.track.music) return;
    const double place = getMusicPosition();
    Track track = loadTrack(audio.track.path);
    if (!track.music) return;
    track.loop = audio.track.loop;
    audio.track = std::move(track);
    const double length = Mix_MusicDuration(audio.track.music.get());
    double at = place;
    if (audio.track.loop && length > 0) at = std::fmod(place, length);
    // A track that ended meanwhile stays ended.
    if (length > 0 && at >= length) return;
    const DeviceLock hold(audio.device);
    Mix_PlayMusic(audio.track.music.get(), audio.track.loop ? -1 : 0);
    Mix_SetMusicPosition(at);
    if (audio.paused) Mix_PauseMusic();
    restartHanded(at);
}

/// A device that has come, at the start, after a loss or with a larger buffer.
void takeDevice(const SoundDevice::Opened& opened) {
    State& audio = state();
    {
        const std::scoped_lock guard(handed().lock);
        handed().need = BufferNeed(opened.frames);
    }
    audio.device = opened;
    setMusicVolume(getMusicVolume());
    setEffectsVolume(getEffectsVolume());
    // Effects asked for without a device are loaded when next played; those loaded on an earlier device keep its
    // format, which is this one's.
    std::erase_if(audio.effects, [](const auto& effect) { return !effect.second && Files::exists(effect.first); });
    playTrackOnDevice();
}

/// What an opening came to.
void settle(const SoundDevice::Outcome& outcome) {
    State& audio = state();
    if (outcome.opened) {
        takeDevice(*outcome.opened);
        if (std::exchange(audio.hasSaidSilent, false)) {
            Log::warn("the sound is back, through {} with {} frames", outcome.opened->driver, outcome.opened->frames);
        }
    } else if (!std::exchange(audio.hasSaidSilent, true)) {
        Log::warn("{}; playing silently", outcome.failure);
    }
}

/// Opens a device of `frames`, waiting for it kLongestOpening at most.
void openDevice(int frames, bool isRetrying, std::function<void()> afterClosing = {}) {
    State& audio = state();
    audio.life->open(frames, isRetrying, std::move(afterClosing));
    if (isRetrying) return;
    if (const std::optional<SoundDevice::Outcome> outcome = audio.life->wait(kLongestOpening)) {
        settle(*outcome);
    } else if (!std::exchange(audio.hasSaidSilent, true)) {
        Log::warn("the sound server did not answer within a second; playing silently for now");
    }
}

}  // namespace

/// Between two tracks, where a gap is least heard, a device that has run dry is opened again with a buffer that
/// outlasts the longest delay seen. What the mixer did before the first track counts as well: the start, the menus and
/// the song list's previews, which are tracks too, show a busy machine before a song begins. The effects are kept:
/// they are in the same format.
void growBufferIfLate() {
    State& audio = state();
    if (!audio.device) return;
    int frames = 0;
    {
        const std::scoped_lock guard(handed().lock);
        frames = handed().need.frames();
    }
    if (frames <= audio.device->frames) return;
    stopMusic();
    Log::info("the sound dropped out on a busy machine; its buffer now holds {} frames", frames);
    openDevice(frames, false, letDeviceGo());
}

}  // namespace internal

using namespace internal;

void open() {
    open([](std::unique_ptr<SoundDevice::Driver> machine) { return machine; });
}

void open(const DriverChoice& choose) {
    State& audio = state();
    if (audio.life) return;
    // A device of an earlier open() that a stalled server keeps from closing holds SDL's sound.
    if (SoundDevice::isAnyClosing()) {
        Log::warn("no sound device; playing silently");
        return;
    }
    audio.effects.clear();
    audio.life = std::make_shared<SoundDevice>(choose(SoundDevice::machine(kChannels, countHanded)));
    openDevice(BufferNeed::openingFramesHere(), false);
}

void poll() {
    State& audio = state();
    if (!audio.life) return;
    if (audio.device && audio.life->isLost(*audio.device)) {
        Log::warn("the sound device was lost; playing silently until a sound server answers");
        audio.hasSaidSilent = true;
        const int frames = audio.device->frames;
        openDevice(frames, true, letDeviceGo());
    }
    if (const std::optional<SoundDevice::Outcome> outcome = audio.life->take()) settle(*outcome);
}

const std::string& getDriverName() {
    static const std::string none;
    return state().device ? state().device->driver : none;
}

int getBufferFrames() {
    return state().device ? state().device->frames : 0;
}

Lateness getLateness() {
    const std::scoped_lock guard(handed().lock);
    return {handed().need.getLateBuffers(), handed().need.getLongestLateness()};
}

void close() {
    State& audio = state();
    std::shared_ptr<SoundDevice> life = std::move(audio.life);
    if (!life) return;
    // What the mixer holds is freed on the device's thread once the device has closed; the game goes on without a
    // device at once. Past the wait the device is left open as it is: the process may end with it, as SDL's thread
    // then mixes nothing of the game's.
    auto played = std::make_shared<State>(std::exchange(audio, {}));
    played->life = nullptr;
    if (!life->close(kLongestClose, [played] { *played = {}; })) {
        Log::warn("the sound server does not answer; the sound device is left open");
    }
}

}  // namespace Audio
