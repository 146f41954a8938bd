// Whether the field plays smoothly in the real window: frames presented more than 33 ms apart, and dropouts in what the
// sound server played, over the chosen song (FieldStage.h).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "Benchmark.h"
#include "HeardRun.h"

namespace {

/// Two frames of 60 a second, and a little.
constexpr double kHitchSeconds = 0.033;
/// A star changes the scene over a second; a frame this soon after it is counted as the star's.
constexpr double kStarSeconds = 1.2;

/// When the last star before frame `i` was awarded, in steady seconds; none is long ago.
double lastStarBefore(const std::vector<Presented>& frames, std::size_t i) {
    for (std::size_t k = i; k > 0; --k) {
        if (frames[k].stars != frames[k - 1].stars) return frames[k].at;
    }
    return -kStarSeconds;
}

/// For TONVALE_BENCH_VERBOSE: how the frames went while each star changed the scene, the longest gap of each fifth of
/// a second of it, and the song's usual gap beside them.
void describeStars(const std::vector<Presented>& frames) {
    constexpr int kSteps = 6;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i - 1].isPlaying && frames[i].isPlaying) gaps.push_back(frames[i].at - frames[i - 1].at);
    }
    if (!gaps.empty()) {
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        fmt::print(stderr, "the song's frames came {:.1f} ms apart in the median\n", 1000 * gaps[gaps.size() / 2]);
    }
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].stars == frames[i - 1].stars) continue;
        std::array<double, kSteps> longest{};
        int count = 0;
        for (std::size_t k = i; k < frames.size() && frames[k].at - frames[i].at <= kStarSeconds; ++k, ++count) {
            const auto step = std::min<std::size_t>(
                kSteps - 1, static_cast<std::size_t>((frames[k].at - frames[i].at) / kStarSeconds * kSteps));
            longest[step] = std::max(longest[step], frames[k].at - frames[k - 1].at);
        }
        std::string steps;
        for (const double gap : longest) steps += fmt::format(" {:.1f}", 1000 * gap);
        fmt::print(
            stderr,
            "star {} at {:.2f} s of the song: {} frames in {:.1f} s, the longest {:.1f} ms after the one before; "
            "by fifths of a second{} ms\n",
            frames[i].stars, frames[i].playTime, count, kStarSeconds, 1000 * *std::ranges::max_element(longest), steps);
    }
}

double measureHitches(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    const std::vector<Presented>& frames = run.field().frames();
    const bool isVerbose = std::getenv("TONVALE_BENCH_VERBOSE");
    int hitches = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double gap = frames[i].at - frames[i - 1].at;
        if (!frames[i - 1].isPlaying || !frames[i].isPlaying || gap <= kHitchSeconds) continue;
        ++hitches;
        if (isVerbose) {
            const bool atStar = frames[i].at - lastStarBefore(frames, i) <= kStarSeconds;
            fmt::print(stderr, "{:.1f} ms before the frame at {:.2f} s of the song{}\n", 1000 * gap, frames[i].playTime,
                       atStar ? ", at a star" : "");
        }
    }
    if (isVerbose) describeStars(frames);
    return hitches;
}

double measureDropouts(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    return run.countDropouts();
}

const QuietAndLoaded kHitches("hitch_frames", "hitch_frames_loaded", measureHitches);
const QuietAndLoaded kDropouts("audio_gaps", "audio_gaps_loaded", measureDropouts);

}  // namespace
