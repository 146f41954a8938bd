/*
 * Runs the timers of all actors and two queues of postponed tasks. A timer is shared by its
 * actor's own list, where it is found by name, and a global list, which update() walks. Cancelling
 * takes it off the first at once and clears its owner; the next update() sweeps it off the second.
 * After that sweep, update() lets waiting timers count, runs the deferred tasks and then advances
 * the timers.
 */
#include "core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "core/Actor.h"

struct Actor::Timer {
    Actor* owner = nullptr;  // null once cancelled
    std::string name;
    Callback<void(float)> handler;
    double interval = 0;
    double elapsed = 0;
    bool once = false;
    bool justArmed = true;  // a timer armed during an update starts counting with the next one

    static std::vector<std::shared_ptr<Timer>>& all() {
        static auto* timers = new std::vector<std::shared_ptr<Timer>>;
        return *timers;
    }

    void advance(float seconds) {
        // Thirty sixtieths, as floats, must make half a second.
        constexpr double kTolerance = 1e-6;
        elapsed += seconds;
        if (elapsed + kTolerance < interval) return;

        const RefPtr<Actor> keptAlive = owner;
        // A copy, since cancelling the timer clears its handler.
        const auto firing = handler;
        // With an interval of 0.5 and steps of 0.2, the third step fires with 0.5 and carries 0.1
        // over. With an interval of 0.1 and a step of 0.25, it fires once with 0.25 and carries
        // nothing.
        const auto sinceLast = static_cast<float>(std::max<double>(interval, seconds));
        elapsed = interval > seconds ? elapsed - interval : 0;
        // This must come before the call: afterwards it would cancel a timer that the handler has
        // just scheduled under the same name.
        if (once) owner->unschedule(name);
        firing(sinceLast);
    }

    void cancel() {
        owner = nullptr;
        handler = nullptr;
    }
};

namespace {

std::vector<Callback<>>& deferredTasks() {
    static auto* tasks = new std::vector<Callback<>>;
    return *tasks;
}

std::vector<Callback<>>& pastFrameTasks() {
    static auto* tasks = new std::vector<Callback<>>;
    return *tasks;
}

}  // namespace

void Scheduler::defer(Callback<> task) {
    deferredTasks().push_back(std::move(task));
}

void Scheduler::deferPastFrame(Callback<> task) {
    pastFrameTasks().push_back(std::move(task));
}

void Scheduler::runPastFrame() {
    // Those that the tasks leave run after the next frame.
    for (const auto& task : std::exchange(pastFrameTasks(), {})) task();
}

void Scheduler::update(float seconds) {
    auto& timers = Actor::Timer::all();
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
    for (const auto& timer : timers) timer->justArmed = false;

    // The flags are already cleared, so a timer that a task schedules waits for the next update,
    // as does a task that a task defers.
    for (const auto& task : std::exchange(deferredTasks(), {})) task();

    // Handlers add timers, so neither iterators nor references into the list last.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // The plain pointer lasts through the call, because timers leave this list only in the
        // sweep above.
        Actor::Timer* timer = timers[i].get();
        if (timer->owner && !timer->justArmed && timer->owner->isTicking()) timer->advance(seconds);
    }
}

Actor::~Actor() {
    unscheduleAll();
    stopObservingAll();
}

Actor::Timer& Actor::timerNamed(std::string_view name) {
    for (const auto& timer : mTimers) {
        if (timer->name == name) return *timer;
    }
    mTimers.push_back(std::make_shared<Timer>(Timer{.owner = this, .name = std::string(name)}));
    return *Timer::all().emplace_back(mTimers.back());
}

void Actor::schedule(std::string_view name, float interval, Callback<void(float)> handler) {
    // The elapsed time of an existing timer is kept: if an interval of 5 becomes 2 after 3
    // seconds, the timer is due at the next update.
    Timer& timer = timerNamed(name);
    timer.handler = std::move(handler);
    timer.interval = interval;
    timer.once = false;
}

void Actor::scheduleOnce(std::string_view name, float delay, Callback<void(float)> handler) {
    schedule(name, delay, std::move(handler));
    Timer& timer = timerNamed(name);
    timer.once = true;
    timer.justArmed = true;
    timer.elapsed = 0;
}

void Actor::unschedule(std::string_view name) {
    const auto found = std::ranges::find(mTimers, name, &Timer::name);
    if (found == mTimers.end()) return;
    const auto timer = *found;
    // Off the list before cancel(), as dropping the handler can destroy what it captured, and
    // those destructors may come back to this list.
    mTimers.erase(found);
    timer->cancel();
}

bool Actor::isScheduled(std::string_view name) const {
    return std::ranges::find(mTimers, name, &Timer::name) != mTimers.end();
}

void Actor::unscheduleAll() {
    for (const auto& timer : std::exchange(mTimers, {})) timer->cancel();
}
