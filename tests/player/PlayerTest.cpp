/*
 * Builds the small asset package that the player tests run on and the helpers that set the date
 * and collect posts. The constructor writes the tables into a temporary folder, and settings()
 * points the game at that folder; a test can overwrite a table with writeAsset() before the state
 * loads.
 */
#include "player/PlayerTest.h"

#include <fmt/core.h>

namespace {

// The last column tells where a song comes from: 1 for songs 12 and 312, which must be downloaded,
// 0 for the packaged 2000 and 2118.
std::string songRow(int id, int isDownload) {
    return fmt::format("1,{0},Song {0},1,100,90,90,120,1,1,0,0,,,30,30,,,,,{1}\n", id, isDownload);
}

}  // namespace

SmallPackage::SmallPackage() {
    for (const char* table :
         {"checkpoint", "checkpoint_new", "gun_name", "skin_name", "difficulty", "reward", "song_reward", "thanks"}) {
        writeAsset(fmt::format("data/{}.csv", table), "header\n");
    }
    writeAsset("data/song_list_hegui.csv",
               "header\n" + songRow(2000, 0) + songRow(12, 1) + songRow(2118, 0) + songRow(312, 1));
    writeAsset("data/gun.csv", "header\n1,1,A,0,0,1,0,1,0,11\n2,7,B,1,0,1,0,1,0,17\n3,30,C,1,0,1,0,1,0,40\n");
    writeAsset("data/skin.csv", "header\n1,1,A,0\n2,11,B,1\n3,25,C,1\n");
    writeAsset("data/level_words.json", R"([{"word": "TEMPO"}])");
    writeAsset("data/level_words_reward.json", R"([{"type": 1, "value": 300}])");
    writeAsset("data/rustore_char_map.json", R"({"Р": 3, "Р": 18, "И": "ten"})");
    for (const char* path : {"data/init.json", "data/level_list.json", "data/language_support.json"}) {
        // These come from the real assets; one that can't be read is written as an empty file.
        writeAsset(path, Files::read(path, Files::kTextLimit).value_or(""));
    }
}

void SmallPackage::writeAsset(const std::string& path, std::string_view content) const {
    EXPECT_TRUE(Files::write(mFolder.path() + path, content));
}

Settings SmallPackage::settings() const {
    Settings settings;
    settings.assetDir = mFolder.path();
    return settings;
}

void PlayerTest::setDate(int year, int month, int day) {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    Clock::setManual(std::mktime(&date));
}

std::vector<RefPtr<Ref>>& PlayerTest::watch(std::string_view name) {
    // A std::map keeps references to its values valid when other names are added, so the callback
    // and the caller can both hold this one. It lives as long as the fixture.
    auto& posts = mPosts[std::string(name)];
    mObserver->observe(name, [&posts](Ref* object) { posts.emplace_back(object); });
    return posts;
}
