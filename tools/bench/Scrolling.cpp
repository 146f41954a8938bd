// The median frame (update and draw list) of the song list under a dragging finger, with 500 songs against 24. The
// long list is dragged from end to end, so it keeps meeting titles that it has not laid out yet.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Benchmark.h"
#include "Driver.h"
#include "Finder.h"
#include "Process.h"
#include "Runtime.h"
#include "app/MultiLanguageManager.h"
#include "core/Text.h"
#include "io/Files.h"
#include "player/GameData.h"
#include "render/DrawList.h"
#include "scene/Director.h"
#include "songlist/LevelLayer.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSongList[] = "data/song_list_hegui.csv";
constexpr int kFewSongs = 24;
constexpr int kRounds = 5;
constexpr int kStrokes = 72;
constexpr int kFramesPerStroke = 22;
constexpr float kStep = 40;

/// The game's assets, with tables of their own that may be rewritten.
void mirrorAssets(const TemporaryFolder& folder) {
    for (const auto& entry : fs::directory_iterator(fs::absolute(Files::getAssetPath()))) {
        const fs::path mirror = folder.path() / entry.path().filename();
        entry.path().filename() == "data" ? fs::copy(entry, mirror) : fs::create_symlink(entry, mirror);
    }
    Files::setRoots(folder.path(), Files::getWritablePath());
}

/// Repeats the table's first songs under new ids and titles.
void installSongs(const std::vector<std::string>& table, int count) {
    std::string list = table.at(0) + '\n';
    for (int i = 0; i < count; ++i) {
        const std::string& row = table.at(1 + i % kFewSongs);
        const std::size_t open = row.find('"') + 1;
        const std::string title = row.substr(open, row.find('"', open) - open);
        const std::string cells = Text::replaceAll(row.substr(open), title, fmt::format("{} {}", title, i));
        list += fmt::format("{},{},\"{}\n", i, 3000 + i, cells);
    }
    Files::write(Files::getAssetPath() + kSongList, list);
    SongManager::getInstance()->resetAll();
    SongRecordManager::getInstance()->resetAll();
    if (SongRecordManager::getInstance()->getRecordCount() != count) throw std::runtime_error("the songs did not load");
}

/// Drags down the list, and turns round after so many strokes.
void timeScrolling(Driver& drive, int strokesPerWay, std::vector<double>& frames) {
    runningScene()->removeAllChildren();
    GameData::getInstance()->tabScrollOffsets.fill(GameData::kNoScrollOffset);
    runningScene()->addChild(LevelLayer::create());
    drive.wait(0.5);

    DrawList list;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const bool isOnward = stroke / strokesPerWay % 2 == 0;
        Vec2 finger(250, isOnward ? 150 : 1050);
        Input::touchBegan(finger);
        for (int frame = 0; frame < kFramesPerStroke; ++frame) {
            frames.push_back(millisecondsOf([&] {
                Input::touchMoved(finger += Vec2(0, isOnward ? kStep : -kStep));
                drive.step();
                list.reset(winSize());
                Director::get().collect(list);
            }));
        }
        Input::touchEnded(finger);
        if (stroke == 0 && Finder::find("bgArmature")) throw std::runtime_error("the list did not scroll");
    }
}

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double measureScrolling() {
    const TemporaryFolder save;
    const TemporaryFolder assets;
    Settings settings;
    settings.dataDir = save.path();
    Runtime runtime(settings);
    Driver drive(runtime);
    mirrorAssets(assets);
    MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
    Director::get().replaceScene(Scene::create());
    drive.step();

    // The two take turns, so that a busy machine slows both alike.
    const auto table = GameData::split(Files::read(kSongList, Files::kTextLimit).value(), "\n");
    std::vector<double> few, many;
    for (int round = 0; round < kRounds; ++round) {
        installSongs(table, kFewSongs);
        timeScrolling(drive, 3, few);
        installSongs(table, SongManager::kMaxSongs);
        timeScrolling(drive, kStrokes, many);
    }
    return medianOf(many) / medianOf(few);
}

const Benchmark kScrolling("scroll_500_ratio", measureScrolling);

}  // namespace
