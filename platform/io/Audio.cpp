/*
 * Plays music and effects through SDL_mixer, and keeps the music's position by the clock while the
 * track has no mixer music. A new track is loaded, takes the place of the one before, and starts
 * together with the count of what the device has taken, from which the heard position is worked
 * out. Where the device's lock and that of Handed are both needed, the device's comes first, as on
 * the mixer's thread.
 */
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

State& state() {
    static auto* instance = new State;
    return *instance;
}
// Never destroyed: a device left open may still call the mixer's thread while the process ends.
Handed& handed() {
    static auto* instance = new Handed;
    return *instance;
}
// Clearing hasStarted holds the heard position at `seconds` until the next buffer is mixed;
// setting `at` gives the device a fresh kDeviceSilence to take it.
void restartHanded(double seconds) {
    const std::scoped_lock guard(handed().lock);
    handed().end = seconds;
    handed().hasStarted = false;
    handed().at = std::chrono::steady_clock::now();
}
// A volume of 0.5 gives 64, as MIX_MAX_VOLUME is 128.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool isThere(const std::string& path) {
    if (Files::exists(path)) return true;
    Log::badAsset(path);
    return false;
}

// An empty path means that the track could not be loaded, and nothing plays; a path with null
// music is a track that plays silently.
Track loadTrack(const std::string& path) {
    if (!isThere(path)) return {};
    if (!state().device) return {path, nullptr};
    Music music(Mix_LoadMUS(Files::fullPath(path).c_str()));
    if (music) return {path, std::move(music)};
    Log::badAsset(path, Mix_GetError());
    return {};
}

namespace {

Mix_Chunk* loadEffect(const std::string& path) {
    // The entry stays even when loading fails, so a bad file is reported once and not at every
    // playing.
    const auto [entry, isNew] = state().effects.try_emplace(path);
    if (isNew && isThere(path) && state().device) {
        entry->second.reset(Mix_LoadWAV(Files::fullPath(path).c_str()));
        if (!entry->second) Log::badAsset(path, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace

void setSilentPosition(double seconds) {
    state().silentPosition = seconds;
    state().silentSince = Clock::monotonic();
}

}  // namespace internal

using namespace internal;

void playMusic(const std::string& path, bool loop) {
    State& audio = state();
    // Comes before the preloaded track is taken: growing the buffer lets the device go and drops
    // that track with it.
    growBufferIfLate();
    Track next = audio.preloaded.path == path ? std::exchange(audio.preloaded, {}) : loadTrack(path);
    stopMusic();
    audio.track = std::move(next);
    audio.track.loop = loop;
    if (!audio.track.music) return;
    // Between two buffers, so that none falls between the start and the count.
    const DeviceLock hold(audio.device);
    Mix_PlayMusic(audio.track.music.get(), loop ? -1 : 0);
    restartHanded(0);
}

void preloadMusic(const std::string& path) {
    if (state().preloaded.path != path) state().preloaded = loadTrack(path);
}

void stopMusic() {
    if (state().track.music) {
        Mix_HaltMusic();
        // The mixer would carry a pause over to the next track.
        Mix_ResumeMusic();
    }
    state().track = {};
    state().paused = false;
    setSilentPosition(0);
}

void pauseMusic() {
    if (!isMusicPlaying()) return;
    // Read before `paused` is set, since a silent track's position leaves out the running time
    // once it is paused.
    setSilentPosition(getMusicPosition());
    state().paused = true;
    if (state().track.music) Mix_PauseMusic();
}

void resumeMusic() {
    if (!std::exchange(state().paused, false)) return;
    // Time spent paused must not count: a silent track paused at 12 s and resumed 5 s later goes
    // on from 12, not 17.
    state().silentSince = Clock::monotonic();
    if (state().track.music) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    const State& audio = state();
    return !audio.track.path.empty() && !audio.paused && (!audio.track.music || Mix_PlayingMusic());
}

const std::string& getMusicPath() {
    return state().track.path;
}

double getMusicPosition() {
    const State& audio = state();
    // The mixer gives -1 where it cannot tell the position.
    if (audio.track.music) return std::max(Mix_GetMusicPosition(audio.track.music.get()), 0.0);
    return audio.silentPosition + (isMusicPlaying() ? Clock::monotonic() - audio.silentSince : 0);
}

void setMusicPosition(double seconds) {
    if (state().track.path.empty()) return;
    seconds = std::max(seconds, 0.0);
    setSilentPosition(seconds);
    if (!state().track.music) return;
    const DeviceLock hold(state().device);
    Mix_SetMusicPosition(seconds);
    restartHanded(seconds);
}

std::optional<double> getMusicHeardPosition() {
    // Asks the mixer before taking the lock of Handed: its queries lock the device, and the
    // mixer's thread takes the two locks in the other order.
    if (!state().track.music || !isMusicPlaying()) return {};
    const std::optional<double> served = SoundServer::getDepthSeconds();
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock guard(handed().lock);
    const Handed& device = handed();
    if (now - device.at > kDeviceSilence) return {};
    if (!device.hasStarted) return device.end;
    // Between buffers the listener hears on at the pace of real time, up to the end of what has been handed. A sound
    // server says how far behind its mixing a buffer is heard; elsewhere the device plays one buffer while the next is
    // mixed.
    const double since = std::chrono::duration<double>(now - device.at).count();
    // With an end of 10.00 s and a depth of 0.04, the listener is at 9.99 after 0.03 s, and stays
    // at 10.00 from 0.04 s on.
    return std::min(device.end - served.value_or(device.latency) + since, device.end);
}

float getMusicVolume() {
    return state().musicVolume;
}

void setMusicVolume(float volume) {
    // Kept without a device too, and applied when one is taken.
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state().device) Mix_VolumeMusic(toMixerVolume(state().musicVolume));
}

int playEffect(const std::string& path, bool loop) {
    State& audio = state();
    ++audio.playCounts[path];
    // Ids start at 1, so the zeros that idsByChannel begins with match no effect.
    ++audio.lastId;
    Mix_Chunk* chunk = loadEffect(path);
    // An effect loaded on a device that has since gone waits for the next; the mixer is not to be touched meanwhile.
    if (chunk && audio.device) {
        // With every channel busy the effect is dropped.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) audio.idsByChannel[channel] = audio.lastId;
    }
    return audio.lastId;
}

void preloadEffect(const std::string& path) {
    loadEffect(path);
}

void stopEffect(int id) {
    for (int channel = 0; state().device && channel < kChannels; ++channel) {
        // A channel used again carries the newer id, so the id of an effect that has ended cannot
        // stop a later one.
        if (state().idsByChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void stopAllEffects() {
    if (state().device) Mix_HaltChannel(-1);
}

float getEffectsVolume() {
    return state().effectsVolume;
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state().device) Mix_Volume(-1, toMixerVolume(state().effectsVolume));
}

int getPlayCount(const std::string& path) {
    return state().playCounts[path];
}

}  // namespace Audio
