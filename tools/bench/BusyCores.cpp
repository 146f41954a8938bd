#include "BusyCores.h"

#include <algorithm>

BusyCores::BusyCores() : BusyCores(std::max(1u, std::thread::hardware_concurrency())) {}

BusyCores::BusyCores(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) {
        mThreads.emplace_back([this] {
            // The work must not be optimised away, and touches nothing that the game shares.
            volatile unsigned long spins = 0;
            while (mIsBusy.load(std::memory_order_relaxed)) spins = spins + 1;
        });
    }
}

BusyCores::~BusyCores() {
    mIsBusy = false;
    for (std::thread& thread : mThreads) thread.join();
}
