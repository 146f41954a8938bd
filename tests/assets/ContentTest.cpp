// The baked songs and tables, read as the game reads them, against each other and against what the game relies on.
#include <numeric>

#include <gmock/gmock.h>

#include "io/Files.h"
#include "io/Json.h"
#include "songs/CheckpointModel.h"
#include "songs/CheckpointNewModel.h"
#include "songs/DifficultyModel.h"
#include "songs/GunModel.h"
#include "songs/RewardModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "support/GameTest.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

// Both ends are included.
auto between(double lowest, double highest) {
    return AllOf(Ge(lowest), Le(highest));
}

// One shared instance: loading a song in playThrough changes the current song for everyone who
// uses it.
SongManager& catalogue() {
    return *SongManager::getInstance();
}

// Files in the content folder beside the assets, where the checks look for the songs that are
// downloaded. Paths without this prefix are looked up among the assets.
std::string served(const std::string& path) {
    return Files::getAssetPath() + "../content/" + path;
}

/// From the count of frames in the encoder's header; 0 without one.
double mp3Seconds(const std::string& path) {
    // A missing file reads as empty, has no header and ends up as 0 seconds, which then fails the
    // caller's range check.
    const std::string bytes = Files::read(path, Files::kSoundLimit).value_or("");
    const size_t header = bytes.find("Info");
    if (header == std::string::npos) {
        return 0;
    }
    int frames = 0;
    // The count follows the four letters of the tag and four bytes of flags, highest byte first.
    // Bytes 0, 0, 16, 0 give 4096 frames, and 4096 * 1152 / 44100 is about 107 seconds. The byte
    // must be unsigned, or values from 128 up would be subtracted.
    for (const unsigned char byte : bytes.substr(header + 8, 4)) {
        frames = frames * 256 + byte;
    }
    // An MPEG-1 Layer III frame holds 1152 samples; the result is right only for sound at 44100
    // Hz.
    return frames * 1152 / 44100.0;
}

// What one pass over a song's chart yields, for checkSong to compare with the song's table row.
struct ChartFacts {
    // One entry for each tile that is not empty, so its size is also the count of tiles.
    std::vector<int> tilePoints;
    std::set<char> specials;
    double openingBeats = 0;
    // When the last tile starts, not when it ends.
    double lastTileSeconds = 0;
    bool dropsPickUp = false;
    float longestRest = 0;
};

// Loads the song into the catalogue and draws its notes until none is left, so the catalogue
// stands at the end of this song afterwards. Failures here are not fatal; the facts are returned
// in any case.
ChartFacts playThrough(SongModel& song) {
    ChartFacts facts;
    double seconds = 0;
    float restRun = 0;
    catalogue().loadSong(song.getID());
    while (const SongNoteModel* note = catalogue().nextTile()) {
        const std::string& text = note->getNoteStr();
        const float length = note->getTileLength();
        EXPECT_TRUE(note->getLength() == 1 && length > 0) << text;
        if (note->getIsEmpty()) {
            // Adds up neighbouring empty notes; the next tile sets it back to 0. Three rests of 8
            // reach the 24 at which a pick-up drops.
            restRun += length;
            facts.dropsPickUp |= restRun >= 24;
            facts.longestRest = std::max(facts.longestRest, restRun);
            // Counts only rests before the first tile. A length of 1 is half a beat, so an opening
            // of 16 makes 8 beats.
            facts.openingBeats += facts.tilePoints.empty() ? length / 2 : 0;
            EXPECT_FALSE(catalogue().getIsSongFinished()) << "the last note must be a tile";
        } else {
            restRun = 0;
            // A tile of length 1 or less gives 1 point, a longer one 1 plus its length rounded up:
            // 1.5 and 2 both give 3, and 4 gives 5.
            facts.tilePoints.push_back(length <= 1 ? 1 : 1 + static_cast<int>(std::ceil(length)));
            facts.lastTileSeconds = seconds;
            if (song.getIsExcellent()) {
                EXPECT_THAT(text, testing::MatchesRegex("[a-g][1-4]?\\[[G-O]+\\]"));
                // For a note without a digit this stores the bracket instead, which the superset
                // check in checkSong tolerates.
                facts.specials.insert(text[1]);
            }
        }
        // Rests move the clock too. Adding the time after the tile was recorded is what makes
        // lastTileSeconds a start time.
        seconds += note->getPlayTime();
    }
    return facts;
}

void checkSong(SongModel& song) {
    const int id = song.getID();
    const ChartFacts chart = playThrough(song);
    const auto& points = chart.tilePoints;
    // These two are fatal because the short score below sums the first getShortTiles points and
    // would otherwise run past the end of the list. They leave only this function, so the
    // remaining songs are still checked.
    ASSERT_EQ(song.getTilesNum(), std::ssize(points));
    ASSERT_THAT(song.getShortTiles(), between(30, song.getTilesNum()));
    EXPECT_EQ(song.getFullScore(), std::reduce(points.begin(), points.end()));
    // The short version is a prefix of the full one: with points 1, 1, 3, 1 and three short tiles
    // it scores 5, the full song 6.
    EXPECT_EQ(song.getShortScore(), std::reduce(points.begin(), points.begin() + song.getShortTiles()));
    EXPECT_THAT(chart.openingBeats, between(4, 8));
    EXPECT_TRUE(chart.dropsPickUp);
    EXPECT_LT(chart.longestRest, 24 + 8) << "a break lasts no bar longer than the pick-up needs";
    if (song.getIsExcellent()) {
        EXPECT_THAT(chart.specials, IsSupersetOf({'1', '2', '3', '4'}));
    }

    // A song that is downloaded has its sound in the content folder, a packaged one among the
    // assets.
    const double seconds =
        mp3Seconds(song.getIsDownload() ? served(fmt::format("mp3/{}.mp3", id)) : fmt::format("cv/{}.mp3", id));
    EXPECT_THAT(seconds, between(60, 120));
    // The music must go on for 6 to 11 seconds after the last tile starts.
    EXPECT_THAT(seconds - chart.lastTileSeconds, between(6, 11));
    EXPECT_THAT(mp3Seconds(served(fmt::format("mp3/reviewList/{}r.mp3", id))), between(12, 18));
    // Works both ways: a downloaded song needs this file, and a packaged one must not have it.
    EXPECT_EQ(Files::exists(served(fmt::format("song/{}_all", id))), song.getIsDownload() == 1);
    EXPECT_TRUE(Files::exists(served(fmt::format("songIcon/{}.png", song.getIconType()))));

    EXPECT_LT(song.getNewBpm(), song.getDifBpm());
    EXPECT_LT(song.getDifBpm(), song.getExpertBpm());
    EXPECT_EQ(song.getLockTime(), -1);
    // 2167 is exempt, and checkSongList even requires it among the packaged songs.
    EXPECT_FALSE(id >= 2161 && id <= 2169 && id != 2167) << "this id inherits another song's record";
}

void checkSongList() {
    std::set<int> ids;
    std::set<int> packaged;
    std::set<std::string> icons;
    for (SongModel* song : catalogue().getSongList()) {
        SCOPED_TRACE(song->getFileName());
        checkSong(*song);
        EXPECT_TRUE(ids.insert(song->getID()).second);
        const auto icon = Files::read(fmt::format("NewUi/songIcon/{}.png", song->getIconType()), Files::kPictureLimit);
        // Compares the bytes of the pictures rather than their numbers, so two different icon
        // files with the same content are caught as well.
        EXPECT_TRUE(icon && icons.insert(*icon).second) << "needs an icon of its own";
        if (!song->getIsDownload()) {
            packaged.insert(song->getID());
        }
    }
    EXPECT_GE(ids.size(), 24u);
    EXPECT_GE(packaged.size(), 12u);
    // Cannot wrap below zero, because each packaged id is also in ids.
    EXPECT_GE(ids.size() - packaged.size(), 8u);
    EXPECT_THAT(ids, IsSupersetOf({2118, 2119, 2144}));
    // A stage's getCheckpointAll is the id of its song; the song of the very first stage has to be
    // there without a download.
    const int firstStageSong = catalogue().getCheckpointNewListId(0)->getCheckpointAll();
    for (const int id : {2000, 2019, 2087, 2130, 2167, firstStageSong}) {
        EXPECT_TRUE(packaged.contains(id)) << id;
    }
    EXPECT_TRUE(Files::exists("cv/2087r.mp3"));

    // Each count runs over the whole list by itself, so one song may satisfy several of the
    // minimums.
    const auto count = [](auto test) { return std::ranges::count_if(catalogue().getSongList(), test); };
    EXPECT_GE(count([](SongModel* song) { return song->getIsHot() == 1; }), 3);
    EXPECT_GE(count([](SongModel* song) { return song->getIsNewSong(); }), 3);
    EXPECT_GE(count([](SongModel* song) { return song->getIsVip() == 1; }), 3);
    EXPECT_GE(count([](SongModel* song) { return song->getIsExcellent(); }), 3);
    EXPECT_EQ(count([](SongModel* song) { return song->getAll() != 0; }), 0);
    EXPECT_GE(count([](SongModel* song) { return song->getIsLock() && !song->getIsHot() && !song->getIsNewSong(); }), 1)
        << "the slot machine needs a song to award";
}

// Serves both stage tables, whose rows share these getters. A stage with an unknown song ends the
// check of its table, since the next line needs the song.
template <class Stage>
void checkStages(const SongManager::Rows<Stage>& stages) {
    EXPECT_GE(stages.size(), 30u);
    for (Stage* stage : stages) {
        const SongModel* song = catalogue().getSongByID(stage->getCheckpointAll());
        ASSERT_NE(song, nullptr) << "stage " << stage->getCheckpointId();
        // A stage cannot ask for more than the song has tiles.
        EXPECT_THAT(stage->getCheckpointScore(), between(1, song->getTilesNum())) << song->getFileName();
    }
}

void checkGuns() {
    std::set<int> orders;
    for (GunModel* gun : catalogue().getGunList()) {
        SCOPED_TRACE(gun->getGunName());
        // Compares pointers, so two guns with one id fail as well: the lookup can return only one
        // of them.
        EXPECT_EQ(catalogue().findGun(gun->getGunId()), gun);
        EXPECT_TRUE(orders.insert(gun->getGunOrder()).second);
        EXPECT_NE(catalogue().getGunNameListIdName(gun->getGunId()), "");
        // The two highest orders are the hidden guns: with a count of 10, orders 9 and 10.
        const bool isHidden = gun->getGunOrder() > catalogue().getGunCount() - 2;
        EXPECT_TRUE(!isHidden || gun->getOrgGunType() == 0) << "the slot machine would award a hidden gun";
    }
    for (const int id : {1, 7, 27, 30}) {
        ASSERT_NE(catalogue().findGun(id), nullptr) << id;
    }
    EXPECT_EQ(catalogue().findGun(1)->getOrgGunType(), 0);
    EXPECT_NE(catalogue().getGunList()[2]->getOrgGunType(), 0) << "the newbie's gun starts locked";
    // The set is sorted, so its last element is the highest order.
    EXPECT_EQ(*orders.rbegin(), catalogue().getGunCount());
}

void checkSkins() {
    for (SkinModel* skin : catalogue().getSkinList()) {
        SCOPED_TRACE(skin->getSkinName());
        EXPECT_EQ(catalogue().findSkin(skin->getSkinId()), skin);
        // The name is a pattern with exactly one %d and some text on both sides of it; any other
        // percent sign is refused.
        EXPECT_THAT(skin->getSkinName(), testing::MatchesRegex("[^%]+%d[^%]+"));
        EXPECT_NE(catalogue().getSkinNameListIdName(skin->getSkinId()), "");
    }
    // Ids 1 to 23 must exist without a gap; higher ones are optional here.
    for (int id = 1; id <= 23; ++id) {
        ASSERT_NE(catalogue().findSkin(id), nullptr) << id;
    }
    EXPECT_EQ(catalogue().getSkinList().back()->getOrgSkinType(), 0) << "the slot machine would award a hidden skin";
}

void checkDifficulties() {
    EXPECT_EQ(catalogue().getDifficultyCount(), 41);
    const DifficultyModel* previous = nullptr;
    for (DifficultyModel* row : catalogue().getDifficultyList()) {
        SCOPED_TRACE(fmt::format("difficulty {}", row->getDifficulty()));
        EXPECT_THAT(row->getLeftScope(), between(0, row->getRightScope()));
        EXPECT_LE(row->getRightScope(), 3);
        EXPECT_LE(row->getIntervalMin(), row->getIntervalMax());
        // The middle column has the least room on either side.
        const float room = (row->getRightScope() - row->getLeftScope()) / 2;
        // A scope from 1 to 3 leaves a room of 1: the smallest interval must stay below it, while
        // the usual one may just reach it.
        EXPECT_LT(row->getIntervalMin(), room);
        EXPECT_LE(row->getInterval(), room);
        if (previous) {
            // Relies on the rows being in order of difficulty: the largest interval may stay the
            // same or grow by up to 0.2 from row to row, but never shrink. The first row has
            // nothing to compare with.
            EXPECT_THAT(row->getIntervalMax() - previous->getIntervalMax(), between(0, 0.2));
        }
        previous = row;
    }
}

void checkRewards() {
    for (RewardModel* reward : catalogue().getRewardList()) {
        EXPECT_TRUE(catalogue().findGun(reward->getRewardGun()) && catalogue().findSkin(reward->getRewardSkin()) &&
                    catalogue().getSongByID(reward->getRewardSong()))
            << "reward " << reward->getRewardId();
    }
    constexpr int kGunReward = 3;
    for (const Json::Value& reward : Json::load("data/level_words_reward.json", Files::kTextLimit).items()) {
        // Only rewards of the gun type carry a gun's id as their value; all others pass unchecked.
        EXPECT_TRUE(reward["type"].asInt() != kGunReward || catalogue().findGun(reward["value"].asInt()))
            << reward.toText();
    }
    EXPECT_EQ(Json::load("data/level_list.json", Files::kTextLimit).size(), 200u);
    EXPECT_GE(Json::load("data/init.json", Files::kTextLimit)["revive_max_times"].asInt(), 1);
    EXPECT_TRUE(Json::load(served("aaad.json"), Files::kTextLimit)["ad"].isInt());
}

class ContentTest : public GameTest {};

// A fatal failure inside one of these functions ends that function only, so the following tables
// are still checked in the same run.
TEST_F(ContentTest, TablesAndChartsAgree) {
    checkSongList();
    checkStages(catalogue().getCheckpointList());
    checkStages(catalogue().getCheckpointNewList());
    checkGuns();
    checkSkins();
    checkDifficulties();
    checkRewards();
}

}  // namespace
