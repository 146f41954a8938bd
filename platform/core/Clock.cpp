#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>

#include <time.h>

namespace Clock {
namespace {

// The manual date is manualOrigin + manualElapsed, and manualElapsed the start clock of the start manualStartNumber.
std::optional<double> manualOrigin;
double manualElapsed = 0;
int manualStartNumber = 0;

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

/// The system's id of this start is a UUID; anything longer is not one.
constexpr std::size_t kMaxBootIdLength = 64;

std::string manualBootId() {
    // The first manual start keeps the name that scripts have always had.
    return manualStartNumber == 0 ? std::string("manual") : "manual-" + std::to_string(manualStartNumber);
}

}  // namespace

std::string readBootId(const std::string& path) {
    std::ifstream file(path);
    std::string id(kMaxBootIdLength + 1, '\0');
    file.read(id.data(), static_cast<std::streamsize>(id.size()));
    id.resize(static_cast<std::size_t>(file.gcount()));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    // Without an id, no two starts can be told apart, so no elapsed time is known. Saves keep the id before a space.
    return id.size() <= kMaxBootIdLength && id.find_first_of(" \n") == std::string::npos ? id : std::string();
}

BootTime bootNow() {
    if (manualOrigin) return {manualBootId(), manualElapsed};
    static const std::string boot = readBootId("/proc/sys/kernel/random/boot_id");
    timespec now{};
    if (boot.empty() || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return {};
    return {boot, static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9};
}

std::optional<double> realElapsed(const BootTime& earlier, const BootTime& later) {
    if (earlier.boot.empty() || earlier.boot != later.boot || later.seconds < earlier.seconds) return std::nullopt;
    return later.seconds - earlier.seconds;
}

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

void setManualBoot(double bootSeconds, int start) {
    if (manualOrigin) *manualOrigin += manualElapsed - bootSeconds;
    manualElapsed = bootSeconds;
    manualStartNumber = start;
}

void rebootManual(double seconds) {
    if (manualOrigin) *manualOrigin += manualElapsed + seconds;
    manualElapsed = 0;
    ++manualStartNumber;
}

int manualStart() {
    return manualStartNumber;
}

}  // namespace Clock
