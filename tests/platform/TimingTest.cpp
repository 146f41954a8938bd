/*
 * Drives timers, actions and whole frames with simulated time and compares the counts, positions
 * and traces they leave. Time moves in fixed updates of a sixtieth of a second, so the expected
 * numbers follow from how many updates a run holds. The notes write into one trace, whose order
 * shows what ran first.
 */
#include "core/Scheduler.h"
#include "platform/Stage.h"

namespace {

using Timers = Stage;
using Actions = Stage;
using Frames = Stage;

struct Ticker : Actor {
    void tick() { ++ticks; }
    void tickAndRearm(float) {
        if (++ticks < 3) scheduleOnce(&Ticker::tickAndRearm, 0);
    }
    int ticks = 0;
};

TEST_F(Timers, IntervalsCarryTheirRemainderAndFireOnceAnUpdateAtMost) {
    // Two seconds hold 120 updates. An interval of 0.032 s is just under two updates: with the
    // remainder carried it fires 62 times, without it 60. The two shortest intervals stop at one
    // call an update.
    for (const auto& [interval, ticks] : {std::pair(0.5f, 4), {0.032f, 62}, {0.001f, 120}, {0.0f, 120}}) {
        const auto ticker = makeRef<Ticker>();
        ticker->schedule(&Ticker::tick, interval);
        // Scheduling the same method again replaces the timer; a second one would double the
        // counts.
        ticker->schedule(&Ticker::tick, interval);
        run(2);
        EXPECT_EQ(ticker->ticks, ticks) << interval;
    }
}

TEST_F(Timers, AOneShotRestartsWhenScheduledAgainAndMayRearmItself) {
    const auto ticker = makeRef<Ticker>();
    ticker->scheduleOnce(&Ticker::tickAndRearm, 1);
    run(0.9);
    // Restarting at 0.9 s moves the call to 1.9 s, so nothing has fired at 1.8 s.
    ticker->scheduleOnce(&Ticker::tickAndRearm, 1);
    run(0.9);
    EXPECT_EQ(ticker->ticks, 0);
    run(0.1);
    EXPECT_EQ(ticker->ticks, 1);
    run(1);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tickAndRearm));
}

TEST_F(Timers, TheyAndActionsWaitOffStageAndEndWithARemoval) {
    const auto parent = makeRef<Node>();
    Node* child = add(parent);
    child->schedule("timer", 0.5f, note("t"));
    child->runAction(loop(delay(0.5f), call(note("a"))));
    run(1);
    scene->addChild(parent);
    run(0.5);
    EXPECT_EQ(trace, "at");
    parent->removeFromParent();
    scene->addChild(parent);
    run(1);
    EXPECT_EQ(trace, "at");
}

TEST_F(Actions, ZeroDurationsWorkOnALaterTickAndACallCanRunAgain) {
    Node* node = add();
    const ActionPtr stored = call(note("x"));
    // Nothing runs inside runAction, even at duration zero; the next frame does the whole sequence
    // and leaves "xx".
    node->runAction(sequence(delay(0), moveTo(0, {5, 6}), scaleTo(0, 2), repeat(stored, 2)));
    EXPECT_EQ(trace, "");
    runFrames(1);
    node->runAction(stored);
    runFrames(1);
    EXPECT_EQ(trace, "xxx");
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, OverlappingMovesAddUpAndRespectAPositionSetMeanwhile) {
    Node* node = add();
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(easeInOut(moveBy(1, {0, 40})));
    run(0.5);
    // Each move adds its own steps to the current position instead of writing an absolute one: the
    // remaining halves add 50 and 20 to the 1000 set here.
    node->setPosition(1000, 1000);
    run(0.5);
    EXPECT_NEAR(node->getPositionX(), 1050, 0.01);
    EXPECT_NEAR(node->getPositionY(), 1020, 0.01);
}

TEST_F(Actions, TweensStartFromTheStateOfTheirMomentAndLoopsKeepTime) {
    Node* node = add();
    node->setOpacity(155);
    node->setRotation(350);
    // Rotation takes the short way over 360: from 350 to 30 is 40 degrees, so halfway is 370, read
    // as 10.
    node->runAction(spawn(fadeIn(1), rotateTo(1, 30)));
    // 0.07 s is 4.2 updates; a loop that dropped the overrun would need five a round and fall
    // short of 1000.
    node->runAction(loop(moveBy(0.07f, {7, 0})));
    run(0.5);
    EXPECT_EQ(node->getOpacity(), 205);
    EXPECT_NEAR(node->getRotation(), 10, 0.01);
    run(9.5);
    EXPECT_NEAR(node->getPositionX(), 1000, 0.1);
}

TEST_F(Frames, UpdatesAddUpToRealTimeAtSixtyASecondOnAnyDisplay) {
    int updates = 0;
    scene->schedule("count", 0, [&] { ++updates; });
    for (const int frames : {144, 60, 25, 1}) {
        updates = 0;
        for (int i = 0; i < frames; ++i) Director::get().runFrame(1.0 / frames);
        EXPECT_EQ(updates, 60) << frames;
    }

    updates = 0;
    Director::get().pause();
    Director::get().runFrame(5);
    Director::get().resume();
    // Neither the paused time nor the long frame after it is caught up with updates.
    Director::get().runFrame(30);
    EXPECT_EQ(updates, 0);
}

TEST_F(Frames, WorkLeftForAfterAFrameWaitsUntilItIsShownAndRunsOnce) {
    // Asked for in the first update of a long frame, as a late frame's tick is.
    scene->scheduleOnce("ask", 0, [this] {
        trace += "asked ";
        Scheduler::deferPastFrame(note("after "));
    });
    Director::get().runFrame(3 * Director::kUpdateSeconds);
    EXPECT_EQ(trace, "asked ");
    Scheduler::runPastFrame();
    EXPECT_EQ(trace, "asked after ");
    runFrames(2);
    EXPECT_EQ(trace, "asked after ");

    // Where no screen runs it, the next frame does before its updates, and not while paused; work that asks again
    // runs once a frame.
    int runs = 0;
    const std::function<void()> again = [&] {
        if (++runs < 3) Scheduler::deferPastFrame(again);
    };
    Scheduler::deferPastFrame(again);
    Director::get().pause();
    runFrames(2);
    EXPECT_EQ(runs, 0);
    Director::get().resume();
    for (const int expected : {1, 2, 3, 3}) {
        runFrames(1);
        EXPECT_EQ(runs, expected);
    }
}

}  // namespace
