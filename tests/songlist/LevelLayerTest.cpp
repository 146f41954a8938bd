/*
 * Checks which rows the song list holds for a tab or a search, and how the list scrolls, drags and
 * remembers its place. The contents are mostly tested without a screen, by turning the result of
 * songRowsOf() into icon types, while places are read from the shown nodes. The songs, the current
 * tab and the scroll offsets live in singletons that outlast a list, so a test prepares them
 * before showList().
 */
#include "songlist/LevelLayer.h"

#include "gui/vkrUITableView.h"
#include "player/GameData.h"
#include "scene/Input.h"
#include "songlist/SongSelectItem.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

class LevelLayerTest : public GameTest {
protected:
    LevelLayer* showList() {
        LevelLayer* list = show(LevelLayer::create());
        // Lets the rows come to rest, as their places are read straight afterwards.
        drive.wait(0.4);
        return list;
    }

    void pickTab(std::string_view name) {
        drive.tap(name);
        drive.wait(0.4);
    }

    void scroll(float notches) {
        Input::wheel(winSize().center(), notches);
        // The motion goes on after the wheel has turned. Reading a place sooner would catch rows
        // on their way.
        drive.wait(1);
    }

    /// The serial number and the height of the topmost row.
    static std::pair<int, float> topRow() {
        const auto* row = dynamic_cast<SongSelectItem*>(Finder::find("content#1"));
        return {row->getRecord()->getSerialNumber(), row->getWorldBounds().maxY()};
    }

    // Special rows carry a songRow constant as their icon type and songs carry their own, so one
    // list of numbers shows both kinds in order.
    static std::vector<int> kindsOf(SongTab tab, std::string_view searchText = {}) {
        std::vector<int> kinds;
        for (const SongRecordModel* record : songRowsOf(tab, searchText)) kinds.push_back(record->getIconType());
        return kinds;
    }

    const std::vector<RefPtr<SongRecordModel>>& songs = SongRecordManager::getInstance()->getRecords();
};

TEST_F(LevelLayerTest, SpecialRowsFollowTheListedSongs) {
    // A song with 0 here is listed and one with 1 is left out.
    for (SongRecordModel* song : songs) song->setAll(0);
    std::vector<int> kinds = kindsOf(SongTab::All);
    ASSERT_EQ(kinds.size(), songs.size() + 3);
    EXPECT_EQ(kinds[0], songRow::kHome);
    // Home takes index 0 and thirteen songs take 1 to 13, which puts the coin video at 14.
    EXPECT_EQ(kinds[14], songRow::kCoinVideo);

    for (SongRecordModel* song : songs) song->setAll(1);
    // Without a listed song the home row goes too, and just the spacer remains.
    EXPECT_EQ(kindsOf(SongTab::All), std::vector{songRow::kEndSpacer});
    songs[13]->setAll(0);
    EXPECT_EQ(kindsOf(SongTab::All), (std::vector{songRow::kHome, songs[13]->getIconType(), songRow::kEndSpacer}));
}

TEST_F(LevelLayerTest, TheLikedTabInvitesUntilThreeSongsAreLiked) {
    songs[0]->setIsLiked(true);
    songs[1]->setIsLiked(true);
    EXPECT_EQ(kindsOf(SongTab::Liked).front(), songRow::kAddSongs);
    songs[2]->setIsLiked(true);
    EXPECT_EQ(kindsOf(SongTab::Liked).front(), songs[0]->getIconType());

    GameData::getInstance()->setCurSelectType(static_cast<int>(SongTab::Liked));
    showList();
    // Three likes become two: the row of the first song leaves and the invitation returns, whose
    // Jia button leads to the All tab.
    drive.tap("likeButton#1");
    drive.expectNot(songs[0]->getTitle());
    drive.tap("Jia");
    EXPECT_EQ(currentSongTab(), SongTab::All);
}

TEST_F(LevelLayerTest, SearchesTitlesAndAuthorsForAnyWord) {
    const auto iconOf = [](int id) { return SongRecordManager::getInstance()->getRecord(id)->getIconType(); };
    // The semicolon parts the words. One match is enough, and upper or lower case makes no
    // difference.
    EXPECT_EQ(kindsOf(SongTab::Search, "SAKURA;pachelbel"),
              (std::vector{iconOf(2008), iconOf(2016), songRow::kEndSpacer}));
    // An empty search finds no songs, rather than the whole list.
    EXPECT_EQ(kindsOf(SongTab::Search), std::vector{songRow::kEndSpacer});
}

TEST_F(LevelLayerTest, EachTabKeepsItsPlaceAlsoInTheNextList) {
    // A list opened with 9 shows the All tab, as the return by AllSong below finds the same place
    // again.
    GameData::getInstance()->setCurSelectType(9);
    LevelLayer* list = showList();
    const auto start = topRow();
    scroll(-8);
    // The pair holds row and height, so an equal pair later means the exact same place and not
    // just the same song.
    const auto scrolled = topRow();
    ASSERT_NE(scrolled, start);

    pickTab("HotSong");
    EXPECT_EQ(topRow().first, 1);
    pickTab("AllSong");
    EXPECT_EQ(topRow(), scrolled);

    list->removeFromParent();
    showList();
    EXPECT_EQ(topRow(), scrolled);
}

TEST_F(LevelLayerTest, AnOffsetRememberedBeyondTheTopComesBackAtMost117Below) {
    const auto table = [&] { return dynamic_cast<vkrUITableView*>(drive.expect("songTable")); };
    LevelLayer* list = showList();
    const float start = table()->getTableView()->getContentOffset().y;
    list->removeFromParent();
    // Offsets up to 117 beyond the top come back as they were, so 50 leaves a gap of 50, while 500
    // is cut to 117.
    for (const auto& [beyond, gap] : {std::pair{50.0f, 50.0f}, {117.0f, 117.0f}, {500.0f, 117.0f}}) {
        GameData::getInstance()->tabScrollOffsets[0] = start - beyond;
        list = showList();
        const float top = table()->getWorldBounds().maxY();
        EXPECT_FLOAT_EQ(top - topRow().second, gap) << beyond;

        // The next touch takes the rows up to the top.
        Input::wheel(winSize().center(), 0.01f);
        drive.wait(1);
        EXPECT_FLOAT_EQ(top - topRow().second, 0) << beyond;
        list->removeFromParent();
    }
}

TEST_F(LevelLayerTest, DraggingTheTabsIsNoClickAndStopsAtTheirEnd) {
    showList();
    const Vec2 tab = drive.expect("VipSong")->getWorldBounds().center();
    drive.drag(tab, tab - Vec2(300, 0), 0.3);
    drive.wait(0.3);
    EXPECT_EQ(currentSongTab(), SongTab::All);
    // The right edge of the last tab rests on the edge of the window, so the drag of 300 cannot
    // pull the tabs further.
    EXPECT_NEAR(drive.expect("Like")->getWorldBounds().maxX(), winSize().width, 0.01);

    pickTab("Like");
    EXPECT_EQ(currentSongTab(), SongTab::Liked);
}

TEST_F(LevelLayerTest, ADragFromAButtonScrollsAndStartsNothing) {
    showList();
    const auto start = topRow();
    const Vec2 button = drive.expect("Start#3")->getWorldBounds().center();
    // Pulls the rows up by 400 with the press beginning on a Start button. The button has to give
    // up its click to the scrolling.
    drive.drag(button, button + Vec2(0, 400), 0.3);
    drive.wait(1);
    EXPECT_NE(topRow(), start);
    EXPECT_FALSE(SongRecordManager::getInstance()->getIsGamePlaying());
}

TEST_F(LevelLayerTest, RowsEndUpInPlaceAfterHastyTabChanges) {
    showList();
    // No wait between the taps, so a tab changes while the rows of the one before are still
    // moving.
    for (const char* tab : {"HotSong", "NewSong", "AllSong"}) drive.tap(tab);
    drive.wait(0.4);
    scroll(-3);
    for (const Node* row : Finder::findAll("content")) EXPECT_NEAR(row->getWorldBounds().center().x, 360, 0.01);
}

}  // namespace
