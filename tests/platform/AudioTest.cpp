#include "io/Audio.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Process.h"
#include "core/Log.h"

namespace {

constexpr auto kSong = "cv/2000.mp3";

struct Music : testing::TestWithParam<const char*> {
    Music() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        Audio::open();
    }
    ~Music() override { Audio::close(); }

    static bool passes(double position) {
        for (int i = 0; i < 1000 && Audio::getMusicPosition() <= position; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Audio::getMusicPosition() > position;
    }
};

TEST_P(Music, PlaysSeeksPausesAndStaysStopped) {
    Audio::setMusicVolume(0.5f);
    Audio::playMusic(kSong);
    Audio::pauseMusic();
    Audio::setMusicPosition(30);
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_NEAR(Audio::getMusicPosition(), 30, 0.05);
    Audio::resumeMusic();
    EXPECT_TRUE(passes(30.1));

    Audio::pauseMusic();
    Audio::playMusic(kSong);
    EXPECT_LT(Audio::getMusicPosition(), 29);
    EXPECT_TRUE(passes(0.1)) << "a pause must not outlast its track";
    EXPECT_EQ(Audio::getMusicVolume(), 0.5f);

    Audio::pauseMusic();
    Audio::stopMusic();
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());

    Audio::playMusic("cv/none.mp3");
    Audio::playEffect("mp3/none.mp3");
    EXPECT_EQ(Log::takeBadAssets().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Music, testing::Values("dummy", "no-such-driver"));

TEST(BusyMachine, AMixerThatIsKeptFromTheDeviceGetsALargerBufferWithTheNextTrack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::open();
    // Larger while other tests keep every core busy.
    const int opened = Audio::getBufferFrames();
    EXPECT_TRUE(opened == 512 || opened == 1024 || opened == 2048) << opened;
    // Once is a hitch; twice is a busy machine, but not in the first moments of a device, which may wait for its
    // sound server.
    const auto standStillTwice = [] {
        for (int i = 0; i < 2; ++i) {
            stopThisProcess(std::chrono::milliseconds(60));
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    };
    standStillTwice();
    Audio::playMusic(kSong);
    EXPECT_EQ(Audio::getBufferFrames(), opened);

    std::this_thread::sleep_for(std::chrono::seconds(1));
    standStillTwice();
    // The track that plays goes on as it is; the next needs the largest buffer to outlast such a stall.
    EXPECT_EQ(Audio::getBufferFrames(), opened);
    Audio::playMusic(kSong);
    EXPECT_EQ(Audio::getBufferFrames(), 2048);
    const auto start = std::chrono::steady_clock::now();
    while (Audio::getMusicPosition() < 0.1 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(Audio::getMusicPosition(), 0.1) << "the track plays on the new device";
    Audio::close();
}

}  // namespace
