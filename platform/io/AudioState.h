// What the sources of Audio share: the state of the music and the effects, what the device has taken of the music, and
// the habits of both. The game's thread owns State; Handed is shared with the mixer's thread under its lock.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "io/BufferNeed.h"
#include "io/SoundDevice.h"

namespace Audio::internal {

constexpr int kSampleRate = BufferNeed::kSampleRate;
constexpr int kChannels = 24;
/// Two channels of 16 bits.
constexpr int kBytesPerFrame = 4;

struct FreeMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Music = std::unique_ptr<Mix_Music, FreeMusic>;
using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

struct Track {
    std::string path;
    Music music;  // null without a device
    bool loop = false;
};

struct State {
    /// The device's life; none before open() and after close().
    std::shared_ptr<SoundDevice> life;
    /// The device that plays, while there is one: its driver, its id for the mixer's lock, and its buffer.
    std::optional<SoundDevice::Opened> device;
    /// The game has said that it plays silently, and says so again only once a device has played.
    bool hasSaidSilent = false;

    Track track;
    Track preloaded;
    bool paused = false;
    float musicVolume = 1;
    // Without a device the position is silentPosition, plus the time since silentSince while playing.
    double silentPosition = 0;
    double silentSince = 0;

    std::map<std::string, Chunk> effects;
    std::map<std::string, int> playCounts;
    std::vector<int> idsByChannel = std::vector<int>(kChannels);
    int lastId = 0;
    float effectsVolume = 1;
};

State& state();

/// What the device has taken of the music. The mixer's thread writes it after every buffer; the decoder's own position
/// runs ahead of that by what it has decoded but not yet handed over.
struct Handed {
    using Time = std::chrono::steady_clock::time_point;
    /// Guards the rest: the mixer's thread and the game's both use it.
    std::mutex lock;
    /// The end of the last buffer, in seconds of the track.
    double end = 0;
    /// The device has taken a buffer of the track since it started or was sought.
    bool hasStarted = false;
    /// When the last buffer (or the start or seek) was handed.
    Time at;
    /// The last buffer's length: the device plays it while the next is mixed.
    double latency = 0;
    /// Whether the mixer keeps the device's pace, from every buffer that it hands over, music or not.
    BufferNeed need;
};

Handed& handed();

/// A device that takes nothing for this long is taken to be gone.
constexpr std::chrono::milliseconds kDeviceSilence(500);
/// The whole opening of a device, and of a larger one between two tracks: past this the game plays silently, and the
/// device is taken when it comes.
constexpr std::chrono::seconds kLongestOpening(1);
/// A quit waits no longer than this for the device to close. SDL closes it only once its thread has heard from the
/// sound server again, which a stalled server may never let it.
constexpr std::chrono::milliseconds kLongestClose(500);
/// Holds the mixer's thread between two buffers, where there is a device whose id is known.
struct DeviceLock {
    explicit DeviceLock(const std::optional<SoundDevice::Opened>& device) : id(device ? device->id : 0) {
        if (id) SDL_LockAudioDevice(id);
    }
    ~DeviceLock() {
        if (id) SDL_UnlockAudioDevice(id);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    SDL_AudioDeviceID id;
};
/// The device has taken nothing of the track yet, which starts at `seconds`.
void restartHanded(double seconds);
int toMixerVolume(float volume);
/// A track, loaded for the device where there is one.
Track loadTrack(const std::string& path);
void setSilentPosition(double seconds);
/// Before a track starts.
void growBufferIfLate();

}  // namespace Audio::internal
