#include "scene/Director.h"

#include <algorithm>
#include <cmath>

#include "core/Scheduler.h"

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
    if (!mPaused && !std::exchange(mJustResumed, false)) mCarriedSeconds += seconds;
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
    endFrame();
}

void Director::endFrame() {
    if (const RefPtr<Scene> next = std::exchange(mNextScene, nullptr); next && !mEnding) {
        dropRunningScene();
        mRunningScene = next;
        next->enterStage();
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
}

void Director::collect(DrawList& list) const {
    if (mRunningScene) mRunningScene->visit(list, {});
}

void Director::shutDown() {
    dropRunningScene();
    mNextScene = nullptr;
    Ref::drainPool();
}
