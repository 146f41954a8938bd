// Opening a save and loading a full catalogue: 500 songs with every column filled, their records and the tables.
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "Benchmark.h"
#include "Process.h"
#include "Runtime.h"
#include "io/Files.h"
#include "io/Store.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kFirstId = 3000;
constexpr int kLastId = kFirstId + SongManager::kMaxSongs - 1;
constexpr int kFirstTitleColumn = 47;
constexpr int kColumns = 61;

// The name is quoted because it holds a comma, which would otherwise shift the columns after it.
// Index, id and name are columns 0 to 2, so the loop fills 3 to 46 with numbers and 47 to 60 with
// titles.
std::string fullSongList() {
    std::string list = "index,id,name\n";
    for (int id = kFirstId; id <= kLastId; ++id) {
        list += fmt::format("{},{},\"Prelude and Fugue, No. {}\"", id - kFirstId + 1, id, id);
        for (int column = 3; column < kColumns; ++column) {
            list += column < kFirstTitleColumn ? ",120" : ",Prelude and Fugue in another language";
        }
        list += '\n';
    }
    return list;
}

double measureCatalogue() {
    const TemporaryFolder assets;
    const TemporaryFolder save;
    // Copied before setRoots, while the asset path still leads to the real data; the write after
    // it then replaces the song list in the temporary copy only.
    std::filesystem::copy(Files::getAssetPath() + "data", std::filesystem::path(assets.path()) / "data");
    Files::setRoots(assets.path(), save.path());
    Files::write(Files::getAssetPath() + "data/song_list_hegui.csv", fullSongList());

    Store::open(save.path());
    for (int id = kFirstId; id <= kLastId; ++id) {
        Store::setString(fmt::format("song_record_{}", id), "1;5230;1;1;4;310;80;90;700;800;1;0;1;60;50;2;3;5230;");
    }
    // Closed before the clock starts, so that writing the records is not part of the time.
    Store::close();

    Settings settings;
    settings.dataDir = save.path();
    // Declared outside the timed lambda so that the runtime is still there for the check below and
    // its destruction is not timed.
    std::optional<Runtime> runtime;
    const double time = millisecondsOf([&] {
        runtime.emplace(settings);
        SongRecordManager::getInstance();
    });

    // The last id stands for the whole list, and its score must be the one written above.
    const SongRecordModel* last = SongRecordManager::getInstance()->getRecord(kLastId);
    if (!last || last->getBestScore() != 5230) throw std::runtime_error("the catalogue did not load");
    return time;
}

const Benchmark kCatalogue("catalogue_500_ms", measureCatalogue);

}  // namespace
