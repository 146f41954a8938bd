/*
 * Checks the numbers behind revives, experience and levels, first as packaged and then with small
 * or broken JSON lists. A test writes its list before the manager reads it, so that level and
 * reward can be worked out by hand from a row or two.
 */
#include "player/GameInitManager.h"
#include "player/LevelInfoManager.h"
#include "player/PlayerTest.h"

using testing::ElementsAre;

TEST_F(PlayerTest, ThePackagedEconomyOffersRevivesAndRisingLevels) {
    EXPECT_GE(GameInitManager::getInstance()->getReviveMAXTimes(), 1);
    LevelInfoManager& levels = *LevelInfoManager::getInstance();
    for (int need = 0; levels.getLevelNum() < LevelInfoManager::kMaxLevel;) {
        ASSERT_GT(levels.getNextLevelTotalXP(), need);
        need = levels.getNextLevelTotalXP();
        ASSERT_TRUE(levels.addLevelXPValue(need));
    }
}

TEST_F(PlayerTest, ConstantsOfTheWrongShapeReadZero) {
    // A number is not taken for a bool nor a text for a number; they read as false and 0.
    for (const char* text : {"", "[1]", "{", R"({"song_data_encrypt": 1, "revive_max_times": "2"})"}) {
        writeAsset("data/init.json", text);
        const GameInitManager constants;
        EXPECT_FALSE(constants.getIsSongDataEncrypted()) << text;
        EXPECT_EQ(constants.getReviveMAXTimes(), 0) << text;
    }
    writeAsset("data/init.json", R"({"song_data_encrypt": true, "revive_max_times": 3, "revive_diamond_cost": [4, "x"],
                                    "lottery_reward_count": 2000000000})");
    const GameInitManager constants;
    EXPECT_TRUE(constants.getIsSongDataEncrypted());
    // The list is filled up to three costs with zeros, and the text reads as zero as well.
    EXPECT_THAT(constants.getReviveDiamondCosts(), ElementsAre(4, 0, 0));
    EXPECT_LE(constants.getLotteryRewardTypes().size(), 1000u);
}

TEST_F(PlayerTest, TheLevelFollowsFromTheStoredExperience) {
    const char* twoRows = R"([{"upgrade_xp": 100}, {"upgrade_xp": 50}])";
    // 210 passes 100 + 50 + 50, the last row serving for the levels after it, which gives level 4
    // with 10 over. A total equal to the requirement still loads as level 1. With 99999 the level
    // stops at 200 and the experience shown at the row's 50.
    const struct {
        const char* list;
        int total, level, current;
    } cases[] = {{twoRows, 0, 1, 0},        {twoRows, 100, 1, 100}, {twoRows, 210, 4, 10},
                 {twoRows, 99999, 200, 50}, {"[]", 0, 1, 0},        {"{}", 1, 200, 0}};
    for (const auto& c : cases) {
        writeAsset("data/level_list.json", c.list);
        data().saveDataByKeyValue("xp_sec", c.total);
        LevelInfoManager levels;
        levels.init();
        EXPECT_EQ(levels.getLevelNum(), c.level) << c.total;
        EXPECT_EQ(levels.getNextLevelCurrentXP(), c.current) << c.total;
    }
}

TEST_F(PlayerTest, AResultEarnsCappedExperienceAndBonusesForNewCrowns) {
    writeAsset("data/level_list.json", R"([{"upgrade_xp": 100, "max_xp": 9, "score_xp": 0.5, "star1_xp": 10,
                                           "star2_xp": 200, "star3_xp": 3000}])");
    LevelInfoManager& levels = *LevelInfoManager::getInstance();
    // Half a point of experience for each point of score: 5 gives 2.5, rounded up to 3, plus 10
    // for the first crown.
    EXPECT_EQ(levels.getXPRewardByScore(1, 5, 1, 0), 13);
    // 250 is capped to 9; the crown already held earns nothing again and those past three add
    // none: 9 + 200 + 3000.
    EXPECT_EQ(levels.getXPRewardByScore(1, 500, 6, 1), 3209);
    EXPECT_EQ(levels.getXPRewardByScore(1, 0, 3, -1), 0);
    EXPECT_EQ(levels.getXPRewardByScore(201, 500, 3, 0), 0);

    EXPECT_FALSE(levels.addLevelXPValue(99));
    EXPECT_TRUE(levels.addLevelXPValue(300));
    EXPECT_EQ(levels.getLevelNum(), 2) << "one level a call";
    EXPECT_EQ(data().loadIntDataByKey("xp_sec"), 399);
}
