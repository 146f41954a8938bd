#include "scene/Director.h"

#include <algorithm>
#include <cmath>

#include "core/Scheduler.h"
#include "io/Memory.h"

Director& Director::get() {
    static auto* instance = new Director;
    return *instance;
}

void Director::replaceScene(Scene* scene) {
    if (scene && scene != mRunningScene) mNextScene = scene;
}

void Director::pause() {
    Input::touchCancelled();
    mPaused = true;
}

void Director::resume() {
    mJustResumed = std::exchange(mPaused, false);
}

void Director::runFrame(double seconds) {
    // Where the screen has not run them already; as deferred tasks, they wait while paused.
    if (!mPaused) Scheduler::runPastFrame();
    const bool counts = !mPaused && !std::exchange(mJustResumed, false);
    mFrameSeconds = counts ? std::max(seconds, 0.0) : 0;
    mCarriedSeconds += mFrameSeconds;
    ++mFrameNumber;
    mFrameUpdates =
        mPaused || mEnding ? 0 : static_cast<int>(std::max(std::floor(mCarriedSeconds / kUpdateSeconds + 0.5), 0.0));
    // Rounding to the nearest update keeps a display's jitter from turning into frames of none and of two.
    while (mCarriedSeconds >= kUpdateSeconds / 2 && !mPaused && !mEnding) {
        mCarriedSeconds -= kUpdateSeconds;
        ActionRun::updateAll(kUpdateSeconds * mTimeScale);
        Scheduler::update(kUpdateSeconds * mTimeScale);
        // The rest of a long frame must not run a scene that has asked to be replaced.
        if (mNextScene) break;
    }
    if (mFrameUpdates == 0 && mFrameSeconds > 0 && !mPaused && !mEnding) mFrameWithoutUpdate();
    endFrame();
}

void Director::noteShown(double seconds) {
    // A frame held up by the machine says little of the next one, so one frame moves the estimate by a tenth.
    constexpr double kWeight = 0.1;
    constexpr double kLongest = 0.1;
    seconds = std::clamp(seconds, 0.0, kLongest);
    mShowingSeconds =
        std::exchange(mHasShown, true) ? mShowingSeconds + kWeight * (seconds - mShowingSeconds) : seconds;
}

void Director::endFrame() {
    if (const RefPtr<Scene> next = std::exchange(mNextScene, nullptr); next && !mEnding) {
        dropRunningScene();
        mRunningScene = next;
        next->enterStage();
        // A scene built before it entered has told nobody of its looks.
        noteChange();
    }
    Ref::drainPool();
}

void Director::dropRunningScene() {
    if (!mRunningScene) return;
    Input::touchCancelled();
    mRunningScene->leaveStage();
    mRunningScene->cancelSubtree();
    mRunningScene = nullptr;
    // Stopped actions may hold parts of the scene.
    ActionRun::dropStopped();
    Ref::drainPool();
    noteScreenGone();
}

void Director::noteScreenGone() const {
    if (mScreenGone) mScreenGone();
    Memory::screenGone();
}

void Director::collect(DrawList& list) const {
    if (mRunningScene) mRunningScene->visit(list, {});
}

void Director::shutDown() {
    dropRunningScene();
    mNextScene = nullptr;
    Ref::drainPool();
}
