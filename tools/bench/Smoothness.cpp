// Whether the field plays smoothly in the real window: frames presented more than 33 ms apart, and dropouts in what the
// sound server played, over the densest song.
#include <cstdlib>

#include "Benchmark.h"
#include "HeardRun.h"

namespace {

/// Two frames of 60 a second, and a little.
constexpr double kHitchSeconds = 0.033;

double measureHitches(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    const std::vector<Presented>& frames = run.field().frames();
    int hitches = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double gap = frames[i].at - frames[i - 1].at;
        if (!frames[i - 1].isPlaying || !frames[i].isPlaying || gap <= kHitchSeconds) continue;
        ++hitches;
        if (std::getenv("TONVALE_BENCH_VERBOSE")) {
            fmt::print(stderr, "{:.1f} ms before the frame at {:.2f} s of the song\n", 1000 * gap, frames[i].playTime);
        }
    }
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
