/*
 * Judges the baked songs by measuring the decoded MP3s against their scores. Scores are read, laid
 * out and cut into tiles again, which tells when and at which key the lead should be heard.
 * Spectra taken at those moments show whether it stands out, and spectra over whole eighths show
 * how much the song repeats itself. Songs are measured in parallel, each into its own result, and
 * the table is printed afterwards in the order of the files. An error in one song is kept as its
 * result, so the others are still measured.
 */
#include "music/Quality.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "jobs/Runner.h"
#include "music/Arranger.h"
#include "music/Chart.h"
#include "music/Master.h"
#include "music/SoundFile.h"
#include "music/Spectrum.h"
#include "music/Studio.h"

namespace bake {
namespace {

constexpr double kLeadShare = 0.9;
constexpr double kCopyShare = 0.35;
constexpr double kCopyCorrelation = 0.95;
constexpr double kLoudness = -16;
constexpr double kLoudnessTolerance = 0.5;
constexpr double kPeakCeiling = -1;

constexpr size_t kWindow = 4096;
constexpr int kHarmonics = 5;
// From the first harmonic to the fifth the weights are 1, 0.8, 0.64, 0.512 and about 0.41.
constexpr double kHarmonicWeight = 0.8;
/// Past the attack, which smears every pitch.
constexpr double kSettle = 0.03;

constexpr int kStretchBeats = 16;
// The bands are equally wide on a logarithmic scale from kBandLow to kBandHigh, so each reaches
// about 1.56 times as high as it starts; the first runs from 60 to about 93 Hz.
constexpr int kBands = 12;
constexpr double kBandLow = 60;
constexpr double kBandHigh = 12000;
constexpr size_t kBandWindow = 2048;

struct Result {
    double leadShare = 0;
    /// The same with the lead and the guest silent: a check that passed without them could not tell.
    double bandShare = 0;
    double copyShare = 0;
    int stretches = 0;
    Programme programme;
    std::string error;

    // The bounds on the two shares pull in opposite directions: the lead must be heard in the full
    // song and missed in the accompaniment. A share that is not a number fails too, as every
    // comparison with it is false.
    bool passed() const {
        return error.empty() && leadShare >= kLeadShare && bandShare < kLeadShare && copyShare <= kCopyShare &&
               std::abs(programme.loudness - kLoudness) <= kLoudnessTolerance && programme.truePeak <= kPeakCeiling;
    }
};

/// The pitch class heard loudest around `key`. Each key within an octave of it scores the magnitudes of its first
/// harmonics, falling away with their number, so that the overtones of a bright note count for the note and not as
/// notes of their own; the bass and the chords still count through their own harmonics in that range.
int loudestPitchClass(const Sound& sound, double seconds, int key) {
    const std::vector<float> bins = magnitudes(sound, toFrames(seconds), kWindow);
    // Searches half a semitone to either side, so neighbouring keys meet but hardly overlap. Both
    // ends are rounded down, which leaves at least one bin to look at even where the keys lie
    // closer than the bins. Harmonics above the last bin count as 0.
    const auto strongestNear = [&](double hertz) {
        const auto low = static_cast<size_t>(hertz * std::exp2(-1 / 24.0) * kWindow / kSampleRate);
        const auto high = static_cast<size_t>(hertz * std::exp2(1 / 24.0) * kWindow / kSampleRate);
        float strongest = 0;
        for (size_t bin = low; bin <= high && bin < bins.size(); ++bin) {
            strongest = std::max(strongest, bins[bin]);
        }
        return static_cast<double>(strongest);
    };
    std::array<double, kOctave> classes{};
    // The key must be 12 or higher, or the lowest candidates would be negative and their remainder
    // no valid index.
    for (int candidate = key - kOctave; candidate <= key + kOctave; ++candidate) {
        const double hertz = 440 * std::exp2((candidate - 69) / 12.0);
        double salience = 0;
        for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
            salience += std::pow(kHarmonicWeight, harmonic - 1) * strongestNear(hertz * harmonic);
        }
        double& loudest = classes[static_cast<size_t>(candidate % kOctave)];
        // The best octave counts and not the sum, since the key's own pitch class has three
        // candidates in this range and every other class only two.
        loudest = std::max(loudest, salience);
    }
    return static_cast<int>(std::ranges::max_element(classes) - classes.begin());
}

// The share of tiles under which the lead's pitch class wins. It serves for the whole song and for
// the accompaniment alone, with the same tiles, so that the two can be compared. With no tiles it
// is 0 / 0, which passes no check.
double leadShare(const Score& score, const std::vector<Tile>& tiles, const Sound& sound) {
    const auto loudest = [&](const Tile& tile) {
        return loudestPitchClass(sound, score.seconds(tile.start) + kSettle, tile.key) == tile.key % kOctave;
    };
    return static_cast<double>(std::ranges::count_if(tiles, loudest)) / static_cast<double>(tiles.size());
}

/// Band energies in dB, an eighth at a time, each band less its mean over the song so that the tilt of the spectrum,
/// which every stretch shares, does not count as likeness.
std::vector<std::array<double, kBands>> bandEnergies(const Score& score, const Sound& sound) {
    const double eighth = score.seconds(kEighth);
    // Rounds down, so an unfinished eighth at the end of the sound is left out.
    const auto count = static_cast<size_t>(static_cast<double>(sound.frames()) / kSampleRate / eighth);
    std::vector<std::array<double, kBands>> energies(count);
    for (size_t index = 0; index < count; ++index) {
        // The whole eighth, window by window, so that a note a little early or late counts the same.
        const size_t first = toFrames(static_cast<double>(index) * eighth);
        const size_t last = toFrames(static_cast<double>(index + 1) * eighth);
        std::array<double, kBands> power{};
        // Windows overlap by half. The last one may reach into the next eighth, but by no more
        // than half its length.
        for (size_t start = first; start + kBandWindow / 2 <= last; start += kBandWindow / 2) {
            const std::vector<float> bins = magnitudes(sound, start, kBandWindow);
            // Bin 0 is skipped because its frequency of 0 has no logarithm.
            for (size_t bin = 1; bin < bins.size(); ++bin) {
                // The place of the bin between the lowest and highest band edge, from 0 to 1. For
                // example, 849 Hz lies in the middle at about 0.5 and falls into band 6 of 0 to
                // 11. What lies outside the edges is dropped.
                const double share = std::log(binHertz(bin, kBandWindow) / kBandLow) / std::log(kBandHigh / kBandLow);
                if (share >= 0 && share < 1) {
                    power[static_cast<size_t>(share * kBands)] += static_cast<double>(bins[bin]) * bins[bin];
                }
            }
        }
        for (size_t band = 0; band < kBands; ++band) {
            // The small addend makes silence -100 dB; without it the logarithm would be infinite
            // and spoil the mean of the band.
            energies[index][band] = 10 * std::log10(power[band] + 1e-10);
        }
    }
    for (size_t band = 0; band < kBands; ++band) {
        double mean = 0;
        for (const auto& energy : energies) {
            mean += energy[band] / static_cast<double>(energies.size());
        }
        for (auto& energy : energies) {
            energy[band] -= mean;
        }
    }
    return energies;
}

// The two lists must be equally long and not empty.
double correlation(const std::vector<double>& first, const std::vector<double>& second) {
    const double n = static_cast<double>(first.size());
    const double firstMean = std::accumulate(first.begin(), first.end(), 0.0) / n;
    const double secondMean = std::accumulate(second.begin(), second.end(), 0.0) / n;
    double product = 0, firstSquares = 0, secondSquares = 0;
    for (size_t index = 0; index < first.size(); ++index) {
        product += (first[index] - firstMean) * (second[index] - secondMean);
        firstSquares += (first[index] - firstMean) * (first[index] - firstMean);
        secondSquares += (second[index] - secondMean) * (second[index] - secondMean);
    }
    // A list that does not vary would divide by zero. It is given 1, so featureless stretches
    // count as copies.
    return firstSquares > 0 && secondSquares > 0 ? product / std::sqrt(firstSquares * secondSquares) : 1;
}

/// The share of 16-beat stretches, one starting on every bar, that nearly copy another stretch that does not overlap
/// them.
std::pair<double, int> copyShare(const Score& score, const Sound& sound) {
    const auto energies = bandEnergies(score, sound);
    constexpr size_t kEighths = kStretchBeats * 2;
    // The bar in eighths, at least 1, because a step of 0 would never end the loop below.
    const auto bar = static_cast<size_t>(std::max(1, score.style.barLength / kEighth));
    std::vector<std::vector<double>> stretches;
    for (size_t first = 0; first + kEighths <= energies.size(); first += bar) {
        std::vector<double>& stretch = stretches.emplace_back();
        for (size_t index = first; index < first + kEighths; ++index) {
            stretch.insert(stretch.end(), energies[index].begin(), energies[index].end());
        }
    }
    // The number of bars that 32 eighths take, rounded up, from which on two stretches share
    // nothing. Bars of 8 eighths give 39 / 8 = 4, bars of 6 give 37 / 6 = 6.
    const size_t apart = (kEighths + bar - 1) / bar;
    int copies = 0;
    for (size_t index = 0; index < stretches.size(); ++index) {
        for (size_t other = 0; other < stretches.size(); ++other) {
            const size_t distance = other > index ? other - index : index - other;
            // One likeness is enough, and the break keeps a stretch with several copies from being
            // counted more than once.
            if (distance >= apart && correlation(stretches[index], stretches[other]) > kCopyCorrelation) {
                ++copies;
                break;
            }
        }
    }
    const int count = static_cast<int>(stretches.size());
    return {count > 0 ? static_cast<double>(copies) / count : 0, count};
}

// Has to name the same file as the first output in planAudio, or the check will not find the song.
fs::path songFile(const Score& score, const fs::path& build) {
    return score.is("packaged") ? build / fmt::format("assets/cv/{}.mp3", score.id)
                                : build / fmt::format("content/mp3/{}.mp3", score.id);
}

}  // namespace

bool checkSongs(const fs::path& sources, const fs::path& build) {
    const fs::path music = sources / "music";
    const Styles styles = readStyles(music / "styles.txt");
    const std::vector<fs::path> paths = listFiles(music / "songs", ".score");
    std::vector<std::optional<Score>> scores(paths.size());
    std::vector<Result> results(paths.size());
    // Both lists have their full size beforehand and each call touches only its own index, so no
    // lock is needed.
    inParallel(paths.size(), [&](size_t index) {
        Result& result = results[index];
        try {
            const Score& score = scores[index].emplace(readScore(paths[index], styles));
            const fs::path file = songFile(score, build);
            const Sound sound = decodeMp3(readFile(file), {file.string()});
            const Timeline timeline = layOut(score);
            const std::vector<Tile> tiles = chooseTiles(score, timeline);
            result.leadShare = leadShare(score, tiles, sound);
            // The same measure on the band without the lead and the guest, rendered afresh from
            // the score, as the MP3 holds only the finished mix.
            result.bandShare = leadShare(score, tiles, recordAccompaniment(arrange(score, timeline), score.where));
            std::tie(result.copyShare, result.stretches) = copyShare(score, sound);
            result.programme = measureProgramme(sound);
        } catch (const std::exception& error) {
            // Keeps one unreadable score or missing MP3 from ending the run; a result with an
            // error never passes.
            result.error = error.what();
        }
    });
    fmt::print("{:<28}{:>7}{:>8}{:>8}{:>8}{:>8}{:>8}\n", "song", "lead", "band", "copies", "of", "LUFS", "dBTP");
    // Finding no songs at all counts as a failure, since nothing was checked.
    bool passed = !paths.empty();
    for (size_t index = 0; index < paths.size(); ++index) {
        const Result& result = results[index];
        // The score is there unless reading it failed, in which case only the file name is known.
        const std::string name = scores[index] ? fmt::format("{} {}", scores[index]->id, scores[index]->title)
                                               : paths[index].filename().string();
        passed = passed && result.passed();
        if (!result.error.empty()) {
            fmt::print("{:<28}  {}\n", name.substr(0, 27), result.error);
            continue;
        }
        fmt::print("{:<28}{:>6.1f}%{:>7.1f}%{:>7.1f}%{:>8}{:>8.2f}{:>8.2f}{}\n", name.substr(0, 27),
                   100 * result.leadShare, 100 * result.bandShare, 100 * result.copyShare, result.stretches,
                   result.programme.loudness, result.programme.truePeak, result.passed() ? "" : "  FAILED");
    }
    return passed;
}

}  // namespace bake
