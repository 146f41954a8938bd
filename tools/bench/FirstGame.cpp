// A new player's first game in the real window, as on a new install: from the launch through the start-up screen and
// the guide to the first run, then its reward and the song that it brings, with the graphics driver's cache of compiled
// drawing states empty and of its own (EmptyShaderCache.h). Counted: frames presented more than 33 ms after the one
// before, in each of the two runs from the frame that sent its first touch to the start of its reward.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Autoplay.h"
#include "Benchmark.h"
#include "BusyCores.h"
#include "Finder.h"
#include "NewInstall.h"
#include "app/Names.h"
#include "gameplay/BlocksLayer.h"
#include "scene/Director.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kScreen{720, 1280};
constexpr double kHitchSeconds = 0.033;
/// A touch's and a star's effects play for about a second.
constexpr double kMomentSeconds = 1.2;
/// From the launch to the end of the second run; a game that takes longer is stuck.
constexpr std::chrono::seconds kLongest(300);

double secondsOf(Clock::time_point at) {
    return std::chrono::duration<double>(at.time_since_epoch()).count();
}

struct Frame {
    double at = 0;
    /// Of the runs played, from 0.
    int run = 0;
    int stars = 0;
    double playTime = 0;
};

/// What the player does next, once the screen has shown what it waits for that long: a tap on a button, or the run of
/// the field that has come.
struct Move {
    /// Null plays the field.
    const char* button;
    double afterSeconds;
};

/// As in the journey of a new player: the guide, the first run, its reward, and the song that the reward brings.
constexpr Move kMoves[] = {{"level5/xsyd_bt_1.png", 2.5}, {nullptr, 1}, {"mAdLingqu", 3}, {nullptr, 2}};

/// Plays a new player's way through the moves, one step for each frame that the window presents.
class FirstGame {
public:
    explicit FirstGame(bool isLoaded) : mLoad(isLoaded ? std::make_unique<BusyCores>() : nullptr), mInstall(kScreen) {}

    /// The frames of each run, from the one that sent its first touch to the start of its reward.
    std::vector<Frame> play() {
        mInstall.window.observePresents([this](const DrawList&, Clock::time_point at) { step(at); });
        mLaunched = Clock::now();
        if (!mInstall.runtime.launch(kScreen)) throw std::runtime_error("the launch failed");
        std::atomic<bool> isDone = false;
        // A screen that stops drawing presents nothing, and so takes no step.
        std::thread watchdog([&isDone, deadline = Clock::now() + kLongest] {
            while (!isDone && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (isDone) return;
            fmt::print(stderr, "the first game did not end within {} s\n", kLongest.count());
            _exit(EXIT_FAILURE);
        });
        mInstall.window.run();
        isDone = true;
        watchdog.join();
        mInstall.window.observePresents({});
        mHand.reset();
        if (!mFailure.empty()) throw std::runtime_error(mFailure);
        return mFrames;
    }

    std::uintmax_t cacheBytes() const { return mInstall.cache.bytes(); }
    /// From the launch to the first frame that showed the guide, in seconds: the start-up's length, and a little more.
    double guideAfter() const { return mGuideAfter.value_or(0); }

private:
    void step(Clock::time_point at) {
        if (mHand) return playing(at);
        if (mMove == std::size(kMoves)) return Director::get().end();
        const Move& move = kMoves[mMove];
        Node* shown = move.button ? Finder::find(move.button) : newField();
        if (!shown) return;
        if (!mShownSince) mShownSince = at;
        if (mMove == 0 && !mGuideAfter) mGuideAfter = std::chrono::duration<double>(at - mLaunched).count();
        if (at - *mShownSince < std::chrono::duration<double>(move.afterSeconds)) return;
        if (!move.button) return startPlaying(at, *static_cast<BlocksLayer*>(shown));
        // A tap: down on this frame, up on the next.
        const Vec2 point = shown->getWorldBounds().center();
        if (!std::exchange(mIsPressing, !mIsPressing)) return Input::touchBegan(point);
        Input::touchEnded(point);
        nextMove();
    }

    /// A field on the screen that has not been played yet.
    Node* newField() const {
        auto* field = dynamic_cast<BlocksLayer*>(Finder::find(nodeName::kBlocksLayer));
        return field && field != mField.get() && !Finder::find("mGuideDialog") ? field : nullptr;
    }

    void nextMove() {
        ++mMove;
        mShownSince.reset();
    }

    /// The first touch goes out after this frame, which is the first of the run that counts.
    void startPlaying(Clock::time_point at, BlocksLayer& field) {
        mField = &field;
        mHand = std::make_unique<Autoplayer>();
        note(at);
        mHand->act();
    }

    void note(Clock::time_point at) {
        mFrames.push_back({secondsOf(at), mRuns, mField->getStarCount(), mField->getPlayTime()});
    }

    void playing(Clock::time_point at) {
        // A checkpoint's field goes with its reward.
        if (!mIsRewarding && (!mField || mField->getIsGameOver())) {
            mFailure = mField ? "a run was lost" : "a field closed before its reward";
            return Director::get().end();
        }
        if (!mIsRewarding) note(at);
        mIsRewarding = !mField || mField->getIsInRewardStage();
        if (mHand->isOver()) {
            mHand.reset();
            ++mRuns;
            mIsRewarding = false;
            return nextMove();
        }
        mHand->act();
    }

    std::unique_ptr<BusyCores> mLoad;
    NewInstall mInstall;

    Clock::time_point mLaunched;
    std::optional<double> mGuideAfter;
    std::size_t mMove = 0;
    std::optional<Clock::time_point> mShownSince;
    bool mIsPressing = false;
    WeakPtr<BlocksLayer> mField;
    std::unique_ptr<Autoplayer> mHand;
    int mRuns = 0;
    bool mIsRewarding = false;
    std::vector<Frame> mFrames;
    std::string mFailure;
};

/// How long before frame `i` the one before it came, in the same run; 0 for a run's first frame.
double gapBefore(const std::vector<Frame>& frames, std::size_t i) {
    return i > 0 && frames[i].run == frames[i - 1].run ? frames[i].at - frames[i - 1].at : 0;
}

/// The longest gap in the moment that follows frame `from`: its run's first touch, or a star.
double longestAfter(const std::vector<Frame>& frames, std::size_t from) {
    double longest = 0;
    for (std::size_t i = from + 1; i < frames.size() && frames[i - 1].at - frames[from].at <= kMomentSeconds; ++i) {
        longest = std::max(longest, gapBefore(frames, i));
    }
    return longest;
}

/// For TONVALE_BENCH_VERBOSE: every long gap, and the longest at each run's first touch and at each star.
void describe(const FirstGame& game, const std::vector<Frame>& frames) {
    fmt::print(stderr, "the guide showed {:.2f} s after the launch\n", game.guideAfter());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (gapBefore(frames, i) > kHitchSeconds) {
            fmt::print(stderr, "run {}: {:.1f} ms before the frame at {:.2f} s of the song\n", frames[i].run + 1,
                       1000 * gapBefore(frames, i), frames[i].playTime);
        }
        if (i == 0 || frames[i].run != frames[i - 1].run) {
            fmt::print(stderr, "run {}: the longest at the first touch {:.1f} ms\n", frames[i].run + 1,
                       1000 * longestAfter(frames, i));
        } else if (frames[i].stars != frames[i - 1].stars) {
            fmt::print(stderr, "run {}: star {} at {:.2f} s of the song, the longest {:.1f} ms\n", frames[i].run + 1,
                       frames[i].stars, frames[i].playTime, 1000 * longestAfter(frames, i - 1));
        }
    }
    fmt::print(stderr, "{} frames; the driver cached {} kB of compiled states\n", frames.size(),
               game.cacheBytes() / 1024);
}

double measureFirstGame(bool isLoaded) {
    FirstGame game(isLoaded);
    const std::vector<Frame> frames = game.play();
    if (std::getenv("TONVALE_BENCH_VERBOSE")) describe(game, frames);
    int hitches = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) hitches += gapBefore(frames, i) > kHitchSeconds;
    return hitches;
}

const QuietAndLoaded kFirstGame("first_game_hitch_frames", "first_game_hitch_frames_loaded", measureFirstGame);

}  // namespace
