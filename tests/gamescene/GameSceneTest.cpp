/*
 * Runs whole games in the real scene with simulated touches, keys and time. A test enters a song,
 * then loses, gives up or ends the game directly, and looks at the result page, the coins and the
 * records. Restarts and next songs rebuild the field inside the same scene, so scene and field are
 * looked up afresh on each use. The final test plays two sessions on one save folder to see what
 * outlives a restart.
 */
#include "gamescene/GameScene.h"

#include <gmock/gmock.h>

#include "Autoplay.h"
#include "app/Names.h"
#include "app/Payloads.h"
#include "core/Text.h"
#include "gameplay/BlocksLayer.h"
#include "gamescene/LevelWordRewardLayer.h"
#include "gamescene/OverLayer.h"
#include "gui/Modal.h"
#include "io/Files.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "network/CloudText.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"
#include "player/GameInitManager.h"
#include "player/LevelWordsManager.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;

constexpr int kSong = 2001;

/// A player past the first game, without coins.
class GameSceneTest : public GameTest {
protected:
    // Without coins no revive is offered, so a lost game goes straight to the result page unless a
    // test pays in 100.
    GameSceneTest() {
        player.setIsFirstGame(false);
        player.setMaxCheckpointNew(10);
        player.setGoldNum(0);
    }

    void enter(int songId = kSong) {
        // A failed assertion here leaves just this helper; the calling test runs on.
        ASSERT_TRUE(records.startGamePlay(songId, false, true));
        drive.wait(0.5);
    }
    // Casting to a reference throws when another kind of scene is running, so a test cannot go on
    // with the wrong one.
    static GameScene& scene() { return dynamic_cast<GameScene&>(*runningScene()); }
    // Do not hold the returned reference across a restart or a change of difficulty: both build a
    // new field.
    static BlocksLayer& field() { return *scene().getBlocksLayer(); }

    /// Starts or resumes with the sight at the edge, and waits for what follows the last life.
    void lose() {
        drive.drag({360, 420}, {0, 420}, 0.2);
        ASSERT_TRUE(drive.waitUntil([] { return Finder::find("GameReliveDialog") || Finder::find("overPrompt"); }, 60));
        drive.wait(0.5);
    }
    void giveUp() {
        // With no letter collected in this game, no word reward comes up in place of the result
        // page.
        LevelWordsManager::getInstance()->gameLetterCount = 0;
        drive.back();
        drive.wait(0.3);
        drive.tap("mBgLayer > level7/mrqd_bt_1.png");
        drive.expect("overPrompt");
    }
    /// Once the page's buttons have come in.
    void press(std::string_view button) {
        drive.wait(2.5);
        drive.tap(button);
        drive.wait(0.4);
    }
    void expectNewGame(int songId) {
        EXPECT_EQ(SongManager::getInstance()->getCurSongID(), songId);
        EXPECT_FALSE(field().getIsPressStart());
        drive.expectNot("overPrompt");
        // Exactly one of each: a rebuild that stacked new layers on the old ones would find two.
        EXPECT_EQ(Finder::findAll("interfaceHard").size(), 1);
        EXPECT_EQ(Finder::findAll("interfaceInterface").size(), 1);
        EXPECT_EQ(Finder::findAll("blocksLayer").size(), 1);
    }

    GameData& player = *GameData::getInstance();
    SongRecordManager& records = *SongRecordManager::getInstance();
};

TEST_F(GameSceneTest, TheFirstDragClosesTheOverlaysAndRemembersTheDifficulty) {
    enter();
    expectNewGame(kSong);
    // Holding the old field keeps its address from being reused, so the comparison below is
    // reliable, and its value can still be read.
    const RefPtr<BlocksLayer> easyField = &field();

    drive.tap("newhardskinchoose/hard.png");
    EXPECT_NE(&field(), easyField);
    EXPECT_EQ(field().getCurCjNum(), easyField->getCurCjNum());
    expectNewGame(kSong);
    // Choosing alone is not remembered; the record takes the code 4 with the first drag.
    EXPECT_EQ(records.getHardChoose(kSong), 0);

    drive.drag({360, 420}, {400, 420}, 0.2);
    drive.wait(0.5);
    drive.expectNot("interfaceHard");
    drive.expectNot("interfaceInterface");
    drive.expect("mBackBtn");
    EXPECT_EQ(records.getHardChoose(kSong), 4);

    giveUp();
    // Overwritten on purpose: the 4 seen after the reset can then come only from the song's
    // record.
    player.setLevelRankType(0);
    press("mResetBtn");
    EXPECT_EQ(player.getLevelRankType(), 4);
}

TEST_F(GameSceneTest, ADifficultyFarOutOfRangeInARecordPicksOneOfTheTable) {
    // The seventeenth field is the difficulty last chosen for the song.
    const std::string text = "0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;2147483647;0;";
    const std::string key = fmt::format("song_record_{}", kSong);
    // Three ways for the same text to reach the record, each run in turn below.
    const std::pair<const char*, std::function<void()>> sources[] = {
        {"the save",
         [&] {
             Store::setString(key, text);
             // Drops the records held in memory so that the stored text is read again.
             records.resetAll();
         }},
        {"a cloud text", [&] { CloudText::apply(key + ":" + text); }},
        {"an account document",
         [&] {
             WrenloftClientLibrary::getInstance()->parseGameDataJSONString(
                 fmt::format(R"({{"properties":{{"{}":"{}"}}}})", key, text));
         }},
    };
    for (const auto& [source, apply] : sources) {
        // Resets what the previous round left, so each source has to produce the 4 by itself. Its
        // game was never finished, which is why the playing flag is cleared too.
        player.setLevelRankType(0);
        records.setIsGamePlaying(false);
        apply();
        enter();
        EXPECT_EQ(player.getLevelRankType(), 4) << source;
        drive.tap("newhardskinchoose/easy.png");
        EXPECT_EQ(player.getLevelRankType(), 0) << source;
        EXPECT_EQ(Finder::findAll("mChooseBg").size(), 1u) << source;
    }
}

TEST_F(GameSceneTest, AnUpdatedRewardBeyondAnyPurseFillsThePurse) {
    std::string cells = "header\n";
    for (int cell = 0; cell < 16; ++cell) cells += "2147483647,";
    ASSERT_TRUE(Files::write(Files::getWritablePath() + "song/english/song_reward.csv", cells + "\n"));
    SongManager::getInstance()->resetAll();
    // A gun whose perk is coins, and coins picked up, add to the reward.
    player.setCurGun(16);
    enter();
    field().getAddGoldCallback()(nullptr);
    autoplay(drive, 25);
    // A game under 10 points pays no reward, and the test would then prove nothing about the
    // limit.
    ASSERT_GE(field().getCurScore(), 10);
    giveUp();

    // Stays at -1 if no line starts with a plus sign, which fails the next check.
    int coins = -1;
    for (const auto& line : drive.expect("sNode")->getChildren()) {
        if (line->getLabelText().starts_with('+')) coins = Text::toInt(line->getLabelText().substr(1));
    }
    // The page shows the capped reward plus 20 for the gun and the coin picked up, so it exceeds
    // the limit slightly. The purse itself stops at the limit.
    EXPECT_GT(coins, GameData::kMaxGold);
    EXPECT_LT(coins, GameData::kMaxGold + 100);
    EXPECT_EQ(player.getGoldNum(), GameData::kMaxGold);
}

TEST_F(GameSceneTest, PreviewsChangeTheSightButNotWhatIsEquipped) {
    enter();
    for (const char* preview : {notice::kChangeGunUI, notice::kChangeSkinUI}) {
        // Mixes a usable position with zero, a negative and one far too large; the post after the
        // loop carries no position at all.
        for (const int position : {0, -1, 999, 5}) postNotification(preview, IntRef::create(position));
        postNotification(preview);
    }
    EXPECT_EQ(player.getCurGun(), 1);
    EXPECT_EQ(player.getCurSkin(), 1);

    // Held so that the new look cannot be created at the old one's address and pass for it.
    const RefPtr<Node> look = field().getSightLook();
    postNotification(notice::kChangeGunUI, IntRef::create(7));
    EXPECT_NE(field().getSightLook(), look);
}

TEST_F(GameSceneTest, TheWeatherFollowsThePreviewedTheme) {
    enter();
    // Collects the number of each weather effect present, so a result of one digit also means that
    // the previous effect is gone.
    const auto weather = [] {
        std::string shown;
        for (const char digit : {'1', '2', '3'}) {
            if (findInScene(std::string("ParticleSystemQuadName") + digit)) shown += digit;
        }
        return shown;
    };
    for (const auto& [theme, effect] : {std::pair{1, "1"}, {3, "3"}, {2, "2"}}) {
        player.setLookTheme(theme);
        postNotification(notice::kChangeThemeTx, IntRef::create(0));
        EXPECT_EQ(weather(), effect);
    }
    // Without a number the theme looked at, still 2 here, is not used, and effect 3 comes back.
    postNotification(notice::kChangeThemeTx);
    EXPECT_EQ(weather(), "3");
}

TEST_F(GameSceneTest, TheBackKeyTogglesThePauseExceptInTheFirstGameAndOnTheResultPage) {
    enter();
    drive.back();
    EXPECT_TRUE(field().getIsPausedNew());
    drive.back();
    EXPECT_FALSE(field().getIsPausedNew());

    player.setIsFirstGame(true);
    drive.back();
    EXPECT_FALSE(field().getIsPausedNew());

    player.setIsFirstGame(false);
    giveUp();
    drive.back();
    EXPECT_FALSE(field().getIsPausedNew());
}

TEST_F(GameSceneTest, NoReviveIsOfferedBelowAHundredCoins) {
    // One coin below the limit; the next test has exactly 100 and gets the offer.
    player.setGoldNum(99);
    enter();
    lose();
    drive.expect("overPrompt");
    drive.expectNot("GameReliveDialog");
}

TEST_F(GameSceneTest, RevivesAreFreeAndCountedForEachGame) {
    GameInitManager::getInstance()->setReviveMAXTimes(1);
    player.setGoldNum(100);
    enter();
    lose();
    // Recording starts after the loss, so the calls taken below stem from the revive.
    JavaVm::get().record();
    drive.tap("videoBtn");
    EXPECT_FALSE(field().getIsGameOver());
    EXPECT_EQ(player.getGoldNum(), 100);
    EXPECT_THAT(JavaVm::get().takeCalls("track"),
                Contains("trackMultiEvent(REVIVAL_STAGE_0914, SONG_NAME_0914;GAME_MODE_0914, Twinkle Twinkle;EASY)"));

    lose();
    // The purse still holds 100 coins, so it is the spent revive that prevents a second offer.
    // Restarting gives it back.
    drive.expectNot("GameReliveDialog");
    scene().restartGame();
    lose();
    drive.expect("GameReliveDialog");
}

TEST_F(GameSceneTest, AGameIsSettledOnceWithTheCoinsPickedUp) {
    player.setCurGun(16);
    enter();
    for (int coin = 0; coin < 3; ++coin) field().getAddGoldCallback()(nullptr);
    giveUp();
    // The score is too low for a reward, leaving 20 from the gun and 3 picked up.
    drive.expect("sNode > +23");
    drive.expect("mTopBarLayer > 23");
    EXPECT_FALSE(records.getIsGamePlaying());

    // Ending the game again must neither pay nor count a second time.
    scene().gameOver();
    EXPECT_EQ(player.getGoldNum(), 23);
    EXPECT_EQ(player.mOverGameNum, 1);

    press("mResetBtn");
    giveUp();
    // 23 + 20: the coins picked up in the first game are not paid again.
    EXPECT_EQ(player.getGoldNum(), 43);
}

TEST_F(GameSceneTest, TheScoreCountsUpAndEndsWithTheNewRecord) {
    enter();
    autoplay(drive, 25);
    const int score = field().getCurScore();
    // A score of 19 or less is never announced as a record, and the label awaited below would not
    // come.
    ASSERT_GT(score, 19);
    giveUp();
    EXPECT_TRUE(findInScene(nodeName::kTouchPrompt));
    drive.expectNot("sNode > newReocrdLabel");
    // Booked with the result, before the count-up shows it.
    EXPECT_EQ(player.getCurCountBx(), score);

    drive.until("sNode > newReocrdLabel");
    EXPECT_EQ(drive.expect("sNode > scoreLabel")->getLabelText(), std::to_string(score));
    EXPECT_FALSE(findInScene(nodeName::kTouchPrompt));
    // The count-up is display alone; the score has not been booked twice.
    EXPECT_EQ(player.getCurCountBx(), score);
    EXPECT_EQ(records.getRecord(kSong)->getAllBestScore(), score);
}

TEST_F(GameSceneTest, ARebuildStopsTheCountDown) {
    enter();
    // Two moments at which the result page may be interrupted, early and well into its run.
    for (const double shownFor : {0.1, 0.5}) {
        autoplay(drive, 15);
        giveUp();
        drive.wait(shownFor);
        scene().restartGame();
        // Gives a count that survived the rebuild time to show itself on the new game.
        drive.wait(2);
        expectNewGame(kSong);
        EXPECT_FALSE(findInScene(nodeName::kTouchPrompt));
    }
}

TEST_F(GameSceneTest, TheResultPageLeadsOnInTheSameScene) {
    enter();
    const RefPtr<Scene> first = runningScene();
    giveUp();
    // Tapped before the buttons have come in, so the page has to stay.
    drive.tap("mNextSongBtn");
    drive.expect("overPrompt");
    press("mNextSongBtn");
    expectNewGame(records.getNextSong(kSong, true, true)->getID());

    giveUp();
    // Read before the tap, since the page is gone afterwards. Index 1 is the row that the finder
    // counts as #2.
    const int listed = dynamic_cast<OverLayer&>(*drive.expect("OverLayer")).getItems().at(1)->getID();
    press("OverLayer > content#2 > Start");
    drive.untilGone("overPrompt");
    expectNewGame(listed);
    EXPECT_EQ(runningScene(), first);
}

TEST_F(GameSceneTest, TheHomeExitTakesTheButtonsTheListAndTheDockOffTheWindow) {
    enter();
    giveUp();
    drive.wait(2.5);
    // Holding references lets the nodes be measured even if their scene lets go of them.
    std::vector<RefPtr<Node>> fallen;
    for (Node* row : Finder::findAll("OverLayer > content")) fallen.emplace_back(row);
    // The check below is true for an empty list, so an unmatched name would otherwise pass
    // unnoticed.
    ASSERT_FALSE(fallen.empty());
    for (const char* name : {"mNextSongBtn", "mResetBtn", "mHomeSceneBtn", "result/dock.png"}) {
        fallen.emplace_back(drive.expect(name));
    }

    // All that stands under the panel has fallen off the window before the home scene comes.
    drive.tap("mHomeSceneBtn");
    const auto isGone = [&] {
        return std::ranges::all_of(fallen, [](const auto& node) { return node->getWorldBounds().maxY() <= 0; });
    };
    // Stops at whichever comes first, the fall or the change of scene. The line after it tells
    // which: the game scene must still be running.
    ASSERT_TRUE(drive.waitUntil([&] { return isGone() || !dynamic_cast<GameScene*>(runningScene()); }, 1));
    EXPECT_NE(dynamic_cast<GameScene*>(runningScene()), nullptr);
}

class WordHookTest : public GameSceneTest {
protected:
    /// Ends a game in which the day's word was completed.
    void winWord(LevelWordsManager::RewardType type, int value, bool isFromFirstSong = false) {
        LevelWordsManager& words = *LevelWordsManager::getInstance();
        player.setIntegerForKey("LAST_STORE_WORDS_REWARD_TYPE", type);
        player.setIntegerForKey("LAST_STORE_WORDS_REWARD_VALUE", value);
        enter();
        scene().setIsFromFirstSong(isFromFirstSong);
        for (std::size_t i = 0; i < words.getLetters().size(); ++i) words.addProgress();
        words.gameLetterCount = 1;
        scene().gameOver();
        drive.wait(0.5);
    }

    static constexpr char kTryButton[] = "wordslevel/bottom_gold.png";
};

TEST_F(WordHookTest, AWonSongIsDownloadedAndPlayedInPlace) {
    ASSERT_TRUE(player.IsNeedDownLoad(2013));
    winWord(LevelWordsManager::kCoins, 200);
    const auto* dialog = dynamic_cast<LevelWordRewardLayer*>(drive.expect(kTryButton)->getParent());
    ASSERT_TRUE(dialog);
    // An unknown song leaves the page standing, and the same dialog can still start a real one.
    dialog->getTrySongCallback()(9999);
    drive.expect("overPrompt");

    dialog->getTrySongCallback()(2013);
    drive.untilGone("overPrompt");
    expectNewGame(2013);
    EXPECT_FALSE(player.IsNeedDownLoad(2013));
}

TEST_F(WordHookTest, AWonGunIsEquippedForAReplay) {
    winWord(LevelWordsManager::kGun, 7);
    drive.tap(kTryButton);
    // The song stays the same; what changes is the gun, whose number is the stored reward value.
    expectNewGame(kSong);
    EXPECT_EQ(player.getCurGun(), 7);
}

TEST_F(WordHookTest, ANewPlayersFirstSongOffersNoReward) {
    winWord(LevelWordsManager::kCoins, 200, true);
    drive.expect("overPrompt");
    drive.expectNot(kTryButton);
}

TEST_F(GameSceneTest, TheBossIsDueAfterEveryThirdGameAndEarlyForOneSong) {
    const RefPtr<GameScene> game = GameScene::create();
    const auto isDue = [&](int song, int sinceBoss) {
        SongManager::getInstance()->loadSong(song);
        player.mOverGameNum = sinceBoss;
        return game->checkNeedShowBoss();
    };
    player.addPlayNum();
    player.addPlayNum();
    // After two plays this one song is due with two games since the last boss, while the ordinary
    // one is not. A third play ends that exception.
    EXPECT_TRUE(isDue(2144, 2));
    EXPECT_FALSE(isDue(kSong, 2));

    player.addPlayNum();
    EXPECT_FALSE(isDue(2144, 2));
    // Due at 3 and 6 but not at 0, although zero is a multiple of three as well.
    for (int games = 0; games <= 6; ++games) EXPECT_EQ(isDue(kSong, games), games == 3 || games == 6) << games;
}

TEST(GameSceneRestart, CoinsRecordAndDifficultyAreKept) {
    const TemporaryFolder save;
    // Both sessions use the same folder, so what the second one finds was written by the first.
    playSession(save, [](Driver& drive) {
        GameData::getInstance()->setIsFirstGame(false);
        GameData::getInstance()->setGoldNum(0);
        SongRecordManager::getInstance()->startGamePlay(kSong, false, true);
        drive.wait(0.5);
        drive.tap("newhardskinchoose/normal.png");
        autoplay(drive, 20);
        dynamic_cast<GameScene&>(*runningScene()).gameOver();
        drive.step();
    });
    playSession(save, [](Driver& drive) {
        const SongRecordModel& record = *SongRecordManager::getInstance()->getRecord(kSong);
        EXPECT_GE(GameData::getInstance()->getGoldNum(), 10);
        // The button named normal sets code 1, whose best score the record returns under the name
        // Hard.
        EXPECT_GT(record.getHardBestScore(), 19);
        EXPECT_EQ(record.getAllBestScore(), record.getHardBestScore());
        EXPECT_EQ(record.getBestScore(), 0);

        SongRecordManager::getInstance()->startGamePlay(kSong, false, true);
        drive.step();
        EXPECT_EQ(GameData::getInstance()->getLevelRankType(), 1);
    });
}

}  // namespace
