#include "ui/Transition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/Object.h"

namespace ui {

Transition::Transition(std::string name, Object* owner) : mName(std::move(name)), mOwner(owner) {}

void Transition::addTrack(Object* target, Track track) {
    mDuration = std::max(mDuration, track.getEndTime());
    mTracks.emplace_back(target, std::move(track));
}

void Transition::play(Callback<> onComplete) {
    mOnComplete = std::move(onComplete);
    mTime = 0;
    showPose();
    schedule(&Transition::advance);
}

void Transition::stop() {
    unschedule(&Transition::advance);
    mOnComplete = nullptr;
}

bool Transition::isTicking() const {
    return mOwner && mOwner->isOnStage();
}

void Transition::advance(float seconds) {
    mTime += seconds;
    if (mLooping && mDuration > 0) mTime = std::fmod(mTime, mDuration);
    showPose();
    if (mTime < mDuration) return;

    const Callback<> onComplete = mOnComplete;
    stop();
    onComplete();
}

void Transition::showPose() {
    // A transition that loops is the component's ambient decoration (scene/Node.h).
    const Node::AmbientScope scope(mLooping ? mOwner.get() : nullptr);
    for (const auto& [target, track] : mTracks) {
        if (!target) continue;
        Pose pose = target->getPose();
        // `scale` multiplies the other two, so it has to start from 1 rather than from the last update's result.
        if (track.changesScale()) pose.scaleX = pose.scaleY = 1;
        track.apply(mTime, pose);
        target->setPose(pose);
    }
}

}  // namespace ui
