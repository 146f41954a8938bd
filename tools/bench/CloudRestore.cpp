// Applying a cloud save's text of 1 MB, as large as a reply may be, that names nothing but guns the catalogue lacks:
// what it adds to the save, and how long it holds the frame, the commit of the save included.
#include <stdexcept>

#include <fmt/format.h>

#include "Benchmark.h"
#include "Process.h"
#include "Runtime.h"
#include "io/Store.h"
#include "network/CloudText.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;
/// The catalogue's guns have ids below 100.
constexpr int kFirstStrangeGun = 100;

std::string hostileText() {
    std::string text;
    for (int gun = kFirstStrangeGun;; ++gun) {
        const std::string item = fmt::format("gunUnlock{}:true*", gun);
        if (text.size() + item.size() > kTextBytes) return text;
        text += item;
    }
}

struct Restore {
    double milliseconds;
    double keysAdded;
};

Restore restore() {
    const TemporaryFolder save;
    Settings settings;
    settings.dataDir = save.path();
    Runtime runtime(settings);
    // The player's state and the catalogue are loaded long before a restore.
    GameData::getInstance();
    SongRecordManager::getInstance();
    Store::commit();
    const std::string text = hostileText();
    const std::size_t keysBefore = Store::keys().size();
    const double time = millisecondsOf([&] {
        CloudText::apply(text);
        Store::commit();
    });
    if (!Store::getBool(fmt::format("gunUnlock{}", kFirstStrangeGun))) throw std::runtime_error("nothing was applied");
    return {time, static_cast<double>(Store::keys().size() - keysBefore)};
}

const Benchmark kTime("cloud_restore_1mb_ms", [] { return restore().milliseconds; });
const Benchmark kKeys("cloud_restore_1mb_keys", [] { return restore().keysAdded; });

}  // namespace
