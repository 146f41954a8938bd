// The sound server's own word on how far behind the mixer it plays, from a real server with an output that plays to
// nobody.
#include "io/SoundServer.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Process.h"
#include "io/Audio.h"

namespace {

using namespace std::chrono_literals;

class SoundServerTest : public testing::Test {
protected:
    SoundServerTest() {
        const std::string socket = folder.path() + "native";
        server = fork();
        if (server == 0) {
            setenv("HOME", folder.path().c_str(), 1);
            setenv("PULSE_RUNTIME_PATH", folder.path().c_str(), 1);
            if (!freopen("/dev/null", "w", stderr)) _exit(126);
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-F",
                   "/dev/null", "--load=module-null-sink sink_name=nobody rate=44100 channels=2",
                   ("--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket).c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(50ms);
        setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    }
    ~SoundServerTest() override {
        Audio::close();
        unsetenv("PULSE_SERVER");
        if (server > 0) kill(server, SIGTERM), waitpid(server, nullptr, 0);
    }

    TemporaryFolder folder;
    pid_t server = -1;
};

TEST_F(SoundServerTest, SaysHowFarBehindTheMixerItPlays) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "SDL's own PulseAudio driver leaks what it asks the server for";
#endif
    ASSERT_GT(server, 0);
    Audio::open();
    ASSERT_EQ(Audio::getDriverName(), "pulseaudio") << "is pulseaudio installed?";
    Audio::playMusic("cv/2000.mp3");
    std::optional<double> depth;
    // An idle server first holds a new stream for about two seconds: that is no answer.
    for (int i = 0; i < 50 && !depth; ++i) {
        std::this_thread::sleep_for(100ms);
        depth = SoundServer::getDepthSeconds();
    }
    ASSERT_TRUE(depth);
    // The buffer just mixed, all of it still to be written, and the server's queue and output behind it.
    const double buffer = Audio::getBufferFrames() / 44100.0;
    EXPECT_GT(*depth, buffer);
    EXPECT_LT(*depth, buffer + 0.1);
}

}  // namespace
