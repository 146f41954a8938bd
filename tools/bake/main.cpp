/*
 * Turns the command line into one run of the bake library. Two plain arguments plan and run a
 * whole bake; a leading option picks a single tool for pictures, sounds or songs instead. Each
 * branch checks the number of arguments before it reads them and returns the exit code itself.
 * What the tools throw ends in one handler, so a failure prints its message and gives 1, while a
 * command line that fits no branch gives 2.
 */
#include <span>

#include <fmt/format.h>

#include "art/ArtJobs.h"
#include "art/ContactSheet.h"
#include "jobs/Runner.h"
#include "music/Master.h"
#include "music/MusicJobs.h"
#include "music/Quality.h"
#include "music/SoundFile.h"
#include "music/Spectrograms.h"
#include "music/Stems.h"
#include "text/TextJobs.h"

namespace {

constexpr const char* kUsage = R"(usage: tonvale-bake SOURCES BUILD
           bakes SOURCES into BUILD/assets and BUILD/content
       tonvale-bake --sheet SOURCES MANIFEST OUT.png [TEXT]
           draws the manifest's pictures (those with TEXT in their path) on one contact sheet
       tonvale-bake --measure FILE.mp3...
           prints the loudness and the true peak of each decoded file
       tonvale-bake --decode FOLDER FILE.mp3...
           writes each file as the game decodes it, from its first sample, as FOLDER/NAME.wav
       tonvale-bake --leads SOURCES FOLDER
           writes the lead of every song, played alone, as FOLDER/ID.wav
       tonvale-bake --check-songs SOURCES BUILD
           measures every baked song as the player hears it, and fails when one falls short
       tonvale-bake --demo INSTRUMENT|KIT OUT.wav|OUT.mp3
           plays one instrument or drum kit by itself
       tonvale-bake --spectrograms OUT.png FILE...
           draws the spectrogram of each MP3 or WAV on one contact sheet
)";

// Gathers the jobs of four planners in one plan, then runs it against the build folder. Errors of
// the run come back as a list, so the summary is printed even when some jobs failed, and a single
// error is enough for exit code 1.
int bakeAll(const bake::fs::path& sources, const bake::fs::path& folder) {
    if (!bake::fs::is_directory(sources)) {
        throw bake::Error({sources.string()}, "is not a folder");
    }
    bake::Plan plan(sources);
    for (const auto planner : {bake::planCopies, bake::planStringTables, bake::planMusic, bake::planArt}) {
        plan.attempt([&] { planner(plan); });
    }

    const bake::Outcome outcome = bake::runPlan(plan, folder);
    for (const std::string& error : outcome.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    fmt::print("-- baked {} of {}, removed {}\n", outcome.baked, plan.jobs().size(), outcome.removed);
    return outcome.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // The test for '-' keeps `--measure a.mp3`, which also has two arguments, from being baked
        // as a source folder.
        if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
            return bakeAll(arguments[0], arguments[1]);
        }
        if ((arguments.size() == 4 || arguments.size() == 5) && arguments[0] == "--sheet") {
            bake::writeContactSheet(arguments[1], arguments[2], arguments[3],
                                    arguments.size() == 5 ? arguments[4] : "");
            return 0;
        }
        if (arguments.size() >= 2 && arguments[0] == "--measure") {
            // `subspan(1)` steps over the option itself. Files are handled one by one, so results
            // already printed stay when a later file throws.
            for (const std::string& path : std::span(arguments).subspan(1)) {
                const bake::Sound sound = bake::decodeMp3(bake::readFile(path), {path});
                const bake::Programme programme = bake::measureProgramme(sound);
                // The cast keeps the fraction of a second: whole-number division would turn two
                // and a half seconds into 2.
                fmt::print("{:.2f} LUFS {:.2f} dBTP {:.3f} s {}\n", programme.loudness, programme.truePeak,
                           static_cast<double>(sound.frames()) / bake::kSampleRate, path);
            }
            return 0;
        }
        if (arguments.size() >= 3 && arguments[0] == "--decode") {
            const bake::fs::path folder = arguments[1];
            bake::fs::create_directories(folder);
            for (const bake::fs::path path : std::span(arguments).subspan(2)) {
                const bake::Sound sound = bake::decodeMp3(bake::readFile(path), {path.string()});
                // The folder of the input is dropped: `in/a.mp3` goes to `FOLDER/a.wav`, so the
                // inputs of one call need distinct names.
                bake::writeSound(folder / path.filename().replace_extension(".wav"), sound);
            }
            return 0;
        }
        if (arguments.size() == 3 && arguments[0] == "--check-songs") {
            return bake::checkSongs(arguments[1], arguments[2]) ? 0 : 1;
        }
        if (arguments.size() == 3 && arguments[0] == "--demo") {
            bake::writeDemo(arguments[1], arguments[2]);
            return 0;
        }
        if (arguments.size() == 3 && arguments[0] == "--leads") {
            bake::writeLeads(arguments[1], arguments[2]);
            return 0;
        }
        if (arguments.size() >= 3 && arguments[0] == "--spectrograms") {
            // The picture's path comes before its inputs, which therefore start at the third
            // argument; the size check leaves at least one.
            bake::writeSpectrogramSheet({arguments.begin() + 2, arguments.end()}, arguments[1]);
            return 0;
        }
        fmt::print(stderr, "{}", kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
