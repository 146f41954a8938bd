#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace Clock {
namespace {

// The manual date is manualOrigin + manualElapsed.
std::optional<double> manualOrigin;
double manualElapsed = 0;

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t nowMillis() {
    return std::llround(1000 * (manualOrigin ? *manualOrigin + manualElapsed : secondsOf<std::chrono::system_clock>()));
}

std::int64_t nowSeconds() {
    return nowMillis() / 1000;
}

double monotonic() {
    return manualOrigin ? manualElapsed : secondsOf<std::chrono::steady_clock>();
}

std::tm toLocal(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    return localtime_r(&time, &local) ? local : std::tm{};
}

std::tm localNow() {
    return toLocal(nowSeconds());
}

void setManual(std::int64_t secondsSinceEpoch) {
    manualOrigin = static_cast<double>(secondsSinceEpoch) - manualElapsed;
}

void advance(double seconds) {
    manualElapsed += seconds;
}

}  // namespace Clock
