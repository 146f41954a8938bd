/*
 * Keeps a list of observers for each notification name and calls their handlers as soon as a post
 * arrives. An actor has at most one entry per name. A post walks a copy of the list, so handlers
 * may observe, stop or post in the meantime: newcomers wait for the next post, and an entry that
 * has left is known by its null actor and skipped.
 */
#include <algorithm>
#include <map>

#include "core/Actor.h"

namespace {

struct Observer {
    Actor* actor;  // null once it has stopped observing
    Callback<void(Ref*)> handler;
    const Ref* sender;
};

using Observers = std::vector<std::shared_ptr<Observer>>;

std::map<std::string, Observers, std::less<>>& observersByName() {
    static auto* observers = new std::map<std::string, Observers, std::less<>>;
    return *observers;
}

void remove(Observers& observers, const Actor* actor) {
    const auto found = std::ranges::find(observers, actor, &Observer::actor);
    if (found == observers.end()) return;
    // Its handler may hold other observers, which must not leave the list in the middle of the erase.
    const auto leaving = *found;
    leaving->actor = nullptr;
    observers.erase(found);
}

}  // namespace

void Actor::observe(std::string_view name, Callback<void(Ref*)> handler, const Ref* sender) {
    mHasObserved = true;
    Observers& observers = observersByName()[std::string(name)];
    Observer observer{this, std::move(handler), sender};
    if (const auto found = std::ranges::find(observers, this, &Observer::actor); found != observers.end()) {
        // The swap keeps the actor's place in the order. The old handler dies with the local
        // variable, after the entry is complete.
        std::swap(**found, observer);
    } else {
        observers.push_back(std::make_shared<Observer>(std::move(observer)));
    }
}

void Actor::stopObserving(std::string_view name) {
    if (const auto found = observersByName().find(name); found != observersByName().end()) remove(found->second, this);
}

void Actor::stopObservingAll() {
    // Spares actors that never observed anything the walk over every name.
    if (!mHasObserved) return;
    for (auto& [name, observers] : observersByName()) remove(observers, this);
}

void postNotification(std::string_view name, Ref* object) {
    const auto found = observersByName().find(name);
    if (found == observersByName().end()) return;

    const RefPtr<Ref> keptObject = object;
    for (const auto& observer : Observers(found->second)) {
        // At a count of 0 the actor is being destroyed; taking and dropping a reference would
        // delete it a second time.
        if (!observer->actor || observer->actor->getReferenceCount() == 0) continue;
        if (observer->sender && object && observer->sender != object) continue;
        const RefPtr<Actor> keptAlive = observer->actor;
        observer->handler(object);
    }
}
