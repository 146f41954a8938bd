#include "HeardRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Matching.h"
#include "io/Audio.h"
#include "io/Files.h"

namespace {

/// The stretch of the song that is looked for, from a little before its note.
constexpr double kWindowLead = 0.05;
constexpr double kWindowSeconds = 0.2;
/// How far from where the tile is seen its note is looked for.
constexpr double kSearchSeconds = 0.3;
constexpr int kCoarse = 8;
/// A weaker match is not taken as the note.
constexpr double kLeastLikeness = 0.6;

std::vector<float> coarse(const float* samples, std::size_t count) {
    std::vector<float> result(count / kCoarse);
    for (std::size_t i = 0; i < result.size(); ++i) {
        for (int k = 0; k < kCoarse; ++k) result[i] += samples[i * kCoarse + k];
    }
    return result;
}

/// Silence shorter than this is the song's own (or nothing a listener would miss).
constexpr long kLeastGap = Recording::kRate / 1000;
/// The song has sound where a stretch of it peaks above this.
constexpr float kAudible = 1e-3f;
/// Matching finds a note within a sample or two; a larger jump is sound lost or added.
constexpr long kLeastJump = Recording::kRate / 1000;

bool isAudible(const std::vector<float>& song, long from, long count) {
    if (from < 0 || from + count > static_cast<long>(song.size())) return false;
    return std::any_of(song.begin() + from, song.begin() + from + count,
                       [](float sample) { return std::abs(sample) > kAudible; });
}

}  // namespace

HeardRun::HeardRun(bool isLoaded) : HeardRun(isLoaded ? std::make_unique<BusyCores>() : nullptr) {}

HeardRun::HeardRun(std::unique_ptr<BusyCores> load) : mField(std::move(load)) {
    mNotes = noteTimes(mField.songId());
    mSong = decodeMono(fmt::format("cv/{}.mp3", mField.songId()));
    mSongCoarse = coarse(mSong.data(), mSong.size());
}

std::vector<HeardRun::Note> HeardRun::notes() const {
    std::vector<Note> result;
    for (std::size_t note = 0; note < mNotes.size(); ++note) {
        // Rows count from 1.
        const std::optional<double> seen = mField.seenAt(static_cast<int>(note) + 1);
        if (!seen) continue;
        if (const std::optional<Anchor> found = find(mNotes[note], recording().indexAt(*seen))) {
            result.push_back({*seen, *found});
        }
    }
    if (result.size() < 40) throw std::runtime_error("too few notes were found in the recording");
    return result;
}

std::map<double, double> HeardRun::offsets() const {
    std::map<double, double> result;
    for (const Note& note : notes()) {
        const double heard = recording().timeOf(note.anchor.recorded);
        result.emplace(heard, 1000 * (note.seen - heard));
    }
    if (std::getenv("TONVALE_BENCH_VERBOSE")) describe(result);
    return result;
}

void HeardRun::describe(const std::map<double, double>& offsets) const {
    const Recording& heard = recording();
    double least = HUGE_VAL, most = 0;
    for (const Recording::Mark& mark : heard.marks) least = std::min(least, mark.outputLatency);
    for (const Recording::Mark& mark : heard.marks) most = std::max(most, mark.outputLatency);
    int seen = 0;
    for (std::size_t note = 0; note < mNotes.size(); ++note) seen += mField.seenAt(static_cast<int>(note) + 1) ? 1 : 0;
    fmt::print(
        stderr,
        "{} frames presented, {} of {} notes seen, {} also heard; the output held its sound {:.1f} to {:.1f} ms; the "
        "game's buffer held {} frames at the end\n",
        mField.frames().size(), seen, mNotes.size(), offsets.size(), 1000 * least, 1000 * most,
        Audio::getBufferFrames());
    // From the first note heard.
    for (const auto& [at, offset] : offsets) {
        fmt::print(stderr, "  heard at {:.3f} s: {:+.1f} ms\n", at - offsets.begin()->first, offset);
    }
}

int HeardRun::countDropouts() const {
    std::vector<Anchor> found;
    for (const Note& note : notes()) {
        if (found.empty() || note.anchor.recorded > found.back().recorded) found.push_back(note.anchor);
    }
    // A note that the matching placed a little off lies away from both of its neighbours, which agree: that is no
    // sound lost and found again, and it is left out rather than counted as two jumps.
    const auto shift = [](const Anchor& anchor) { return anchor.recorded - anchor.song; };
    for (std::size_t k = 1; k + 1 < found.size();) {
        const long before = shift(found[k - 1]), here = shift(found[k]), after = shift(found[k + 1]);
        if (std::abs(before - after) < kLeastJump && std::abs(here - before) >= kLeastJump &&
            std::abs(here - after) >= kLeastJump) {
            found.erase(found.begin() + static_cast<long>(k));
        } else {
            ++k;
        }
    }
    const std::vector<float>& recorded = recording().samples;
    const bool isVerbose = std::getenv("TONVALE_BENCH_VERBOSE");
    if (isVerbose) {
        const Audio::Lateness late = Audio::getLateness();
        fmt::print(stderr,
                   "the game's buffer held {} frames at the end; its mixer came late {} times, at most {:.1f} ms\n",
                   Audio::getBufferFrames(), late.buffers, 1000 * late.longest);
    }
    int dropouts = 0;
    for (std::size_t k = 1; k < found.size(); ++k) {
        const Anchor& from = found[k - 1];
        // Silence either takes the place of the song or holds it back, so the song that should have sounded lies
        // where the last note puts it, or as much earlier as the silence since.
        long silence = 0;
        bool hasGap = false;
        long run = 0;
        for (long i = from.recorded; i <= found[k].recorded; ++i) {
            if (recorded[i] == 0 && i < found[k].recorded) {
                ++run;
                continue;
            }
            const long song = from.song + (i - run - from.recorded);
            if (run >= kLeastGap && isAudible(mSong, song - silence, silence + run)) {
                ++dropouts;
                hasGap = true;
                if (isVerbose)
                    fmt::print(stderr, "  {:.1f} ms of silence at {:.3f} s of the song\n",
                               1000.0 * run / Recording::kRate, static_cast<double>(song) / Recording::kRate);
            }
            silence += run;
            run = 0;
        }
        // Without a gap, the recording may still have lost or repeated some of the song.
        const long jump = (found[k].recorded - from.recorded) - (found[k].song - from.song);
        if (!hasGap && std::abs(jump) >= kLeastJump) {
            ++dropouts;
            if (isVerbose) {
                fmt::print(stderr, "  a jump of {:+.2f} ms between {:.3f} and {:.3f} s of the song\n",
                           1000.0 * jump / Recording::kRate, static_cast<double>(from.song) / Recording::kRate,
                           static_cast<double>(found[k].song) / Recording::kRate);
            }
        }
    }
    return dropouts;
}

std::optional<HeardRun::Anchor> HeardRun::find(double playTime, double guess) const {
    const long start = std::lround((playTime - kWindowLead) * Recording::kRate);
    const long length = std::lround(kWindowSeconds * Recording::kRate);
    if (start < 0 || start + length > static_cast<long>(mSong.size())) return {};
    const std::vector<float> needle(mSong.begin() + start, mSong.begin() + start + length);
    const std::vector<float> needleCoarse(mSongCoarse.begin() + start / kCoarse,
                                          mSongCoarse.begin() + (start + length) / kCoarse);
    const long around = std::lround((guess - kWindowLead * Recording::kRate) / kCoarse);
    const long reach = std::lround(kSearchSeconds * Recording::kRate / kCoarse);
    const auto [place, like] = bestPlace(needleCoarse, recordingCoarse(), around - reach, around + reach);
    if (place < 0 || like < kLeastLikeness) return {};
    const auto [fine, fineLike] =
        bestPlace(needle, recording().samples, place * kCoarse - 2 * kCoarse, place * kCoarse + 2 * kCoarse);
    if (fine < 0 || fineLike < kLeastLikeness) return {};
    const long lead = std::lround(kWindowLead * Recording::kRate);
    return Anchor{start + lead, fine + lead};
}

const std::vector<float>& HeardRun::recordingCoarse() const {
    if (mRecordingCoarse.empty()) mRecordingCoarse = coarse(recording().samples.data(), recording().samples.size());
    return mRecordingCoarse;
}
