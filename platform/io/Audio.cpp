#include "io/Audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/BufferNeed.h"
#include "io/Files.h"
#include "io/SoundDevice.h"
#include "io/SoundServer.h"

namespace Audio {
namespace {

constexpr int kSampleRate = BufferNeed::kSampleRate;
/// A machine too busy to keep the device fed gets a larger buffer (BufferNeed.h): the sound comes later, but whole.
constexpr int kBufferFrames = BufferNeed::kFirstFrames;
constexpr int kChannels = 24;
/// Two channels of 16 bits.
constexpr int kBytesPerFrame = 4;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

struct Track {
    std::string path;
    Music music;  // null without a device
    bool loop = false;
};

struct State {
    /// The device's life; none before open() and after close().
    std::shared_ptr<SoundDevice> life;
    bool hasDevice = false;
    /// The device that plays, while there is one.
    SoundDevice::Opened opened;
    int bufferFrames = kBufferFrames;
    /// The device that the mixer opened, for its lock.
    SDL_AudioDeviceID device = 0;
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

State& state() {
    static auto* instance = new State;
    return *instance;
}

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

Handed& handed() {
    static auto* instance = new Handed;
    return *instance;
}

/// A device that takes nothing for this long is taken to be gone.
constexpr std::chrono::milliseconds kDeviceSilence(500);
/// The whole opening of a device, and of a larger one between two tracks: past this the game plays silently, and the
/// device is taken when it comes.
constexpr std::chrono::seconds kLongestOpening(1);
/// A quit waits no longer than this for the device to close. SDL closes it only once its thread has heard from the
/// sound server again, which a stalled server may never let it.
constexpr std::chrono::milliseconds kLongestClose(500);

/// Holds the mixer's thread between two buffers.
struct DeviceLock {
    explicit DeviceLock(SDL_AudioDeviceID id) : id(id) {
        if (id) SDL_LockAudioDevice(id);
    }
    ~DeviceLock() {
        if (id) SDL_UnlockAudioDevice(id);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    SDL_AudioDeviceID id;
};

void restartHanded(double seconds) {
    const std::scoped_lock guard(handed().lock);
    handed().end = seconds;
    handed().hasStarted = false;
    handed().at = std::chrono::steady_clock::now();
}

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

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool isThere(const std::string& path) {
    if (Files::exists(path)) return true;
    Log::badAsset(path);
    return false;
}

Track loadTrack(const std::string& path) {
    if (!isThere(path)) return {};
    if (!state().hasDevice) return {path, nullptr};
    Music music(Mix_LoadMUS(Files::fullPath(path).c_str()));
    if (music) return {path, std::move(music)};
    Log::badAsset(path, Mix_GetError());
    return {};
}

Mix_Chunk* loadEffect(const std::string& path) {
    const auto [entry, isNew] = state().effects.try_emplace(path);
    if (isNew && isThere(path) && state().hasDevice) {
        entry->second.reset(Mix_LoadWAV(Files::fullPath(path).c_str()));
        if (!entry->second) Log::badAsset(path, Mix_GetError());
    }
    return entry->second.get();
}

void setSilentPosition(double seconds) {
    state().silentPosition = seconds;
    state().silentSince = Clock::monotonic();
}

/// Where the track that plays is, in seconds, when the device goes: as far as the listener has heard it, which is where
/// the rows stand.
double placeOfTrack() {
    const State& audio = state();
    if (!audio.track.music) return getMusicPosition();
    return getMusicHeardPosition().value_or(std::max(Mix_GetMusicPosition(audio.track.music.get()), 0.0));
}

/// The device goes (lost, grown or closed): the music goes on silently from its place, and what the mixer made of the
/// track, the preloaded one and the effects is handed over, to be freed on the device's thread once it has closed.
std::function<void()> letDeviceGo() {
    State& audio = state();
    if (!audio.hasDevice) return {};
    if (audio.track.music) {
        const bool hasEnded = !audio.paused && !Mix_PlayingMusic();
        const double place = placeOfTrack();
        if (hasEnded) {
            stopMusic();
        } else {
            setSilentPosition(audio.paused ? audio.silentPosition : place);
        }
    }
    audio.hasDevice = false;
    audio.device = 0;
    audio.opened = {};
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
    audio.hasDevice = true;
    audio.opened = opened;
    audio.bufferFrames = opened.frames;
    audio.device = opened.id;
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
        Log::warn("the sound server did not answer within a second; playing silently until it does");
    }
}

/// Between two tracks, where a gap is least heard, a device that has run dry is opened again with a buffer that
/// outlasts the longest delay seen. What the mixer did before the first track counts as well: the start, the menus and
/// the song list's previews, which are tracks too, show a busy machine before a song begins. The effects are kept:
/// they are in the same format.
void growBufferIfLate() {
    State& audio = state();
    if (!audio.hasDevice) return;
    int frames = 0;
    {
        const std::scoped_lock guard(handed().lock);
        frames = handed().need.frames();
    }
    if (frames <= audio.bufferFrames) return;
    stopMusic();
    Log::info("the sound dropped out on a busy machine; its buffer now holds {} frames", frames);
    openDevice(frames, false, letDeviceGo());
}

}  // namespace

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
    if (audio.hasDevice && audio.life->isLost(audio.opened)) {
        Log::warn("the sound device was lost; playing silently until a sound server answers");
        audio.hasSaidSilent = true;
        openDevice(audio.bufferFrames, true, letDeviceGo());
    }
    if (const std::optional<SoundDevice::Outcome> outcome = audio.life->take()) settle(*outcome);
}

const std::string& getDriverName() {
    return state().opened.driver;
}

int getBufferFrames() {
    return state().hasDevice ? state().bufferFrames : 0;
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

void playMusic(const std::string& path, bool loop) {
    State& audio = state();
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
    setSilentPosition(getMusicPosition());
    state().paused = true;
    if (state().track.music) Mix_PauseMusic();
}

void resumeMusic() {
    if (!std::exchange(state().paused, false)) return;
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
    return std::min(device.end - served.value_or(device.latency) + since, device.end);
}

float getMusicVolume() {
    return state().musicVolume;
}

void setMusicVolume(float volume) {
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state().hasDevice) Mix_VolumeMusic(toMixerVolume(state().musicVolume));
}

int playEffect(const std::string& path, bool loop) {
    State& audio = state();
    ++audio.playCounts[path];
    ++audio.lastId;
    if (Mix_Chunk* chunk = loadEffect(path)) {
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
    for (int channel = 0; state().hasDevice && channel < kChannels; ++channel) {
        if (state().idsByChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void stopAllEffects() {
    if (state().hasDevice) Mix_HaltChannel(-1);
}

float getEffectsVolume() {
    return state().effectsVolume;
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state().hasDevice) Mix_Volume(-1, toMixerVolume(state().effectsVolume));
}

int getPlayCount(const std::string& path) {
    return state().playCounts[path];
}

}  // namespace Audio
