// The device as SDL and its mixer open it.
#include "io/SoundDevice.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "io/BufferNeed.h"
#include "io/SoundDriver.h"
#include "io/SoundServer.h"

namespace {

/// A sound server that says nothing for this long counts as none: SDL would wait half a minute for one that took the
/// connection and says nothing.
constexpr std::chrono::seconds kServerSilence(1);

/// Drivers that play through a sound server that can say where it is, and that write each buffer from the mixer's own
/// thread once it has been mixed (SDL's PipeWire driver mixes on the server's thread, which must not wait for an
/// answer).
bool isServed(const std::string& driver) {
    return driver == "pulseaudio";
}

/// The mixer keeps its device to itself; it is the only one open.
SDL_AudioDeviceID findOpenDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

class Machine final : public SoundDevice::Driver {
public:
    Machine(int channels, void (*afterMixing)(void*, Uint8*, int)) : mChannels(channels), mAfterMixing(afterMixing) {}

    SoundDevice::Outcome open(int frames, const std::function<bool()>& isWanted) override {
        std::vector<std::string> drivers;
        for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) drivers.emplace_back(SDL_GetAudioDriver(index));
        const std::optional<std::string> driver = SoundDriver::choose(SoundDriver::thisMachine(), drivers);
        if (!driver) return {.failure = "no sound device"};
        if (isServed(*driver) && !SoundServer::answersWithin(kServerSilence, isWanted)) {
            return {.failure = "the sound server did not answer within a second"};
        }
        // SDL waits for the server at every step from here on, and a quit would then wait for it.
        if (!isWanted()) return {.failure = "the sound device is no longer wanted"};
        // A subsystem of its own each time: SDL's connection to a server that went away does not come back.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver->c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return {.failure = fmt::format("no sound device ({})", SDL_GetError())};
        if (Mix_OpenAudioDevice(BufferNeed::kSampleRate, AUDIO_S16SYS, 2, frames, nullptr, 0) != 0) {
            SoundDevice::Outcome failed{.failure = fmt::format("no sound device ({})", SDL_GetError())};
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return failed;
        }
        Mix_AllocateChannels(mChannels);
        mIsServed = isServed(*driver);
        // The mixer's thread asks the server after each buffer, so the asking is ready before the first and ends after
        // the last (setting the post-mix waits for a buffer that is being mixed).
        if (mIsServed) SoundServer::start();
        Mix_SetPostMix(mAfterMixing, nullptr);
        return {.opened = SoundDevice::Opened{SDL_GetCurrentAudioDriver(), findOpenDevice(), frames}};
    }

    void close() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        if (mIsServed) SoundServer::stop();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isLost(const SoundDevice::Opened& device) override {
        // SDL stops a device whose server has gone.
        return device.id != 0 && SDL_GetAudioDeviceStatus(device.id) == SDL_AUDIO_STOPPED;
    }

    /// SDL keeps its errors for each thread, and frees them itself only for its own threads.
    void leave() override { SDL_TLSCleanup(); }

private:
    int mChannels;
    void (*mAfterMixing)(void*, Uint8*, int);
    bool mIsServed = false;
};

}  // namespace

std::unique_ptr<SoundDevice::Driver> SoundDevice::machine(int channels,
                                                          void (*afterMixing)(void*, unsigned char*, int)) {
    return std::make_unique<Machine>(channels, afterMixing);
}
