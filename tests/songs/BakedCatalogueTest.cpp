// The songs and tables that the game ships with.
#include <set>

#include <fmt/format.h>

#include "io/Files.h"
#include "songs/DifficultyModel.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "support/GameTest.h"

namespace {

class BakedCatalogue : public GameTest {
protected:
    SongManager* songs = SongManager::getInstance();
};

// Plays each song from start to end and compares the tiles that come out with the number that the
// song list promises.
TEST_F(BakedCatalogue, EverySongSequencesToItsTileCount) {
    ASSERT_GE(songs->getSongCount(), 24);
    for (const SongModel* song : songs->getSongList()) {
        SCOPED_TRACE(song->getID());
        const std::string chart = fmt::format("song/{}_all", song->getID());
        // A chart that the package lacks is taken from the content folder beside the assets and
        // put where downloads go, so that loadSong() finds it. If it is absent there too, an empty
        // chart is written, and the song then fails on its tile count.
        if (!Files::exists(chart)) {
            const auto served = Files::read(Files::getAssetPath() + "../content/" + chart);
            Files::write(Files::getWritablePath() + chart, served.value_or(""));
        }
        songs->loadSong(song->getID());

        int tiles = 0;
        // nextTile() gives null at the end of the song. Rests come through here as well: they need
        // a length, because they take time, but they do not count as tiles.
        while (const SongNoteModel* note = songs->nextTile()) {
            EXPECT_GT(note->getLength(), 0) << note->getNoteStr();
            if (!note->getIsEmpty()) ++tiles;
        }
        EXPECT_TRUE(songs->getIsSongFinished());
        EXPECT_EQ(tiles, song->getTilesNum());
        EXPECT_LE(song->getShortTiles(), tiles);
    }
}

TEST_F(BakedCatalogue, EveryGunAndSkinHasANameAndAPlace) {
    std::set<int> orders;
    for (const GunModel* gun : songs->getGunList()) {
        EXPECT_NE(songs->getGunNameListIdName(gun->getGunId()), "") << gun->getGunId();
        orders.insert(gun->getGunOrder());
    }
    // The places have to run from 1 to the number of guns without a gap. The set drops duplicates,
    // so two guns that share a place show up here as a missing one.
    for (int order = 1; order <= songs->getGunCount(); ++order) EXPECT_TRUE(orders.contains(order)) << order;
    for (const int id : {1, 7, 27, 30, 31, 32}) EXPECT_NE(songs->findGun(id), nullptr) << id;
    // The third gun in the list is the new player's reward, and a type of 0 would mean that there
    // is nothing to unlock.
    EXPECT_NE(songs->getGunList().at(2)->getGunType(), 0) << "the new player's reward starts locked";

    ASSERT_GE(songs->getSkinCount(), 23);
    for (const SkinModel* skin : songs->getSkinList()) {
        EXPECT_NE(songs->getSkinNameListIdName(skin->getSkinId()), "") << skin->getSkinId();
    }
}

TEST_F(BakedCatalogue, EveryDifficultyLeavesRoomForTheNextTile) {
    ASSERT_EQ(songs->getDifficultyCount(), 41);
    for (const DifficultyModel* row : songs->getDifficultyList()) {
        SCOPED_TRACE(row->getDifficulty());
        // The scopes are bounded by 0 and 3, the first and the last of the four columns.
        EXPECT_GE(row->getLeftScope(), 0);
        EXPECT_LE(row->getRightScope(), 3);
        // The middle column has the least room.
        const float room = (row->getRightScope() - row->getLeftScope()) / 2;
        // Room is half the width between the scopes; scopes of 0 and 2 leave 1. The minimum must
        // be strictly below both the room and the maximum, or there would be no range left to
        // choose a distance from.
        EXPECT_LT(row->getIntervalMin(), std::min(room, row->getIntervalMax()));
        // The fixed distances, unlike the minimum, may fill the room exactly.
        EXPECT_LE(std::max(row->getInterval(), row->getIntervalDistance()), room);
    }
}

}  // namespace
