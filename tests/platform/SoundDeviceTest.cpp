// The sound device's life through a driver that the test holds: SDL's silent driver, which plays in real time, whose
// opening and closing a test can hold for as long as it likes (a stalled sound server), and whose device it can
// lose (a server killed) and keep from opening again (no server yet). A call that waited for a held driver would hang
// the test; none is timed.
#include "io/SoundDevice.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Process.h"
#include "core/Clock.h"
#include "io/Audio.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kSong = "cv/2000.mp3";

/// What the test does to the driver.
struct Hold {
    std::atomic<bool> isServerDown = false;
    std::atomic<bool> isLost = false;
    std::atomic<int> opens = 0;
    /// Attempts that found no server.
    std::atomic<int> refusals = 0;

    void holdOpening(bool hold) { set(isOpeningHeld, hold); }
    void holdClosing(bool hold) { set(isClosingHeld, hold); }
    void waitWhile(const bool& held) {
        std::unique_lock guard(lock);
        released.wait(guard, [&] { return !held; });
    }

    std::mutex lock;
    std::condition_variable released;
    bool isOpeningHeld = false;
    bool isClosingHeld = false;

private:
    void set(bool& held, bool hold) {
        const std::scoped_lock guard(lock);
        held = hold;
        released.notify_all();
    }
};

class HeldDriver final : public SoundDevice::Driver {
public:
    HeldDriver(std::unique_ptr<Driver> machine, std::shared_ptr<Hold> hold)
        : mMachine(std::move(machine)), mHold(std::move(hold)) {}

    SoundDevice::Outcome open(int frames, const std::function<bool()>& isWanted) override {
        ++mHold->opens;
        mHold->waitWhile(mHold->isOpeningHeld);
        if (mHold->isServerDown) {
            ++mHold->refusals;
            return {.failure = "no sound server"};
        }
        // The first as on a quiet machine, whatever the tests beside this one do, so that it may grow.
        return mMachine->open(std::exchange(mIsFirst, false) ? 512 : frames, isWanted);
    }
    void close() override {
        mHold->waitWhile(mHold->isClosingHeld);
        mMachine->close();
    }
    bool isLost(const SoundDevice::Opened& device) override {
        return mHold->isLost.exchange(false) || mMachine->isLost(device);
    }
    void leave() override { mMachine->leave(); }

private:
    std::unique_ptr<Driver> mMachine;
    std::shared_ptr<Hold> mHold;
    bool mIsFirst = true;
};

/// A device that plays nowhere, for a life of its own beside the one that Audio holds.
class Nowhere final : public SoundDevice::Driver {
public:
    SoundDevice::Outcome open(int frames, const std::function<bool()>&) override {
        return {.opened = SoundDevice::Opened{"nowhere", 0, frames}};
    }
    void close() override {}
    bool isLost(const SoundDevice::Opened&) override { return false; }
};

class SoundDeviceTest : public testing::Test {
protected:
    SoundDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::open([hold = hold](std::unique_ptr<SoundDevice::Driver> machine) {
            return std::make_unique<HeldDriver>(std::move(machine), hold);
        });
    }
    ~SoundDeviceTest() override {
        hold->holdOpening(false);
        hold->holdClosing(false);
        Audio::close();
        until([] { return !SoundDevice::isAnyClosing(); });
    }

    /// Polls as the frames do until `done`, for ten seconds at most.
    static bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            std::this_thread::sleep_for(10ms);
            Audio::poll();
        }
        return done();
    }
    static bool hasDevice() { return !Audio::getDriverName().empty(); }

    std::shared_ptr<Hold> hold = std::make_shared<Hold>();
};

TEST_F(SoundDeviceTest, ALostDeviceOpensAgainWhenAServerAnswersWithTheMusicAtItsPlace) {
    ASSERT_EQ(Audio::getDriverName(), "dummy");
    Audio::playMusic(kSong);
    Audio::setMusicPosition(20);
    ASSERT_TRUE(until([] { return Audio::getMusicPosition() > 20.3; }));

    const double before = Audio::getMusicHeardPosition().value_or(Audio::getMusicPosition());
    const double lostAt = Clock::monotonic();
    hold->isServerDown = true;
    hold->isLost = true;
    Audio::poll();
    EXPECT_FALSE(hasDevice());
    EXPECT_TRUE(Audio::isMusicPlaying()) << "the song goes on silently";
    EXPECT_FALSE(Audio::getMusicHeardPosition());
    EXPECT_NEAR(Audio::getMusicPosition(), before, 0.05);
    Audio::playEffect("mp3/btn.mp3");

    // Tried again, and again, while no server answers.
    const int opens = hold->opens;
    ASSERT_TRUE(until([&] { return hold->opens >= opens + 2; }));
    EXPECT_FALSE(hasDevice());

    hold->isServerDown = false;
    ASSERT_TRUE(until(hasDevice));
    EXPECT_EQ(Audio::getDriverName(), "dummy");
    const double place = before + Clock::monotonic() - lostAt;
    EXPECT_NEAR(Audio::getMusicPosition(), place, 0.15) << "the device plays the song where it would be by now";
    ASSERT_TRUE(until([] { return Audio::getMusicHeardPosition() > 0; })) << "and the heard time follows it";
    EXPECT_NEAR(*Audio::getMusicHeardPosition(), Audio::getMusicPosition(), 0.1);

    // A song paused while there was no device waits at its place.
    hold->isServerDown = true;
    hold->isLost = true;
    Audio::poll();
    Audio::pauseMusic();
    const double paused = Audio::getMusicPosition();
    hold->isServerDown = false;
    ASSERT_TRUE(until(hasDevice));
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_NEAR(Audio::getMusicPosition(), paused, 0.05);
    Audio::resumeMusic();
    EXPECT_TRUE(until([&] { return Audio::getMusicPosition() > paused + 0.1; }));
}

TEST_F(SoundDeviceTest, AStalledServerHoldsNeitherTheOpeningNorTheGrowingNorTheClosing) {
    // The opening: the game plays silently, and the device is taken once it comes, with the song at its place.
    Audio::close();
    hold->holdOpening(true);
    Audio::open([hold = hold](std::unique_ptr<SoundDevice::Driver> machine) {
        return std::make_unique<HeldDriver>(std::move(machine), hold);
    });
    EXPECT_FALSE(hasDevice());
    Audio::playMusic(kSong);
    const double started = Clock::monotonic();
    EXPECT_TRUE(Audio::isMusicPlaying());
    hold->holdOpening(false);
    ASSERT_TRUE(until(hasDevice));
    EXPECT_NEAR(Audio::getMusicPosition(), Clock::monotonic() - started, 0.15);

    // The growing between two tracks, after the mixer was kept from the device twice.
    ASSERT_TRUE(until([] { return Audio::getMusicPosition() > 1; }));
    for (int i = 0; i < 2; ++i) {
        stopThisProcess(60ms);
        std::this_thread::sleep_for(40ms);
    }
    hold->holdClosing(true);
    Audio::playMusic(kSong);
    EXPECT_FALSE(hasDevice());
    EXPECT_TRUE(Audio::isMusicPlaying());
    hold->holdClosing(false);
    ASSERT_TRUE(until(hasDevice));
    EXPECT_EQ(Audio::getBufferFrames(), 2048);

    // The closing: the device is left to close by itself, and none opens meanwhile.
    hold->holdClosing(true);
    Audio::close();
    Audio::open();
    EXPECT_FALSE(hasDevice());
    Audio::close();
    hold->holdClosing(false);
    ASSERT_TRUE(until([] { return !SoundDevice::isAnyClosing(); }));
    Audio::open();
    EXPECT_EQ(Audio::getDriverName(), "dummy");
}

TEST_F(SoundDeviceTest, AQuitOrAnotherOpeningWhileALostDeviceIsTriedAgainWaitsForNoAttempt) {
    // The quit: an attempt would wait for a server that says nothing, longer than a quit waits for the device.
    hold->isServerDown = true;
    hold->isLost = true;
    const int refused = hold->refusals;
    Audio::poll();
    ASSERT_TRUE(until([&] { return hold->refusals > refused; }));
    const int opens = hold->opens;
    hold->holdOpening(true);
    testing::internal::CaptureStderr();
    Audio::close();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(SoundDevice::isAnyClosing()) << "the device's thread has ended";
    EXPECT_EQ(hold->opens, opens);
    EXPECT_EQ(told.find("left open"), std::string::npos) << told;

    // A later opening: the one that was tried again is given up at once, and only the later one is attempted.
    auto server = std::make_shared<Hold>();
    server->isServerDown = true;
    SoundDevice device(std::make_unique<HeldDriver>(std::make_unique<Nowhere>(), server));
    device.open(512, true);
    ASSERT_TRUE(until([&] { return server->refusals > 0; }));
    server->isServerDown = false;
    device.open(1024, false);
    const std::optional<SoundDevice::Outcome> later = device.wait(std::chrono::milliseconds(500));
    EXPECT_TRUE(later && later->opened);
    EXPECT_EQ(server->opens, 2);
    EXPECT_TRUE(device.close(std::chrono::milliseconds(500)));
}

TEST(SoundDeviceQuit, AQuitWhileASilentServerIsAskedWaitsForNoAnswer) {
    // A server that takes the connection and never says a word.
    const TemporaryFolder folder;
    const std::string path = folder.path() + "silent";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);

    SoundDevice device(SoundDevice::machine(1, nullptr));
    device.open(512, false);
    EXPECT_TRUE(device.close(500ms)) << "the question is not waited for";
    unsetenv("PULSE_SERVER");
    ::close(listener);
}

}  // namespace
