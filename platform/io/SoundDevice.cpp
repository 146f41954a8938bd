#include "io/SoundDevice.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

/// Lives whose thread has not yet ended.
std::atomic<int> running = 0;

}  // namespace

struct SoundDevice::Shared {
    explicit Shared(std::unique_ptr<Driver> driver) : driver(std::move(driver)) {}

    std::unique_ptr<Driver> driver;

    std::mutex lock;
    std::condition_variable changed;
    // Under the lock.
    std::deque<std::function<void()>> jobs;
    /// Set by close(): no more attempts, and the thread ends once its jobs are done.
    bool isClosing = false;
    bool hasEnded = false;
    /// Of the latest open(); an outcome of an earlier one, which a later open() or close() took the place of, is
    /// dropped.
    long latestOpening = 0;
    std::optional<std::pair<long, Outcome>> outcome;

    /// Only the device's thread.
    bool isOpen = false;

    void run() {
        std::unique_lock guard(lock);
        while (true) {
            changed.wait(guard, [this] { return !jobs.empty() || isClosing; });
            if (jobs.empty()) break;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            guard.unlock();
            job();
            guard.lock();
        }
        guard.unlock();
        driver->leave();
        guard.lock();
        // Before it says so, so that whoever sees it end may open another at once.
        --running;
        hasEnded = true;
        changed.notify_all();
    }

    void closeDevice() {
        if (std::exchange(isOpen, false)) driver->close();
    }

    /// Under the lock: a close() or a later open() has taken the place of `opening`.
    bool isOver(long opening) const { return isClosing || opening != latestOpening; }

    void attempt(long opening, int frames, bool isRetrying) {
        while (true) {
            Outcome tried = driver->open(frames, [this, opening] {
                const std::scoped_lock guard(lock);
                return !isOver(opening);
            });
            isOpen = tried.opened.has_value();
            std::unique_lock guard(lock);
            if (isOpen || !isRetrying || isOver(opening)) {
                outcome.emplace(opening, std::move(tried));
                changed.notify_all();
                return;
            }
            // A close() or a later open() cuts the wait short, and no attempt is made for it: an attempt may wait for
            // a silent server longer than a quit waits for the device.
            if (changed.wait_for(guard, kRetryEvery, [this, opening] { return isOver(opening); })) return;
        }
    }

    void post(std::function<void()> job) {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        changed.notify_all();
    }
};

SoundDevice::SoundDevice(std::unique_ptr<Driver> driver) : mShared(std::make_shared<Shared>(std::move(driver))) {
    ++running;
    // The thread keeps what it works on alive past this object.
    std::thread([shared = mShared] { shared->run(); }).detach();
}

SoundDevice::~SoundDevice() {
    close(std::chrono::milliseconds(0));
}

bool SoundDevice::isAnyClosing() {
    return running > 0;
}

void SoundDevice::open(int frames, bool isRetrying, std::function<void()> afterClosing) {
    long opening = 0;
    {
        const std::scoped_lock guard(mShared->lock);
        opening = ++mShared->latestOpening;
        mShared->outcome.reset();
    }
    mShared->post([shared = mShared.get(), opening, frames, isRetrying, afterClosing = std::move(afterClosing)] {
        shared->closeDevice();
        if (afterClosing) afterClosing();
        shared->attempt(opening, frames, isRetrying);
    });
}

std::optional<SoundDevice::Outcome> SoundDevice::wait(std::chrono::milliseconds deadline) {
    std::unique_lock guard(mShared->lock);
    const auto isCome = [this] { return mShared->outcome && mShared->outcome->first == mShared->latestOpening; };
    if (!mShared->changed.wait_for(guard, deadline, isCome)) return {};
    return std::exchange(mShared->outcome, std::nullopt)->second;
}

std::optional<SoundDevice::Outcome> SoundDevice::take() {
    return wait(std::chrono::milliseconds(0));
}

bool SoundDevice::isLost(const Opened& device) {
    return mShared->driver->isLost(device);
}

bool SoundDevice::close(std::chrono::milliseconds deadline, std::function<void()> afterClosing) {
    Shared& shared = *mShared;
    std::unique_lock guard(shared.lock);
    // Whatever attempt is on its way is the last, and its device is closed after it.
    ++shared.latestOpening;
    shared.outcome.reset();
    shared.jobs.push_back([&shared, afterClosing = std::move(afterClosing)] {
        shared.closeDevice();
        if (afterClosing) afterClosing();
    });
    shared.isClosing = true;
    shared.changed.notify_all();
    return shared.changed.wait_for(guard, deadline, [&shared] { return shared.hasEnded; });
}
