/*
 * Chooses a song, sets up an empty scene and plays the song's field on it, and reduces the samples
 * taken meanwhile to single figures. Unless the environment names a song, the choice compares the
 * listed songs by their note times, read through the shared SongManager. In play the hand acts
 * first, then the caller's frame has to let time pass.
 */
#include "FieldStage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "Autoplay.h"
#include "app/MultiLanguageManager.h"
#include "app/StringTable.h"
#include "core/Translation.h"
#include "scene/Director.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

double quantile(Samples samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // Nearest rank, without interpolation: for 20 samples a share of 0.5 gives lround(9.5) = 10,
    // the eleventh smallest.
    return samples[std::lround(share * (samples.size() - 1))];
}

double mean(const Samples& samples) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

Samples noteTimes(int songId) {
    auto* songs = SongManager::getInstance();
    songs->loadSong(songId);
    Samples times;
    // Time also advances over empty tiles: lengths of 1 (empty), 2 and 1 give the times 1 and 3.
    for (double time = 0; const SongNoteModel* note = songs->nextTile(); time += note->getPlayTime()) {
        if (!note->getIsEmpty()) times.push_back(time);
    }
    return times;
}

int densestSong() {
    const auto density = [](const SongModel* song) {
        const Samples times = noteTimes(song->getID());
        return times.size() / (times.back() - times.front());
    };
    return std::ranges::max(SongManager::getInstance()->getSongList(), {}, density)->getID();
}

int chosenSong() {
    const char* chosen = std::getenv("TONVALE_BENCH_SONG");
    if (!chosen || !*chosen) return densestSong();
    int id = 0;
    const std::string_view text(chosen);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing stops at the first non-digit, so "12x" yields 12 without an error and only the end
    // check rejects it.
    if (error != std::errc() || end != text.data() + text.size() || !SongManager::getInstance()->getSongByID(id)) {
        throw std::runtime_error(fmt::format("TONVALE_BENCH_SONG names no song: {}", text));
    }
    return id;
}

Stage::Stage() : runtime(savingIn(mSave)), driver(runtime) {
    MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
    Translation::setLookup(getLocalString);
    Director::get().replaceScene(Scene::create());
    runtime.runFrame(0);
    songId = chosenSong();
}

void Stage::play(const std::function<void(const BareField&)>& frame, Rank rank) {
    playWhile([&](const BareField& field) { return frame(field), true; }, rank);
}

void Stage::playWhile(const std::function<bool(const BareField&)>& frame, Rank rank) {
    BareField::select(songId, rank);
    const BareField field;
    Autoplayer hand;
    player = &hand;
    // Clears the pointer to the local hand on every way out, exceptions included.
    const struct Done {
        Autoplayer*& player;
        ~Done() { player = nullptr; }
    } done{player};
    // Ends once a turn that began in the reward stage leaves the field outside it; until that
    // stage, hasRained stays false.
    for (bool hasRained = false; !hasRained || field->getIsInRewardStage();) {
        if (hand.isOver()) {
            throw std::runtime_error(field->getIsGameOver() ? "the run was lost" : "the field has closed");
        }
        hasRained = field->getIsInRewardStage();
        hand.act();
        if (!frame(field)) return;
    }
}

Settings Stage::savingIn(const TemporaryFolder& folder) {
    Settings settings;
    settings.dataDir = folder.path();
    return settings;
}
