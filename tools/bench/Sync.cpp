// The tiles against the music as a player hears and sees it. The game plays in its real window into the bench's own
// sound server in real time; what comes out is recorded, and each note is found in the recording by matching the song
// file around it. A tile is seen when the presented frames show its row reach the line (ShownField.h); an offset is
// seen minus heard, in milliseconds, so a positive one is a tile that comes late.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Autoplay.h"
#include "Benchmark.h"
#include "FieldStage.h"
#include "NullSink.h"
#include "ShownField.h"
#include "app/Names.h"
#include "core/Actor.h"
#include "gameplay/BlockRow.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "player/GameData.h"
#include "scene/Director.h"

namespace {

using namespace std::chrono_literals;

/// The stretch of the song that is looked for, from a little before its note.
constexpr double kWindowLead = 0.05;
constexpr double kWindowSeconds = 0.2;
/// How far from where the tile is seen its note is looked for.
constexpr double kSearchSeconds = 0.3;
constexpr int kCoarse = 8;
/// A weaker match is not taken as the note.
constexpr double kLeastLikeness = 0.6;

std::vector<float> decodeSong(int songId) {
    Mix_Chunk* chunk = Mix_LoadWAV(Files::fullPath(fmt::format("cv/{}.mp3", songId)).c_str());
    if (!chunk) throw std::runtime_error(fmt::format("cannot decode song {}", songId));
    // The device's format: two channels of 16 bits.
    const auto* frames = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<float> samples(chunk->alen / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (frames[2 * i] + frames[2 * i + 1]) / 65536.0f;
    Mix_FreeChunk(chunk);
    return samples;
}

std::vector<float> coarse(const float* samples, std::size_t count) {
    std::vector<float> result(count / kCoarse);
    for (std::size_t i = 0; i < result.size(); ++i) {
        for (int k = 0; k < kCoarse; ++k) result[i] += samples[i * kCoarse + k];
    }
    return result;
}

/// How alike `a` is to `b` from `offset` on, from -1 to 1.
double likeness(const std::vector<float>& a, const std::vector<float>& b, long offset) {
    double dot = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double y = b[offset + i];
        dot += a[i] * y, aa += a[i] * a[i], bb += y * y;
    }
    return aa > 0 && bb > 0 ? dot / std::sqrt(aa * bb) : 0;
}

/// Where in `haystack` `needle` lies best, searched from `from` to `to`, and how alike they are there.
std::pair<long, double> bestPlace(const std::vector<float>& needle, const std::vector<float>& haystack, long from,
                                  long to) {
    from = std::max(from, 0L);
    to = std::min(to, static_cast<long>(haystack.size()) - static_cast<long>(needle.size()));
    std::pair<long, double> best{-1, -2};
    for (long offset = from; offset <= to; ++offset) {
        if (const double like = likeness(needle, haystack, offset); like > best.second) best = {offset, like};
    }
    return best;
}

/// A song played in the real window into the null sink, and the offsets of its notes.
class HeardRun {
public:
    explicit HeardRun(bool isLoaded) : mField(isLoaded) {
        mNotes = noteTimes(mField.songId());
        mSong = decodeSong(mField.songId());
        mSongCoarse = coarse(mSong.data(), mSong.size());
    }

    void play(const ShownField::Event& event = {}) { mField.play(event); }

    /// The offset of every note that was found, by when it was heard.
    std::map<double, double> offsets() const {
        std::map<double, double> result;
        for (std::size_t note = 0; note < mNotes.size(); ++note) {
            // Rows count from 1.
            const std::optional<double> seen = mField.seenAt(static_cast<int>(note) + 1);
            if (!seen) continue;
            if (const std::optional<double> heard = heardAt(mNotes[note], recording().indexAt(*seen))) {
                result.emplace(*heard, 1000 * (*seen - *heard));
            }
        }
        if (result.size() < 40) throw std::runtime_error("too few notes were found in the recording");
        return result;
    }

    double noteTime(double share) const { return mNotes.at(std::lround(share * (mNotes.size() - 1))); }
    ShownField& field() { return mField; }
    const Recording& recording() const { return mField.recording(); }

private:
    /// When the song's `playTime` was heard, looked for near the recording's sample `guess`.
    std::optional<double> heardAt(double playTime, double guess) const {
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
        return recording().timeOf(fine + kWindowLead * Recording::kRate);
    }

    const std::vector<float>& recordingCoarse() const {
        if (mRecordingCoarse.empty()) {
            mRecordingCoarse = coarse(recording().samples.data(), recording().samples.size());
        }
        return mRecordingCoarse;
    }

    ShownField mField;
    Samples mNotes;
    std::vector<float> mSong;
    std::vector<float> mSongCoarse;
    mutable std::vector<float> mRecordingCoarse;
};

Samples values(const std::map<double, double>& offsets) {
    Samples result;
    for (const auto& [heard, offset] : offsets) result.push_back(offset);
    return result;
}

Samples first20(const Samples& offsets) {
    return {offsets.begin(), offsets.begin() + std::min<std::size_t>(20, offsets.size())};
}

Samples last20(const Samples& offsets) {
    return {offsets.end() - std::min<std::size_t>(20, offsets.size()), offsets.end()};
}

/// The mean offset of the notes heard from 1 to 3 seconds after `eventEnd`.
double offsetAfter(const std::map<double, double>& offsets, double eventEnd) {
    Samples after;
    for (auto at = offsets.lower_bound(eventEnd + 1); at != offsets.end() && at->first < eventEnd + 3; ++at) {
        after.push_back(at->second);
    }
    return mean(after);
}

/// Runs `event` once, after the first presented frame in which the rows pass the middle of the song, and measures
/// after its end.
double offsetAfterEvent(bool isLoaded, const std::function<void(ShownField&)>& event) {
    HeardRun run(isLoaded);
    const double middle = run.noteTime(0.5);
    std::optional<double> eventEnd;
    run.play([&](ShownField& shown, const BareField& field) {
        if (eventEnd || field->getPlayTime() < middle) return;
        event(shown);
        eventEnd = steadySeconds();
    });
    if (!eventEnd) throw std::runtime_error("the song ended before its middle");
    return offsetAfter(run.offsets(), *eventEnd);
}

/// The whole process stands still, as when the machine is too busy to run it.
void stopThisProcess(std::chrono::milliseconds length) {
    const pid_t self = getpid();
    const pid_t stopper = fork();
    if (stopper < 0) throw std::runtime_error("cannot fork");
    if (stopper == 0) {
        kill(self, SIGSTOP);
        std::this_thread::sleep_for(length);
        kill(self, SIGCONT);
        _exit(0);
    }
    while (waitpid(stopper, nullptr, 0) < 0 && errno == EINTR) {
    }
}

/// The player leaves the game for the background, comes back and touches the field again. The field has no
/// application, so this does what the application does, and runs the frames that the window runs meanwhile.
void visitBackground(ShownField& shown, std::chrono::seconds length) {
    Director::get().pause();
    Audio::pauseMusic();
    for (auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        shown.stage().runtime.runFrame(0);
    }
    Director::get().resume();
    Audio::resumeMusic();
    postNotification(notice::kStopGame);
    // The background took the touch away.
    if (shown.hand()) shown.hand()->release();
}

double measureStart(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    return mean(first20(values(run.offsets())));
}

double measureDrift(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    const Samples offsets = values(run.offsets());
    return mean(last20(offsets)) - mean(first20(offsets));
}

double measureSpread(bool isLoaded) {
    HeardRun run(isLoaded);
    run.play();
    const Samples offsets = values(run.offsets());
    const double middle = mean(offsets);
    Samples spread;
    for (const double offset : offsets) spread.push_back(std::abs(offset - middle));
    return quantile(spread, 0.95);
}

double measureStall(bool isLoaded) {
    return offsetAfterEvent(isLoaded, [](ShownField&) { stopThisProcess(300ms); });
}

// Registered twice: on a quiet machine, and beside one busy thread per core.
const QuietAndLoaded kStart("av_start", "ms", measureStart);
const QuietAndLoaded kDrift("av_drift", "ms", measureDrift);
const QuietAndLoaded kSpread("av_spread_p95", "ms", measureSpread);
const QuietAndLoaded kStall("av_stall", "ms", measureStall);

const Benchmark kResume("av_resume_ms",
                        [] { return offsetAfterEvent(false, [](ShownField& shown) { visitBackground(shown, 3s); }); });

// Without sound: when each row's bottom edge will reach the line, on the rows' clock, against its note, from where the
// row is first seen. Normal rank plays on into the endless lap, whose rows speed up.
double measureRankBias() {
    Stage stage;
    const Samples notes = noteTimes(stage.songId);
    double worst = 0;
    for (const Rank rank : {kEasy, kHard, kNormal, kExpert}) {
        BareField::select(stage.songId, rank);
        GameData::getInstance()->setCheckTime(0);
        const BareField field;
        Autoplayer player;
        std::set<int> seen;
        Samples offsets;
        for (int frame = 0; frame < 60 * 400 && !player.isOver(); ++frame) {
            player.act();
            stage.driver.step();
            if (field->getIsEndlessLap() && field->getCurPlayedBlockCount() > 1.5 * field->getTilesNum()) break;
            if (field->getIsInRewardStage()) continue;
            for (const BlockRow* row : field->getRows()) {
                if (!seen.insert(row->getBlockRowIndex()).second || row->getIsPlayed()) continue;
                const double speed = GameData::getInstance()->getBlockMoveSpeed() * row->getBlocksFromMultiple();
                const double arrival = field->getPlayTime() + (row->getPositionY() - field->getLineHeight()) / speed;
                offsets.push_back(1000 * (arrival - notes.at((row->getBlockRowIndex() - 1) % notes.size())));
            }
        }
        worst = std::max(worst, std::abs(mean(offsets)));
    }
    return worst;
}

const Benchmark kRankBias("rank_bias_ms", measureRankBias);

}  // namespace
