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

#include <sys/wait.h>
#include <unistd.h>

#include "Autoplay.h"
#include "Benchmark.h"
#include "FieldStage.h"
#include "HeardRun.h"
#include "app/Names.h"
#include "core/Actor.h"
#include "gameplay/BlockRow.h"
#include "io/Audio.h"
#include "player/GameData.h"
#include "scene/Director.h"

namespace {

using namespace std::chrono_literals;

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
const QuietAndLoaded kStart("av_start_ms", "av_start_loaded_ms", measureStart);
const QuietAndLoaded kDrift("av_drift_ms", "av_drift_loaded_ms", measureDrift);
const QuietAndLoaded kSpread("av_spread_p95_ms", "av_spread_p95_loaded_ms", measureSpread);
const QuietAndLoaded kStall("av_stall_ms", "av_stall_loaded_ms", measureStall);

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
