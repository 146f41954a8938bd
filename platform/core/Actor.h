// An actor is an object with timers and notifications: every node, and any manager that derives from it. Both end
// with the actor, so a destructor has nothing to undo.
//
// Timers are keyed by a member function, which takes nothing or the seconds since it last ran, or by a name.
//  - Scheduling again never makes a second timer: it changes the interval, or restarts a pending one-shot.
//  - An interval timer first fires after one interval, carries its remainder and fires at most once an update.
//  - A one-shot may re-arm itself; any timer may cancel itself. A delay of 0 fires on the next update.
//
// Notifications are synchronous, may nest, and reach observers off stage too, in the order of their arrival.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Callback.h"
#include "core/Ref.h"

class Actor : public Ref {
public:
    ~Actor() override;

    /// An interval of 0 fires on every update.
    void schedule(std::string_view name, float interval, Callback<void(float)> handler);
    void scheduleOnce(std::string_view name, float delay, Callback<void(float)> handler);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void unscheduleAll();

    template <class T, class... Args>
    void schedule(void (T::*selector)(Args...), float interval = 0) {
        schedule(keyOf(selector), interval, bind<float>(selector));
    }
    template <class T, class... Args>
    void scheduleOnce(void (T::*selector)(Args...), float delay) {
        scheduleOnce(keyOf(selector), delay, bind<float>(selector));
    }
    template <class T, class... Args>
    void unschedule(void (T::*selector)(Args...)) {
        unschedule(keyOf(selector));
    }
    template <class T, class... Args>
    bool isScheduled(void (T::*selector)(Args...)) const {
        return isScheduled(keyOf(selector));
    }

    /// The handler takes nothing or the posted object. Observing a name again replaces the handler. With a `sender`,
    /// only posts of that object, or of none, arrive.
    void observe(std::string_view name, Callback<void(Ref*)> handler, const Ref* sender = nullptr);
    template <class T, class... Args>
    void observe(std::string_view name, void (T::*selector)(Args...), const Ref* sender = nullptr) {
        observe(name, bind<Ref*>(selector), sender);
    }
    void stopObserving(std::string_view name);
    void stopObservingAll();

    /// Timers wait while this is false.
    virtual bool isTicking() const { return true; }

private:
    friend class Scheduler;
    struct Timer;

    template <class Selector>
    static std::string_view keyOf(const Selector& selector) {
        return {reinterpret_cast<const char*>(&selector), sizeof selector};
    }

    template <class Argument, class T, class... Args>
    Callback<void(Argument)> bind(void (T::*selector)(Args...)) {
        return [self = static_cast<T*>(this), selector](Args... args) { (self->*selector)(args...); };
    }

    Timer& timerNamed(std::string_view name);

    std::vector<std::shared_ptr<Timer>> mTimers;
    bool mHasObserved = false;
};

void postNotification(std::string_view name, Ref* object = nullptr);
