#include "io/Audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "io/BufferNeed.h"
#include "io/Files.h"
#include "io/SoundDriver.h"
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
};

struct State {
    bool hasDevice = false;
    int bufferFrames = kBufferFrames;
    /// The device that the mixer opened, for its lock.
    SDL_AudioDeviceID device = 0;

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
    /// The driver that open() chose.
    std::string driver;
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
/// A sound server that says nothing for this long at the start is taken to be gone.
constexpr std::chrono::seconds kServerSilence(1);
/// A quit waits no longer than this for the device to close. SDL closes it only once its thread has heard from the
/// sound server again, which a stalled server may never let it.
constexpr std::chrono::milliseconds kLongestClose(500);

/// A device that was left open on its way to closing; nothing may open one until it has closed.
std::atomic<bool> isClosing = false;

/// The mixer keeps its device to itself; it is the only one open.
SDL_AudioDeviceID findOpenDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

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

/// Drivers that play through a sound server that can say where it is, and that write each buffer from the mixer's own
/// thread once it has been mixed (SDL's PipeWire driver mixes on the server's thread, which must not wait for an
/// answer).
bool isServed(const std::string& driver) {
    return driver == "pulseaudio";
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

bool openDevice(int frames) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, frames, nullptr, 0) != 0) return false;
    {
        const std::scoped_lock guard(handed().lock);
        handed().need = BufferNeed(frames);
    }
    State& audio = state();
    audio.hasDevice = true;
    audio.bufferFrames = frames;
    audio.driver = SDL_GetCurrentAudioDriver();
    Mix_AllocateChannels(kChannels);
    // The mixer's thread asks the server after each buffer, so the asking is ready before the first and ends after
    // the last (setting the post-mix waits for a buffer that is being mixed).
    if (isServed(audio.driver)) SoundServer::start();
    Mix_SetPostMix(countHanded, nullptr);
    audio.device = findOpenDevice();
    setMusicVolume(getMusicVolume());
    setEffectsVolume(getEffectsVolume());
    return true;
}

void closeDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    SoundServer::stop();
    Mix_CloseAudio();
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
    audio.preloaded = {};
    closeDevice();
    if (!openDevice(frames)) {
        audio.hasDevice = false;
        Log::warn("the sound device did not open again ({}); playing silently", SDL_GetError());
        return;
    }
    Log::info("the sound dropped out on a busy machine; its buffer now holds {} frames", frames);
}

}  // namespace

void open() {
    std::vector<std::string> drivers;
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) drivers.emplace_back(SDL_GetAudioDriver(index));
    const std::optional<std::string> driver = SoundDriver::choose(SoundDriver::thisMachine(), drivers);
    if (!driver || isClosing) {
        Log::warn("no sound device; playing silently");
        return;
    }
    // SDL would wait half a minute for a server that took the connection and says nothing.
    if (isServed(*driver) && !SoundServer::answersWithin(kServerSilence)) {
        Log::warn("the sound server did not answer within a second; playing silently");
        return;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver->c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openDevice(BufferNeed::openingFramesHere())) {
        Log::warn("no sound device ({}); playing silently", SDL_GetError());
        return;
    }
    state().effects.clear();
}

const std::string& getDriverName() {
    return state().driver;
}

int getBufferFrames() {
    return state().hasDevice ? state().bufferFrames : 0;
}

Lateness getLateness() {
    const std::scoped_lock guard(handed().lock);
    return {handed().need.getLateBuffers(), handed().need.getLongestLateness()};
}

void close() {
    State played = std::exchange(state(), {});
    if (!played.hasDevice) return;
    // Whatever waits for SDL's thread waits on a thread of its own, with what the device played; the game goes on
    // without a device at once. Past the wait the device is left open as it is: the process may end with it, as SDL's
    // thread then mixes nothing of the game's.
    isClosing = true;
    std::promise<void> closed;
    std::future<void> isClosed = closed.get_future();
    std::thread closer([played = std::move(played), closed = std::move(closed)]() mutable {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        played = {};
        closeDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        isClosing = false;
        closed.set_value();
    });
    if (isClosed.wait_for(kLongestClose) == std::future_status::ready) {
        closer.join();
    } else {
        closer.detach();
        Log::warn("the sound server does not answer; the sound device is left open");
    }
}

void playMusic(const std::string& path, bool loop) {
    State& audio = state();
    growBufferIfLate();
    Track next = audio.preloaded.path == path ? std::exchange(audio.preloaded, {}) : loadTrack(path);
    stopMusic();
    audio.track = std::move(next);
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
