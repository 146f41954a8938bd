/*
 * Checks which songs the list picks, up to ten of them, and how its rows behave when scrolled.
 * stock() rewrites the flags of the shared song records, so it has to run before
 * OverLayer::create(), and mixOf() sorts the listed songs back into the same three kinds for
 * comparison. The order of the picks depends on the clock's second, which the tests move on with
 * drive.wait().
 */
#include "gamescene/OverLayer.h"

#include <set>

#include "songs/SongIds.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

// Serves both as the stock to set up and as the expected content of a list; the defaulted
// comparison checks all three counts.
struct Mix {
    int featured = 0, locked = 0, available = 0;

    bool operator==(const Mix&) const = default;
};

class OverLayerTest : public GameTest {
protected:
    /// Lists that many songs of each kind, and no others.
    static void stock(Mix mix) {
        // Counts the records other than the always open one, so places run without gaps. For {3,
        // 12, 9}, places 0 to 2 are featured, 3 to 14 locked, 15 to 23 available, and the rest are
        // kept out by setAll(true).
        int index = 0;
        for (SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
            record->setAll(1);
            if (record->getID() == songId::kAlwaysOpen) continue;
            const int place = index++;
            record->setAll(place >= mix.featured + mix.locked + mix.available);
            record->setIsLock(place < mix.featured + mix.locked);
            // Featured songs alternate between the two ways to be featured: even places are new,
            // odd places are hot. They are locked as well.
            record->setIsNewSong(place < mix.featured && place % 2 == 0);
            record->setIsHot(place < mix.featured ? place % 2 : 2);
        }
    }

    static Mix mixOf(const OverLayer& list) {
        Mix mix;
        for (const SongRecordModel* song : list.getItems()) {
            const bool isFeatured = song->getIsNewSong() || song->getIsHot() == 1;
            // The unlock test comes first: an unlocked song counts as available even if it is new
            // or hot.
            ++(song->isSongUnlock() ? mix.available : isFeatured ? mix.featured : mix.locked);
        }
        return mix;
    }
};

TEST_F(OverLayerTest, PrefersFeaturedThenLockedThenAvailableSongs) {
    // Each pair is a stock and the list expected from it. With {3, 12, 9}, the 3 featured songs
    // leave 7 of the ten places to locked ones and none to available ones.
    const std::pair<Mix, Mix> cases[] = {
        {{12, 5, 5}, {10, 0, 0}}, {{3, 12, 9}, {3, 7, 0}}, {{2, 3, 15}, {2, 3, 5}}, {{1, 1, 2}, {1, 1, 2}}, {{}, {}}};
    for (const auto& [stocked, listed] : cases) {
        stock(stocked);
        const OverLayer* list = OverLayer::create(654);
        const OverLayer::Songs& songs = list->getItems();
        EXPECT_EQ(mixOf(*list), listed);
        // A set drops duplicates, so equal sizes mean that no song is listed twice.
        EXPECT_EQ(std::set<SongRecordModel*>(songs.begin(), songs.end()).size(), songs.size());
        for (const SongRecordModel* song : songs) EXPECT_EQ(song->mIsHighlighted, song == songs.front());
    }
}

TEST_F(OverLayerTest, TheAlwaysOpenSongNeverCountsAsLocked) {
    stock({.locked = 10});
    SongRecordModel* open = SongRecordManager::getInstance()->getRecord(songId::kAlwaysOpen);
    // Made to look like a locked new song. If it were picked, one of the ten locked songs would
    // lose its place and the counts would differ.
    open->setAll(0);
    open->setIsLock(1);
    open->setIsNewSong(true);
    EXPECT_EQ(mixOf(*OverLayer::create(654)), Mix{.locked = 10});
}

TEST_F(OverLayerTest, LockedSongsThatAllFitAreShuffledOnceLikeFeaturedOnes) {
    // The same three songs, featured or merely locked, come in the same order: each group is shuffled only at the end.
    for (int second = 0; second < 4; ++second) {
        stock({.featured = 3});
        const OverLayer::Songs featured = OverLayer::create(654)->getItems();
        stock({.locked = 3});
        EXPECT_EQ(OverLayer::create(654)->getItems(), featured) << second;
        // Moves to another second, and so to another order, since one match among three songs
        // could be chance.
        drive.wait(1);
    }
}

TEST_F(OverLayerTest, TheLastRowScrollsDownToTheListsEdge) {
    stock({.available = 10});
    OverLayer* list = show(OverLayer::create(654));
    list->setPosition(winSize().center());
    drive.wait(0.5);
    for (int i = 0; i < 3; ++i) drive.drag({300, 350}, {300, 950}, 0.5);
    drive.wait(2);
    float lowest = winSize().height;
    for (const Node* row : Finder::findAll("content")) lowest = std::min(lowest, row->getWorldBounds().minY());
    // The list is 654 high and centred, so its lower edge is 327 below the middle of the screen.
    EXPECT_NEAR(lowest, winSize().height / 2 - 327, 1);
}

TEST_F(OverLayerTest, TheChoiceChangesWithTheSecond) {
    const OverLayer::Songs first = OverLayer::create(654)->getItems();
    EXPECT_EQ(OverLayer::create(654)->getItems(), first);
    // Longer than a second, so at least one change of second lies between the two lists.
    drive.wait(1.5);
    EXPECT_NE(OverLayer::create(654)->getItems(), first);
}

TEST_F(OverLayerTest, RowsPastTheLastSongStayEmptyWhenTheirCellsAreReused) {
    stock({.available = 4});
    show(OverLayer::create(654))->setPosition(winSize().center());
    drive.wait(0.5);
    EXPECT_EQ(Finder::findAll("content").size(), 4);

    // Scrolls past the four songs, so that their cells are reused for rows that have none;
    // scrolling back must fill them again.
    for (int i = 0; i < 2; ++i) drive.drag({300, 350}, {300, 950}, 0.5);
    drive.wait(2);
    drive.expectNot("content");

    for (int i = 0; i < 2; ++i) drive.drag({300, 950}, {300, 350}, 0.5);
    drive.wait(2);
    EXPECT_EQ(Finder::findAll("content").size(), 4);
}

}  // namespace
