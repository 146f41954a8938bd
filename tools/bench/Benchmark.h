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

/// A measurement taken on a quiet machine as "base_unit" and beside a busy one as "base_loaded_unit".
struct QuietAndLoaded {
    QuietAndLoaded(const std::string& base, const std::string& unit, const std::function<double(bool isLoaded)>& measure)
        : quiet(base + "_" + unit, [measure] { return measure(false); }),
          loaded(base + "_loaded_" + unit, [measure] { return measure(true); }) {}

    Benchmark quiet;
    Benchmark loaded;
};

/// The real time that `work` takes, whatever the game's clock says.
inline double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
