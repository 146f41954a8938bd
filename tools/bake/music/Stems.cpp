/*
 * Records sounds for listening and checking outside the game: the lead of every song, or a single
 * instrument or kit. For the leads, each score is read, arranged and recorded in parallel, with
 * the styles read once beforehand and shared. The demo skips the arranger: it builds a performance
 * of one track by hand and records it like a song.
 */
#include "music/Stems.h"

#include <fmt/format.h>

#include "jobs/Runner.h"
#include "music/Arranger.h"
#include "music/SoundFile.h"
#include "music/Studio.h"

namespace bake {

void writeLeads(const fs::path& sources, const fs::path& folder) {
    const fs::path music = sources / "music";
    const Styles styles = readStyles(music / "styles.txt");
    const std::vector<fs::path> paths = listFiles(music / "songs", ".score");
    fs::create_directories(folder);
    std::vector<std::string> errors(paths.size());
    inParallel(paths.size(), [&](size_t index) {
        try {
            const Score score = readScore(paths[index], styles);
            const Performance performance = arrange(score, layOut(score));
            writeSound(folder / fmt::format("{}.wav", score.id), recordPart(performance, "lead", score.where));
        } catch (const std::exception& error) {
            // Kept rather than thrown, so that one bad score does not stop the others from being
            // written. Once all are done, the first error in the order of `paths` is thrown.
            errors[index] = error.what();
        }
    });
    for (const std::string& error : errors) {
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
}

void writeDemo(std::string_view name, const fs::path& output) {
    const Location where{std::string(name)};
    constexpr double kTempo = 120;
    Performance performance{.loudness = -16, .tempo = kTempo};
    Track track{.placement = {.reverb = 0.1}};
    std::optional<Instrument> kit;
    try {
        kit = parseKit(name, where);
    } catch (const Error&) {
        // Then it names an instrument.
    }
    if (kit) {
        track.instrument = *kit;
        track.part = "drums";
        double time = 0.25;
        for (const std::string_view drum : drumNames()) {
            track.strokes.push_back({time, 0.25, *findDrum(drum), 110});
            time += 1;
        }
    } else {
        track.instrument = parseInstrument(name, where);
        track.part = "lead";
        // C3 E3 G3 C4 on the beat, a held C major chord, then a slide from G3 up to C4.
        double time = 0.25;
        for (const int key : {48, 52, 55, 60}) {
            track.strokes.push_back({time, 0.45, key, 100});
            time += 0.5;
        }
        for (const int key : {48, 52, 55}) {
            track.strokes.push_back({time, 1.5, key, 90});
        }
        time += 2;
        track.strokes.push_back({time, 0.5, 55, 100});
        // Starts exactly where the stroke before it ends, unlike the arpeggio, whose notes leave
        // gaps of 0.05 s.
        track.strokes.push_back({time + 0.5, 1, 60, 100});
    }
    for (const Stroke& stroke : track.strokes) {
        // Leaves 1.5 s after the last stroke for the sound to die away. For an instrument the last
        // one starts at 4.75 s and lasts 1 s, which makes 7.25 s in all.
        performance.seconds = std::max(performance.seconds, stroke.start + stroke.length + 1.5);
    }
    performance.tracks.push_back(track);
    writeSound(output, record(performance, where));
}

}  // namespace bake
