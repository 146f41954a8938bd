// The tiles against the music as a player hears it. The game plays into the bench's own sound server in real time and
// draws every frame, as its window does; what comes out is recorded, and each note is found in the recording by
// matching the song file around it. A tile is seen when the frame in which the rows' clock reaches its note has been
// drawn; an offset is seen minus heard, in milliseconds, so a positive one is a tile that comes late.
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
#include "app/Names.h"
#include "core/Actor.h"
#include "gameplay/BlockRow.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "player/GameData.h"
#include "render/Surface.h"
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

std::unique_ptr<Surface> offscreenSurface() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Surface::open("", winSize());
}

struct Frame {
    double seen;
    double playTime;
};

/// A song played in real time into the null sink, and the offsets of its notes.
class HeardRun {
public:
    HeardRun() {
        if (!mSurface) throw std::runtime_error("nothing can be drawn here");
        Audio::open();
        mNotes = noteTimes(mStage.songId);
        mSong = decodeSong(mStage.songId);
        mSongCoarse = coarse(mSong.data(), mSong.size());
    }

    /// Plays the first lap at 60 frames a second; `event` may take time of its own, which the next frame is given.
    void play(const std::function<void(const BareField&)>& event = {}) {
        mSink.startRecording();
        // The recording's first reads come in a burst, before it settles.
        std::this_thread::sleep_for(std::chrono::duration<double>(Recording::kSettleSeconds + 0.5));
        auto next = std::chrono::steady_clock::now();
        auto last = next;
        mStage.playWhile([&](const BareField& field) {
            next = std::max(next + std::chrono::nanoseconds(16'666'667), std::chrono::steady_clock::now());
            std::this_thread::sleep_until(next);
            const auto now = std::chrono::steady_clock::now();
            mStage.runtime.runFrame(
                mStage.runtime.isInBackground() ? 0 : std::chrono::duration<double>(now - last).count());
            last = now;
            if (field->getIsInRewardStage()) return false;
            mList.reset(winSize());
            Director::get().collect(mList);
            mSurface->getRenderer().draw(mList, winSize(), {{}, winSize()}, Color::Black);
            mSurface->getRenderer().finish();
            mFrames.push_back({steadySeconds(), field->getPlayTime()});
            if (event) event(field);
            if (mStage.runtime.isInBackground() || mFrames.back().seen < steadySeconds() - 0.1) {
                last = next = std::chrono::steady_clock::now();
            }
            return true;
        });
        std::this_thread::sleep_for(300ms);
        mRecording = mSink.stopRecording();
    }

    /// The offset of every note that was found, by when it was heard.
    std::map<double, double> offsets() const {
        std::map<double, double> result;
        for (std::size_t note = 0; note < mNotes.size(); ++note) {
            const std::optional<double> seen = seenAt(mNotes[note]);
            if (!seen) continue;
            if (const std::optional<double> heard = heardAt(mNotes[note], mRecording.indexAt(*seen))) {
                result.emplace(*heard, 1000 * (*seen - *heard));
            }
        }
        if (result.size() < 40) throw std::runtime_error("too few notes were found in the recording");
        return result;
    }

    double noteTime(double share) const { return mNotes.at(std::lround(share * (mNotes.size() - 1))); }
    Stage& stage() { return mStage; }

private:
    /// When the rows first reached `playTime`.
    std::optional<double> seenAt(double playTime) const {
        for (std::size_t i = 1; i < mFrames.size(); ++i) {
            const Frame& a = mFrames[i - 1];
            const Frame& b = mFrames[i];
            if (a.playTime < playTime && playTime <= b.playTime) {
                return a.seen + (b.seen - a.seen) * (playTime - a.playTime) / (b.playTime - a.playTime);
            }
        }
        return {};
    }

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
            bestPlace(needle, mRecording.samples, place * kCoarse - 2 * kCoarse, place * kCoarse + 2 * kCoarse);
        if (fine < 0 || fineLike < kLeastLikeness) return {};
        return mRecording.timeOf(fine + kWindowLead * Recording::kRate);
    }

    const std::vector<float>& recordingCoarse() const {
        if (mRecordingCoarse.empty()) mRecordingCoarse = coarse(mRecording.samples.data(), mRecording.samples.size());
        return mRecordingCoarse;
    }

    // The sink first: SDL must find it when the sound device is opened.
    NullSink mSink;
    std::unique_ptr<Surface> mSurface = offscreenSurface();
    DrawList mList;
    Stage mStage;
    Samples mNotes;
    std::vector<float> mSong;
    std::vector<float> mSongCoarse;
    std::vector<Frame> mFrames;
    Recording mRecording;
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

/// Runs `event` once, in the frame in which the rows pass the middle of the song, and measures after its end.
double offsetAfterEvent(const std::function<void(Stage&)>& event) {
    HeardRun run;
    const double middle = run.noteTime(0.5);
    std::optional<double> eventEnd;
    run.play([&](const BareField& field) {
        if (eventEnd || field->getPlayTime() < middle) return;
        event(run.stage());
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

/// The player leaves the game for the background, comes back and touches the field again. The stage has no
/// application, so this does what the application does.
void visitBackground(Stage& stage, std::chrono::seconds length) {
    Director::get().pause();
    Audio::pauseMusic();
    for (auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        stage.runtime.runFrame(0);
    }
    Director::get().resume();
    Audio::resumeMusic();
    postNotification(notice::kStopGame);
    // The background took the touch away.
    if (stage.player) stage.player->release();
}

const Benchmark kStart("av_start_ms", [] {
    HeardRun run;
    run.play();
    return mean(first20(values(run.offsets())));
});

const Benchmark kDrift("av_drift_ms", [] {
    HeardRun run;
    run.play();
    const Samples offsets = values(run.offsets());
    return mean(last20(offsets)) - mean(first20(offsets));
});

const Benchmark kSpread("av_spread_p95_ms", [] {
    HeardRun run;
    run.play();
    const Samples offsets = values(run.offsets());
    const double middle = mean(offsets);
    Samples spread;
    for (const double offset : offsets) spread.push_back(std::abs(offset - middle));
    return quantile(spread, 0.95);
});

const Benchmark kStall("av_stall_ms", [] { return offsetAfterEvent([](Stage&) { stopThisProcess(300ms); }); });

const Benchmark kResume("av_resume_ms",
                        [] { return offsetAfterEvent([](Stage& stage) { visitBackground(stage, 3s); }); });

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
