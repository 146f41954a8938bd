// A measurement is one source file in this folder that defines a Benchmark:
//
//     const Benchmark kCatalogue("catalogue_500_ms", measureCatalogue);
//
// The name ends with the unit. Each runs in a fresh process, so it may start a Runtime and use the game's singletons.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

class Benchmark {
public:
    /// Throws when what it timed did not do its job.
    using Measure = std::function<double()>;

    Benchmark(const std::string& name, Measure measure) { all().emplace(name, std::move(measure)); }

    static std::map<std::string, Measure>& all() {
        static std::map<std::string, Measure> benchmarks;
        return benchmarks;
    }
};

/// One measurement under two names: on a quiet machine, and beside one busy thread per core.
struct QuietAndLoaded {
    QuietAndLoaded(const std::string& quiet, const std::string& loaded, const std::function<double(bool)>& measure)
        : quietly(quiet, [measure] { return measure(false); }), busily(loaded, [measure] { return measure(true); }) {}

    Benchmark quietly;
    Benchmark busily;
};

/// The real time that `work` takes, whatever the game's clock says.
inline double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
