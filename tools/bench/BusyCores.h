// The load of a machine that builds or streams beside the game: one thread per core that spins for as long as this
// object lasts, at the game's own priority; or a few, as a desktop with a browser and an update running.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

class BusyCores {
public:
    BusyCores();
    explicit BusyCores(unsigned threads);
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> mIsBusy = true;
    std::vector<std::thread> mThreads;
};
