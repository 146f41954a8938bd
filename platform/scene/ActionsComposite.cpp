/*
 * Composes actions out of others by handing each one the start, advance and finish of a shared
 * ActionRun. A composite receives the time since its own start and works out from it the time of
 * its parts. Finishing a sequence or a spawn means advancing it to infinite time, so steps not yet
 * reached are still started and finished in order. Progress lives in the action objects and start
 * resets it, which lets one action be run again lap after lap.
 */
#include "scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Durations and frame times are floats: a step of 0.1 s must end with the sixth update, not the seventh.
constexpr double kTolerance = 1e-6;

// A duration of zero has ended at time 0, so such a step is finished without being advanced.
bool hasEnded(const Action& action, double time) {
    return time + kTolerance >= action.getDuration();
}

class Sequence : public Action {
public:
    Sequence(float duration, std::vector<ActionPtr> steps) : Action(duration), mSteps(std::move(steps)) {}

    void start(ActionRun&) override {
        mIndex = 0;
        mStepStart = 0;
        mStepStarted = false;
    }

    void advance(ActionRun& run, double time) override {
        // One call may pass several steps: with steps of 0.1, 0 and 0.2 s and a time of 0.15, the
        // first two finish and the third advances to 0.05. A step that stops the run ends the
        // loop.
        while (mIndex < mSteps.size() && !run.isStopped()) {
            Action& step = *mSteps[mIndex];
            if (!std::exchange(mStepStarted, true)) step.start(run);
            // The tolerance can end the previous step slightly early, which would leave a tiny
            // negative time here.
            if (!hasEnded(step, time - mStepStart)) return step.advance(run, std::max(time - mStepStart, 0.0));
            step.finish(run);
            // Counted from the planned end, not from the update's time, so the overrun goes to the
            // next step.
            mStepStart += step.getDuration();
            mStepStarted = false;
            ++mIndex;
        }
    }

    void finish(ActionRun& run) override { advance(run, kForever); }

private:
    std::vector<ActionPtr> mSteps;
    std::size_t mIndex = 0;
    double mStepStart = 0;
    bool mStepStarted = false;
};

class Spawn : public Action {
public:
    Spawn(float duration, std::vector<ActionPtr> parts) : Action(duration), mParts(std::move(parts)) {}

    void start(ActionRun& run) override {
        mFinished.assign(mParts.size(), false);
        for (const auto& part : mParts) part->start(run);
    }

    void advance(ActionRun& run, double time) override {
        for (std::size_t i = 0; i < mParts.size() && !run.isStopped(); ++i) {
            // A shorter part is finished once, then left alone while the longer ones go on.
            if (mFinished[i]) continue;
            mFinished[i] = hasEnded(*mParts[i], time);
            mFinished[i] ? mParts[i]->finish(run) : mParts[i]->advance(run, time);
        }
    }

    void finish(ActionRun& run) override { advance(run, kForever); }

private:
    std::vector<ActionPtr> mParts;
    std::vector<bool> mFinished;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr body) : Action(static_cast<float>(kForever)), mBody(std::move(body)) {}

    void start(ActionRun& run) override {
        mLapStart = 0;
        mBody->start(run);
    }

    void advance(ActionRun& run, double time) override {
        // With a body of 0.5 s and a time of 1.2, two laps finish and the third advances to 0.2.
        while (hasEnded(*mBody, time - mLapStart)) {
            mBody->finish(run);
            if (run.isStopped()) return;
            mBody->start(run);
            // A body without duration would never move the lap's start, and the loop would not
            // end.
            if (mBody->getDuration() < kShortestLap) return;
            mLapStart += mBody->getDuration();
        }
        mBody->advance(run, std::max(time - mLapStart, 0.0));
    }

private:
    static constexpr float kShortestLap = 0.001f;

    ActionPtr mBody;
    double mLapStart = 0;
};

class Ease : public Action {
public:
    Ease(ActionPtr inner, Callback<double(double)> curve)
        : Action(inner->getDuration()), mInner(std::move(inner)), mCurve(std::move(curve)) {}

    void start(ActionRun& run) override { mInner->start(run); }
    void advance(ActionRun& run, double time) override {
        // The curve bends progress, not values: with rate 2, easeIn at 1 s of 2 turns 0.5 into
        // 0.25, so the inner action sees 0.5 s.
        mInner->advance(run, mCurve(time / getDuration()) * getDuration());
    }
    void finish(ActionRun& run) override { mInner->finish(run); }

private:
    ActionPtr mInner;
    Callback<double(double)> mCurve;
};

ActionPtr ease(ActionPtr action, Callback<double(double)> curve) {
    if (!action) return nullptr;
    return makeRef<Ease>(std::move(action), std::move(curve));
}

void dropNulls(std::vector<ActionPtr>& actions) {
    std::erase_if(actions, [](const ActionPtr& action) { return !action; });
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    // Nulls must go before the durations are read.
    dropNulls(steps);
    double duration = 0;
    for (const auto& step : steps) duration += step->getDuration();
    return makeRef<Sequence>(static_cast<float>(duration), std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    dropNulls(parts);
    float duration = 0;
    for (const auto& part : parts) duration = std::max(duration, part->getDuration());
    return makeRef<Spawn>(duration, std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // The steps share one action, which works because each is started anew after the last has
    // finished. Zero or negative times give an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

ActionPtr repeatForever(ActionPtr action) {
    if (!action) return nullptr;
    return makeRef<RepeatForever>(std::move(action));
}

ActionPtr ambient(ActionPtr action) {
    if (action) action->setAmbient(true);
    return action;
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](double t) { return 1 - std::pow(1 - t, rate); });
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    // The halves mirror each other and meet at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return ease(std::move(action),
                [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}
