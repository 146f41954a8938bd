/*
 * Settles finished games against one song's record and checks what they pay, what the record keeps
 * and which badge they leave. A helper plays the part of the game: it sets the difficulty and the
 * former best, saves the result and returns it. The record carries over between calls within a
 * test, so the order of the games matters.
 */
#include "gamescene/GameResult.h"

#include "io/Files.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

// These codes go into the player's rank type; 3 is not used here.
constexpr int kEasy = 0, kHard = 1, kNormal = 2, kExpert = 4;
constexpr int kPlainGun = 1, kTwentyCoinGun = 16;

class GameResultTest : public GameTest {
protected:
    GameResult finish(int difficulty, int score, int crowns, bool mayEarnBadge = true) {
        player.setLevelRankType(difficulty);
        // Must come before the save, which may raise the best. Otherwise the game would be
        // compared with its own score.
        player.setPreAllBestScore(record.getAllBestScore());
        // The tiles are derived from the wanted crowns, and the check below confirms that saving
        // turns them back into the same number.
        GameResult result{.score = score, .tiles = record.getTilesByCrownCount(crowns)};
        result.saveTo(record, mayEarnBadge);
        EXPECT_EQ(result.crowns, crowns);
        return result;
    }

    GameData& player = *GameData::getInstance();
    SongRecordModel& record = *SongRecordManager::getInstance()->getRecord(2000);
};

TEST_F(GameResultTest, PaysByDifficultyAndCrownsAndAddsTheGunsPerk) {
    // Below 10 points the reward is nothing, whatever the crowns, but the gun's 20 coins are still
    // paid. The last case is 100 for the game plus 20 for the gun.
    const struct {
        int difficulty, score, crowns, gun, coins;
    } cases[] = {
        {kEasy, 9, 1, kPlainGun, 0},   {kEasy, 9, 1, kTwentyCoinGun, 20}, {kEasy, 10, 0, kPlainGun, 5},
        {kHard, 10, 2, kPlainGun, 45}, {kNormal, 900, 6, kPlainGun, 80},  {kExpert, 300, 3, kTwentyCoinGun, 120},
    };
    for (const auto& game : cases) {
        player.setCurGun(game.gun);
        EXPECT_EQ(finish(game.difficulty, game.score, game.crowns).rewardFor(record), game.coins)
            << "difficulty " << game.difficulty << ", score " << game.score;
    }
}

TEST_F(GameResultTest, AnUpdatedRewardBeyondAnyPurseAddsToThePerkWithoutOverflow) {
    std::string cells = "header\n";
    // All 16 cells hold the largest int, so the outcome does not depend on which one is read. The
    // reward is cut to the purse's limit first and the 20 are added after that.
    for (int cell = 0; cell < 16; ++cell) cells += "2147483647,";
    ASSERT_TRUE(Files::write(Files::getWritablePath() + "song/english/song_reward.csv", cells + "\n"));
    SongManager::getInstance()->resetAll();
    player.setCurGun(kTwentyCoinGun);
    EXPECT_EQ(finish(kExpert, 300, 3).rewardFor(record), GameData::kMaxGold + 20);
}

TEST_F(GameResultTest, OnlyABetterScoreIsKept) {
    finish(kHard, 100, 1);
    // An equal score does not replace the entry, even with more crowns: 1 stays, not 3.
    finish(kHard, 100, 3);
    EXPECT_EQ(record.getHardCorwnCount(), 1);

    finish(kHard, 101, 2);
    EXPECT_EQ(record.getHardBestScore(), 101);
    EXPECT_EQ(record.getHardCorwnCount(), 2);
    EXPECT_EQ(record.getBestScore(), 0);
    // The record is already in the player's store, without a separate save.
    EXPECT_EQ(player.getStringForKey("song_record_2000"), record.toText());
}

TEST_F(GameResultTest, ANewRecordBeatsEveryDifficultyAndNineteenPoints) {
    // 19 beats the empty record but is too low to be announced. The later 40 is the best at its
    // own difficulty and is kept there, yet stays under the 50 of another.
    EXPECT_FALSE(finish(kEasy, 19, 0).isNewRecord);
    EXPECT_TRUE(finish(kEasy, 50, 1).isNewRecord);
    EXPECT_FALSE(finish(kExpert, 40, 1).isNewRecord);
    EXPECT_EQ(record.getAllBestScore(), 50);
    EXPECT_EQ(record.getExpertBestScore(), 40);
}

TEST_F(GameResultTest, TheFirstThreeCrownsOfADifficultyLeaveItsBadge) {
    // The first element names its type so that the list's type can be deduced; the others follow
    // it. Scores rise within each round because crowns are taken over only with a better score.
    for (const auto& [difficulty, badge] : {std::pair{kEasy, 1}, {kHard, 2}, {kNormal, 3}, {kExpert, 4}}) {
        finish(difficulty, 100, 2);
        EXPECT_EQ(record.getIsBadgeShow(), 0);

        finish(difficulty, 200, 3);
        EXPECT_EQ(record.getIsBadgeShow(), badge);
        EXPECT_TRUE(player.getShowBadgeHint());

        finish(difficulty, 300, 3);
        // A second game with three crowns clears the badge and its hint rather than leaving them.
        EXPECT_EQ(record.getIsBadgeShow(), 0);
        EXPECT_FALSE(player.getShowBadgeHint());
    }
}

TEST_F(GameResultTest, ALaterSongOfTheSceneLeavesNoBadge) {
    finish(kEasy, 200, 3, false);
    EXPECT_EQ(record.getIsBadgeShow(), 0);
    EXPECT_EQ(record.getEasyCorwnCount(), 3);
}

}  // namespace
