/*
 * Runs the baker as a child process to render instruments, kits and one small song, then measures
 * the sound instead of comparing it with stored recordings. Most tests go from demo, which renders
 * a file into the temporary folder, through samples, which turns it into numbers, to decibels or
 * crossings over a window of seconds. Others let the baker measure or check and read the figures
 * from its printed text. The baker has to lie beside the test binary.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Turns seconds into frames, so the baker's WAVs must have this rate for the time windows to fit.
constexpr int kRate = 44100;

/// Runs the real baker, which renders each instrument and kit by itself with its demo option.
class StudioTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "tonvale-studio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
    }

    void TearDown() override { fs::remove_all(mRoot); }

    /// The exit status and what the baker printed.
    std::pair<bool, std::string> bake(const std::string& arguments) const {
        // The arguments go into a shell command as they are; callers must quote their paths
        // themselves.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tonvale-bake";
        FILE* pipe = popen(fmt::format("'{}' {} 2>&1", program.string(), arguments).c_str(), "r");
        std::string output;
        // All output is read before pclose waits for the exit status, so the baker never stalls on
        // a full pipe.
        for (int letter = fgetc(pipe); letter != EOF; letter = fgetc(pipe)) {
            output += static_cast<char>(letter);
        }
        return {pclose(pipe) == 0, output};
    }

    // A second call with the same name and extension writes to the same path, so the first result
    // must have been read by then. A failed render is reported, but the path is still returned.
    std::string demo(const std::string& name, const std::string& extension = ".wav") const {
        const std::string path = (mRoot / (name + extension)).string();
        const auto [succeeded, output] = bake(fmt::format("--demo {} '{}'", name, path));
        EXPECT_TRUE(succeeded) << output;
        return path;
    }

    /// The left side of one of the baker's WAVs, full scale 1.
    static std::vector<float> samples(const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        const std::string data = bytes.str();
        std::vector<float> left;
        // Skips the 44 bytes of header; each frame then has four bytes, of which the first two are
        // the left side.
        for (size_t at = 44; at + 4 <= data.size(); at += 4) {
            // The low byte is made unsigned so that its sign cannot spill into the high byte,
            // while the high byte keeps its sign. Bytes 00 and C0 give -16384, which becomes -0.5.
            const auto value = static_cast<int16_t>(static_cast<uint8_t>(data[at]) | data[at + 1] << 8);
            left.push_back(static_cast<float>(value) / 32768);
        }
        return left;
    }

    // The mean power of a window in seconds, cut off at the end of the sound. A steady value of 1
    // gives 0 dB and one of 0.01 gives -40 dB.
    static double decibels(const std::vector<float>& sound, double from, double to) {
        double power = 0;
        const auto first = static_cast<size_t>(from * kRate);
        const auto last = std::min(sound.size(), static_cast<size_t>(to * kRate));
        for (size_t frame = first; frame < last; ++frame) {
            power += sound[frame] * sound[frame];
        }
        // The tiny addend keeps silence away from the logarithm of zero and makes -120 dB the
        // lowest result.
        return 10 * std::log10(power / static_cast<double>(std::max<size_t>(last - first, 1)) + 1e-12);
    }

    /// Crossings of zero a second: a rough pitch for a body without overtones.
    static double crossings(const std::vector<float>& sound, double from, double to) {
        int count = 0;
        // Unlike decibels, this does not stop at the end of the sound, so the caller must make
        // sure that the window lies within it.
        for (auto frame = static_cast<size_t>(from * kRate); frame + 1 < static_cast<size_t>(to * kRate); ++frame) {
            count += (sound[frame] < 0) != (sound[frame + 1] < 0);
        }
        // A wave crosses zero twice per cycle: 10 crossings in 0.1 seconds make 50 a second.
        return count / (to - from) / 2;
    }

    fs::path mRoot;
};

TEST_F(StudioTest, EveryVoiceSoundsEachNoteAndTheSameEachTime) {
    for (const char* voice :
         {"saw-lead", "square-lead", "supersaw", "pluck", "analog-bass", "sub-bass", "acid-bass", "reese-bass",
          "analog-pad", "string-machine", "fm-bell", "chip-pulse", "chip-triangle", "lofi-keys"}) {
        SCOPED_TRACE(voice);
        const std::vector<float> sound = samples(demo(voice));
        // Four notes half a second apart from 0.25 s, a chord at 2.25 s, a slide at 4.25 s.
        for (const double start : {0.25, 0.75, 1.25, 1.75, 2.25, 4.25, 4.75}) {
            EXPECT_GT(decibels(sound, start + 0.05, start + 0.2), -40) << start;
        }
        // The first note starts at 0.25 s, so anything heard before would be noise or a note that
        // comes too early.
        EXPECT_LT(decibels(sound, 0, 0.2), -80);
        // Renders the voice a second time and demands the very same samples, so a voice may not
        // depend on a random seed that changes between runs.
        EXPECT_EQ(sound, samples(demo(voice)));
    }
}

TEST_F(StudioTest, EveryDrumSoundsInEveryElectronicKitAndTheKickFalls) {
    constexpr int kDrums = 22;
    for (const char* kit : {"analog-kit", "dance-kit", "breakbeat-kit", "chip-kit"}) {
        SCOPED_TRACE(kit);
        const std::vector<float> sound = samples(demo(kit));
        // One second per drum. This is fatal because the windows below, and crossings above all,
        // need the sound to be that long.
        ASSERT_GE(sound.size(), static_cast<size_t>(kDrums * kRate));
        for (int drum = 0; drum < kDrums; ++drum) {
            EXPECT_GT(decibels(sound, drum + 0.25, drum + 0.3), -45) << "drum " << drum;
        }
        // The kick, first, sweeps from a knock down to its boom.
        EXPECT_GT(crossings(sound, 0.252, 0.262), 1.5 * crossings(sound, 0.33, 0.43));
        // The first window lasts only 10 ms, where a single crossing already counts for 50, hence
        // the wide margin of 1.5. The later one lasts 100 ms, fine enough for a limit of 90.
        EXPECT_LT(crossings(sound, 0.33, 0.43), 90);
    }
}

TEST_F(StudioTest, MastersToTheSongLoudnessAsTheDecodedMp3IsHeard) {
    for (const char* name : {"supersaw", "dance-kit", "piano"}) {
        SCOPED_TRACE(name);
        const auto [succeeded, output] = bake(fmt::format("--measure '{}'", demo(name, ".mp3")));
        ASSERT_TRUE(succeeded) << output;
        double loudness = 0;
        double peak = 0;
        // Expects the output to begin with the two figures, such as "-16.2 LUFS -1.4 dBTP"; a
        // result of 2 means that both were read.
        ASSERT_EQ(std::sscanf(output.c_str(), "%lf LUFS %lf dBTP", &loudness, &peak), 2) << output;
        EXPECT_NEAR(loudness, -16, 0.5);
        EXPECT_LE(peak, -1);
    }
}

// Eight passes of one four-bar tune over a band that never changes.
TEST_F(StudioTest, TheSongCheckFindsATuneThatOnlyRepeats) {
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((mRoot / "sources" / path).parent_path());
        std::ofstream(mRoot / "sources" / path) << text;
    };
    write("music/effects.txt", "");
    write("music/styles.txt",
          "style loop 8 dance-kit duck\n"
          "bass analog-bass ivcblko 1-1-1-1-1-1-1-1-\n"
          "drum kick ivcblko x...x...x...x...\n"
          "drum hat ivcblko ..x...x...x...x.\n"
          "fill chorus snare snare\nfill phrase snare\nfill bridge snare\nfill ending snare\n");
    std::string form = "form";
    // Eight times the same four bars, 32 in all, with no other section to bring a change.
    for (int pass = 0; pass < 8; ++pass) {
        form += " verse:A";
    }
    write("music/songs/a.score",
          "id 2000\nicon 1\ntitle Loop\nauthor A\nflags packaged\nstyle loop\ntempo 120\n"
          "lead saw-lead\nguest flute\n" +
              form + "\nA: [C] c2 e2 g2 c2 | [F] f2 a2 c2 a2 | [G] g2 b2 d2 b2 | [C] c8\n");
    const std::string sources = (mRoot / "sources").string();
    const std::string build = (mRoot / "build").string();
    // The check is given the build folder as well as the sources, so the song has to be baked
    // first.
    ASSERT_TRUE(bake(fmt::format("'{}' '{}'", sources, build)).first);

    const auto [passed, table] = bake(fmt::format("--check-songs '{}' '{}'", sources, build));
    EXPECT_FALSE(passed);
    const size_t row = table.find("2000 Loop");
    ASSERT_NE(row, std::string::npos) << table;
    double lead = 0, band = 0, copies = 0;
    // The nine characters of "2000 Loop" are skipped, and three percentages follow. Only the last
    // of them, the share of copies, matters to this test.
    ASSERT_EQ(std::sscanf(table.c_str() + row + 9, "%lf%% %lf%% %lf%%", &lead, &band, &copies), 3) << table;
    EXPECT_GT(copies, 35);
    EXPECT_THAT(table.substr(row), HasSubstr("FAILED"));
}

TEST_F(StudioTest, RefusesAnUnknownVoice) {
    const auto [succeeded, output] = bake("--demo saw-leed out.wav");
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(output, HasSubstr("unknown instrument \"saw-leed\""));
}

}  // namespace
