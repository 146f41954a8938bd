/*
 * Turns the music sources into work for the plan: charts and the catalogue as finished text, songs
 * and effects as sound jobs to be run later. A score is read, laid out in time and cut into tiles;
 * from these come its chart, its audio job and its row in the catalogue, which is added after the
 * last song. An audio job renders the song once and cuts the previews from that same sound. The
 * jobs depend on getting their paths in the order in which their outputs were listed.
 */
#include "music/MusicJobs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "music/Arranger.h"
#include "music/Catalogue.h"
#include "music/Effects.h"
#include "music/SoundFile.h"
#include "music/Studio.h"

namespace bake {
namespace {

/// Of the studio and the encoders. The arranger needs none, since what it makes is hashed.
constexpr int kVersion = 1;
/// A preview runs whole bars, as near to this as the tempo allows, and never outside 12 to 18 s.
constexpr double kPreviewSeconds = 15;
constexpr double kShortestPreview = 12;
constexpr double kLongestPreview = 18;
constexpr double kPreviewFade = 0.4;
constexpr double kCostPerSecond = 0.04;
/// The one song whose preview the game plays from the package.
constexpr int kPackagedPreviewId = 2087;

// Songs and effects both take their hash from here, so a new kVersion changes the hash of both.
Hash hashOf(const Performance& performance) {
    return fingerprint(performance).add(kVersion);
}

struct Excerpt {
    double start = 0;
    double seconds = 0;
};

/// From the first chorus, its upbeat included, to the bar line nearest to the preview's length.
Excerpt chooseExcerpt(const Score& score, const Timeline& timeline) {
    const auto isChorus = [](const Section& section) {
        return section.isTune() && (section.kind == SectionKind::Chorus || section.kind == SectionKind::Last);
    };
    auto chorus = std::ranges::find_if(timeline.sections, isChorus);
    // A song without a chorus is previewed from its first tune instead. The lines below
    // dereference the result, so the timeline must hold at least one tune section, and that
    // section at least one note.
    if (chorus == timeline.sections.end()) {
        chorus = std::ranges::find_if(timeline.sections, &Section::isTune);
    }
    const double start = score.seconds(std::min(chorus->start, chorus->notes.front().start));
    const double downbeat = score.seconds(chorus->start);
    const double bar = score.seconds(timeline.barLength);
    // The preview starts with the upbeat, but its bars are counted from the downbeat. With bars of
    // 2 s, a downbeat at 20 s and an upbeat of 0.5 s, (19.5 + 15 - 20) / 2 = 7.25 rounds to 7
    // bars, so the excerpt runs from 19.5 to 34 s.
    double end = downbeat + std::max(1.0, std::round((start + kPreviewSeconds - downbeat) / bar)) * bar;
    while (end - start > kLongestPreview) {
        end -= bar;
    }
    while (end - start < kShortestPreview) {
        end += bar;
    }
    return {start, end - start};
}

void planAudio(Plan& plan, const Score& score, const Timeline& timeline) {
    std::vector<std::string> outputs = {
        score.is("packaged") ? fmt::format("assets/cv/{}.mp3", score.id) : fmt::format("content/mp3/{}.mp3", score.id),
        fmt::format("content/mp3/reviewList/{}r.mp3", score.id)};
    if (score.id == kPackagedPreviewId) {
        outputs.push_back(fmt::format("assets/cv/{}r.mp3", score.id));
    }
    const Performance performance = arrange(score, timeline);
    const Excerpt chosen = chooseExcerpt(score, timeline);
    // Everything is captured by value, because the plan keeps this function after the locals here
    // are gone. The first path is the whole song and all later ones get the same preview.
    const auto run = [performance, chosen, where = score.where](const std::vector<fs::path>& paths) {
        const Sound song = record(performance, where);
        writeSound(paths[0], song);
        Sound preview = excerpt(song, chosen.start, chosen.seconds);
        fade(preview, 0.01, kPreviewFade);
        for (size_t index = 1; index < paths.size(); ++index) {
            writeSound(paths[index], preview);
        }
    };
    // The performance knows nothing of the preview, so the excerpt and its fade-out are added to
    // the hash. The fade-in of 0.01 s is not, and a change to it has to go with a new kVersion.
    plan.add({.where = score.where,
              .outputs = outputs,
              .hash = hashOf(performance).add(fmt::format("{} {} {}", chosen.start, chosen.seconds, kPreviewFade)),
              .run = run,
              .cost = performance.seconds * kCostPerSecond});
}

void planSongs(Plan& plan, const fs::path& folder) {
    const Styles styles = readStyles(folder / "styles.txt");
    std::string catalogue = catalogueHeader();
    int index = 0;
    for (const fs::path& path : listFiles(folder / "songs", ".score")) {
        const Score score = readScore(path, styles);
        const Timeline timeline = layOut(score);
        const std::vector<Tile> tiles = chooseTiles(score, timeline);
        // Every chart is packaged, since the game loads a stage's chart before it asks for the download.
        const std::string chart = writeChart(score, tiles);
        plan.addFile(score.where, fmt::format("assets/song/{}_all", score.id), chart);
        if (!score.is("packaged")) {
            plan.addFile(score.where, fmt::format("content/song/{}_all", score.id), chart);
        }
        planAudio(plan, score, timeline);
        // Rows are numbered in the order in which the scores are listed, so a score added in the
        // middle moves the numbers of those after it.
        catalogue += catalogueRow(index++, score, tiles);
    }
    plan.addFile({folder.string()}, "assets/data/song_list_hegui.csv", catalogue);
}

void planEffects(Plan& plan, const fs::path& manifest) {
    for (const Effect& effect : readEffects(manifest)) {
        const auto run = [effect](const std::vector<fs::path>& paths) {
            writeSound(paths[0], record(effect.performance, effect.where));
        };
        plan.add({.where = effect.where,
                  .outputs = {"assets/" + effect.path},
                  .hash = hashOf(effect.performance),
                  .run = run,
                  .cost = effect.performance.seconds * kCostPerSecond});
    }
}

}  // namespace

void planMusic(Plan& plan) {
    const fs::path folder = plan.sources() / "music";
    // A source tree without music plans nothing and is no error.
    if (!fs::is_directory(folder)) {
        return;
    }
    planSongs(plan, folder);
    planEffects(plan, folder / "effects.txt");
}

}  // namespace bake
