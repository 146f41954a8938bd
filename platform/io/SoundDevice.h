// The sound device's life: opened, grown, lost, opened again and closed. A sound server may stall at any of these (SDL
// waits for each of its answers), so each is done on the device's own thread, one after the other, and the game's
// thread waits for it no longer than a deadline; what comes later is taken at its next look.
//  - Opening, the first as well as a reopening with a larger buffer, has a deadline for the whole of it: past it the
//    game plays silently, and a device that opens later is taken then.
//  - A device that the driver reports lost (its sound server went away) is closed, and opened again once a second
//    until a server answers.
//  - Closing has a deadline of its own: a device that a stalled server keeps from closing is left as it is, the
//    process may end with it, and none opens again until it has closed.
// The driver does the opening and closing itself; tests give one of their own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SoundDevice {
public:
    struct Opened {
        /// SDL's name of the driver.
        std::string driver;
        /// SDL's id of the device; 0 where it is not known.
        unsigned id = 0;
        int frames = 0;
    };

    /// How an opening came out: a device, or why there is none.
    struct Outcome {
        std::optional<Opened> opened;
        std::string failure;
    };

    class Driver {
    public:
        virtual ~Driver() = default;
        /// On the device's thread; may wait for a sound server. `isWanted` says at once whether the opening is still
        /// wanted: an opening that a close() or a later open() took the place of stops at the next wait that it can
        /// cut short, with any failure.
        virtual Outcome open(int frames, const std::function<bool()>& isWanted) = 0;
        /// On the device's thread, for a device that open() gave; may wait for a sound server.
        virtual void close() = 0;
        /// On the game's thread, at once: whether the device that open() gave is gone.
        virtual bool isLost(const Opened& device) = 0;
        /// On the device's thread, as it ends: lets go of what the driver keeps for the thread.
        virtual void leave() {}
    };

    /// SDL and its mixer, through the driver that SoundDriver.h chooses, with `channels` for effects and
    /// `afterMixing` called on the mixer's thread after each buffer.
    static std::unique_ptr<Driver> machine(int channels, void (*afterMixing)(void*, unsigned char*, int));

    /// How long after a failed attempt a lost device is tried again.
    static constexpr std::chrono::seconds kRetryEvery{1};

    explicit SoundDevice(std::unique_ptr<Driver> driver);
    /// Closes the device without waiting for it.
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Whether a device of an earlier life is still on its way to closing.
    static bool isAnyClosing();

    /// Opens a device of `frames`, first closing the one that is open, and then running `afterClosing` on the device's
    /// thread (what must not outlive the old device, freed after it). With `isRetrying`, a failed attempt is made again
    /// every kRetryEvery until one opens; a later open() or a close() ends the waiting at once, and no attempt is made
    /// for it.
    void open(int frames, bool isRetrying, std::function<void()> afterClosing = {});
    /// The outcome of the latest open(), waited for `deadline` at most; nothing when it has not come by then, or
    /// has already been taken.
    std::optional<Outcome> wait(std::chrono::milliseconds deadline);
    /// The outcome of the latest open() once it has come, once; at once.
    std::optional<Outcome> take();
    /// At once.
    bool isLost(const Opened& device);
    /// Closes the device and ends its thread, then runs `afterClosing` there. False when `deadline` passed first.
    bool close(std::chrono::milliseconds deadline, std::function<void()> afterClosing = {});

private:
    struct Shared;
    std::shared_ptr<Shared> mShared;
};
