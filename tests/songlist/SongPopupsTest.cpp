// The song pop-ups that no screen opens: each is opened here on a real scene, worked and closed.
#include "app/Names.h"
#include "io/Audio.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songlist/LevelUpHard.h"
#include "songlist/PromoShow.h"
#include "songlist/SongByGoldLayer.h"
#include "songlist/SongDialogTest.h"
#include "songlist/SongInformationDialog.h"
#include "songlist/UnlockSongDialog.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

constexpr int kPackaged = 2000;

class SongPopupsTest : public GameTest {
protected:
    SongRecordModel* song(int id) const { return records->getRecord(id); }

    // The pop-ups read and write these same singletons, so a test can set the scene here and see
    // the results here.
    GameData* player = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
};

TEST_F(SongPopupsTest, TheChallengePlaysHardWhateverWasChosen) {
    // A value other than the expected 1, so that the change made by the challenge can be seen.
    player->setLevelRankType(4);
    show(LevelUpHard::create(song(kPackaged)));
    drive.wait(0.4);
    drive.expect("Hard");
    keepShot(drive, "song-challenge");

    // The game scene then takes up the song's own choice.
    int difficultyAtStart = -1;
    // Notes the difficulty at the moment of the notice, because a look after the tap would come
    // too late. If the notice did not come, the -1 would remain and fail the test.
    const RefPtr<Node> ear = makeRef<Node>();
    ear->observe(notice::kSongList, [&] { difficultyAtStart = player->getLevelRankType(); });
    drive.tap("level7/sddy2_bt_1.png");
    EXPECT_EQ(difficultyAtStart, 1);
    EXPECT_EQ(player->songEnterType, "normal");
    ASSERT_TRUE(records->getCurPlaySong());
    EXPECT_EQ(records->getCurPlaySong()->getID(), kPackaged);
    drive.until("blocksLayer");
}

TEST_F(SongPopupsTest, TheChallengeClosesOnlyFromOutsideAfterItsPopIn) {
    // The reference keeps the pop-up alive after it closes, so that its parent can still be asked
    // for.
    RefPtr<LevelUpHard> popUp = show(LevelUpHard::create(song(kPackaged)));
    const Vec2 outside(360, 100);
    // This tap falls within the pop-in and has to be ignored. The same tap closes the pop-up 0.3
    // seconds later.
    drive.tap(outside);
    EXPECT_TRUE(popUp->getParent());
    drive.wait(0.3);
    drive.tap("NewUi/hard/jstc_bg_2.png");
    EXPECT_TRUE(popUp->getParent());
    drive.tap(outside);
    EXPECT_FALSE(popUp->getParent());
}

TEST_F(SongPopupsTest, AChallengeOfNoSongShowsAndDoesNothing) {
    LevelUpHard* popUp = show(LevelUpHard::create(nullptr));
    EXPECT_EQ(popUp->getChildrenCount(), 0);
    // Called directly, since a pop-up without children has no button to tap.
    popUp->onGameCallback();
    EXPECT_FALSE(records->getIsGamePlaying());
}

TEST(SongInformation, OnlyWebAddressesAreLinks) {
    // The scheme must be http or https, in upper or lower case, and something must follow its
    // slashes. Nothing is trimmed: a space in front makes the text no web address.
    const std::pair<std::string_view, bool> cases[] = {
        {"https://fans.invalid/ode", true}, {"HTTP://fans.invalid", true}, {"http://", false},
        {"javascript:alert(1)", false},     {"file:///etc/passwd", false}, {"intent://x#Intent;end", false},
        {" https://fans.invalid", false},   {"mailto:a@b.invalid", false}, {"", false}};
    for (const auto& [url, allowed] : cases) EXPECT_EQ(SongInformationDialog::isWebAddress(url), allowed) << url;
}

TEST_F(SongPopupsTest, TheCreditsOfferTheSongsWebPages) {
    SongRecordModel* record = song(kPackaged);
    record->setAuthor("Ludwig van Beethoven");
    record->setManufacturer("Tonvale");
    record->setInFacebook("https://fans.invalid/ode");
    // This is no web address, so the button bg/btn_1.png must be left out while the other two
    // still show.
    record->setInYoutube("javascript:alert(1)");
    record->setInSpotify("https://music.invalid/ode");
    // The credits get no record of their own. They take the song being played, so one has to be
    // started before create().
    ASSERT_TRUE(records->startGamePlay(kPackaged, false, false, false));
    RefPtr<Node> credits = show(SongInformationDialog::create());
    drive.wait(0.3);
    drive.expect("Author: Ludwig van Beethoven");
    drive.expect("Producer: Tonvale");
    drive.expectNot("bg/btn_1.png");
    const Rect first = drive.expect("bg/btn_0.png")->getWorldBounds(),
               last = drive.expect("bg/btn_5.png")->getWorldBounds();
    // The two buttons close up over those left out: they stand 140 apart with the middle of the
    // window between them, 70 to either side.
    EXPECT_NEAR(last.center().x - first.center().x, 140, 1);
    EXPECT_NEAR((last.center().x + first.center().x) / 2, winSize().width / 2, 1);
    keepShot(drive, "song-credits");

    // Recording begins just before the tap, so the call found below comes from the button.
    JavaVm::get().record();
    drive.tap("bg/btn_0.png");
    EXPECT_EQ(JavaVm::get().takeCalls("openWebUrl"), std::vector<std::string>{"openWebUrl(https://fans.invalid/ode)"});
    // Unlike the challenge, the credits stay open on a tap outside and leave by their close
    // button.
    drive.tap(Vec2(360, 100));
    EXPECT_TRUE(credits->getParent());
    drive.tap("NewUi/music/tc_guanbi.png");
    EXPECT_FALSE(credits->getParent());
}

TEST_F(SongPopupsTest, CreditsWithoutASongShowOnlyTheirHeader) {
    // No song has been started here, so there is nothing to credit or to link to.
    show(SongInformationDialog::create());
    drive.wait(0.3);
    drive.expect("About this song");
    drive.expectNot("bg/btn_0.png");
    drive.tap("NewUi/music/tc_guanbi.png");
    drive.expectNot("About this song");
}

TEST_F(SongPopupsTest, ThePromotionTriesItsSongForAVideo) {
    player->setLevelRankType(4);
    show(PromoShow::create(false));
    drive.wait(0.3);
    EXPECT_EQ(Audio::getMusicPath(), "cv/2087r.mp3");
    drive.wait(2);
    drive.expect("level4/xgtc_bt_3.png");
    keepShot(drive, "song-promotion");
    // The word shares the middle of its button with the hidden icon before it.
    Node* button = drive.expect("try");
    // Both boxes are measured within the button, which is why its middle is half its width and not
    // a place on the screen.
    const Rect icon = button->getChildByName("level4/sy_bt_8_1.png")->getBoundingBox();
    const Rect word = drive.expect("try > Try it")->getBoundingBox();
    EXPECT_FLOAT_EQ(word.minX() - icon.maxX(), 15);
    EXPECT_FLOAT_EQ((icon.minX() + word.maxX()) / 2, button->getWidth() / 2);

    drive.tap("try");
    // The song starts after the video and not with the tap, so the test has to wait for it.
    EXPECT_TRUE(drive.waitUntil([&] { return records->getCurPlaySong() != nullptr; }));
    EXPECT_EQ(records->getCurPlaySong()->getID(), 2087);
    // The promotion puts 0 in place of the 4 chosen above, marks the song as a trial and notes ad
    // as the way in.
    EXPECT_EQ(player->getLevelRankType(), 0);
    EXPECT_TRUE(player->getIsTrySong());
    EXPECT_EQ(player->songEnterType, "ad");
}

TEST_F(SongPopupsTest, ThePromotionLeavesItsGoingToTheOwnerWhenAsked) {
    int finished = 0;
    RefPtr<PromoShow> promo = show(PromoShow::create(true));
    promo->setFinishCallback([&](PromoShow*) { ++finished; });
    // With false, quitting stops the music and tells the owner but leaves the node in the scene.
    // With true the promotion also removes itself, and the owner is told in both cases.
    promo->setIsRemove(false);
    drive.wait(2.3);
    drive.tap("quit");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(promo->getParent());
    EXPECT_FALSE(Audio::isMusicPlaying());

    promo->setIsRemove(true);
    drive.tap("quit");
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(promo->getParent());
}

// Adds a dialog whose confirm callback collects song IDs, so that a test sees how often a song was
// confirmed and which one.
class UnlockSongDialogTest : public SongPopupsTest {
protected:
    UnlockSongDialog* open(SongRecordModel* record) {
        auto* dialog = show(UnlockSongDialog::create(record), 101);
        dialog->setConfirmCallback([this](Node* sender) {
            // The sender is the dialog itself. Its record is the one browsed to at the time of the
            // tap, which need not be the one it was opened with.
            confirmed.push_back(dynamic_cast<UnlockSongDialog*>(sender)->getRecord()->getID());
        });
        drive.wait(0.4);
        return dialog;
    }

    std::vector<int> confirmed;
};

TEST_F(UnlockSongDialogTest, PlaysWhatIsPlayableAndShowsTheLevelOfTheRest) {
    player->setLevelRankType(0);
    SongRecordModel* first = song(kPackaged);
    first->setIsUnlcoked(true);
    // Asks for the song that the next button is expected to lead to, so that it can be locked
    // before the dialog opens.
    SongRecordModel* next = records->getNextSong(kPackaged, true, false);
    next->setIsUnlcoked(false);
    next->setUnlockType(kSongUnlockLevel);
    next->setUnlockVal(7);
    open(first);
    drive.expect(fmt::format("{}. {}", first->getIndex(), first->getTitle()));
    drive.expect("Play");
    keepShot(drive, "song-unlock");
    drive.tap("unlock/btn.png");
    EXPECT_EQ(confirmed, std::vector{kPackaged});

    drive.tap("next");
    drive.expect(fmt::format("{}. {}", next->getIndex(), next->getTitle()));
    drive.expect("Level 7");
    drive.expectNot("Play");
    drive.tap("unlock/btn.png");
    // The list has not grown: a tap on the button of a song locked by level confirms nothing.
    EXPECT_EQ(confirmed, std::vector{kPackaged});

    drive.tap("last");
    drive.expect("Play");
    drive.tap("unlock/cancel.png");
    drive.expectNot("unlock/btn.png");
}

TEST_F(UnlockSongDialogTest, BrowsingPastTheLastSongComesRoundToTheFirst) {
    const auto& all = records->getRecords();
    // Browsing goes through the listed songs, those with 0 here. Both ends are searched for by the
    // same rule, since the first or last record may itself be unlisted.
    const auto listed = [](const RefPtr<SongRecordModel>& record) { return record->getAll() == 0; };
    const auto firstListed = std::ranges::find_if(all, listed);
    const auto lastListed = std::ranges::find_if(all.rbegin(), all.rend(), listed);
    ASSERT_NE(firstListed, all.end());
    UnlockSongDialog* dialog = open(*lastListed);
    drive.tap("next");
    EXPECT_EQ(dialog->getRecord(), *firstListed);
}

TEST_F(SongPopupsTest, TheCoinListOffersAtMostTenLockedSongs) {
    // Locks the whole list, so that there are more candidates than the limit and the cut can be
    // seen.
    for (const auto& record : records->getRecords()) record->setIsLock(2);
    RefPtr<SongByGoldLayer> list = show(SongByGoldLayer::create());
    drive.wait(0.5);
    ASSERT_EQ(list->getSongs().size(), SongByGoldLayer::kMaxSongs);
    for (const SongRecordModel* record : list->getSongs()) {
        EXPECT_FALSE(record->isSongUnlock());
        // This song, VIP songs and unlisted ones are left out although they are locked as well.
        EXPECT_NE(record->getID(), 2087);
        EXPECT_NE(record->getIsVip(), 1);
        EXPECT_EQ(record->getAll(), 0);
    }
    keepShot(drive, "song-coin-list");

    // Starts after the list has opened, so that what is tracked on opening does not mix with the
    // closing event.
    JavaVm::get().record();
    drive.tap("close");
    drive.wait(0.5);
    EXPECT_FALSE(list->getParent());
    EXPECT_EQ(JavaVm::get().takeCalls("trackEvent(GOLD"), std::vector<std::string>{"trackEvent(GOLD_LIST_CLOSE)"});
}

TEST_F(SongPopupsTest, TheCoinListsRowsPlayTheirSongs) {
    // One locked song makes one row, so the path to its Start button below has a single match.
    for (const auto& record : records->getRecords()) record->setIsLock(record->getID() == kPackaged ? 2 : 0);
    RefPtr<SongByGoldLayer> list = show(SongByGoldLayer::create());
    drive.wait(0.5);
    ASSERT_EQ(list->getSongs().size(), 1U);
    drive.tap("content > Start");
    drive.until("blocksLayer");
    EXPECT_TRUE(song(kPackaged)->isSongUnlock());
}

TEST_F(SongPopupsTest, TheCoinListIsEmptyWithoutLockedSongs) {
    for (const auto& record : records->getRecords()) record->setIsLock(0);
    SongByGoldLayer* list = show(SongByGoldLayer::create());
    EXPECT_TRUE(list->getSongs().empty());
    drive.wait(0.5);
    drive.expectNot("content");
}

}  // namespace
