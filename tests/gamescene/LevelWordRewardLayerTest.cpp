/*
 * Opens the word reward dialog on a prepared save and checks what tapping its buttons pays out.
 * open() writes the word, its progress and the reward into the player's keys, lets the words
 * manager load them, then shows the dialog. The tests read the outcome from the gold count, the
 * gun unlock key, the manager's claimed flag and the guns handed to the try callback.
 */
#include "gamescene/LevelWordRewardLayer.h"

#include <gmock/gmock.h>

#include "java/JavaVm.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "songlist/TopBarLayer.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

constexpr char kMainButton[] = "wordslevel/bottom_gold.png";

class LevelWordRewardLayerTest : public GameTest {
protected:
    void open(const std::string& word, int collected, LevelWordsManager::Reward reward) {
        words->init();
        player->setStringForKey("LAST_STORE_WORDS", word);
        player->setIntegerForKey("LAST_STORE_WORDS_PROGRESS", collected);
        player->setIntegerForKey("LAST_STORE_WORDS_REWARD_TYPE", reward.type);
        player->setIntegerForKey("LAST_STORE_WORDS_REWARD_VALUE", reward.value);
        // The keys were written behind the manager's back, so it has to load again before a dialog
        // is created from it.
        words->init();
        // A known start makes the sums exact: 10 plus a reward of 150 is 160.
        player->setGoldNum(10);

        auto* dialog = LevelWordRewardLayer::create();
        dialog->setTryGunCallback([this](int gun) { triedGuns.push_back(gun); });
        show(dialog, 201);
        drive.wait(0.3);
        JavaVm::get().record();
    }

    GameData* player = GameData::getInstance();
    LevelWordsManager* words = LevelWordsManager::getInstance();
    std::vector<int> triedGuns;
};

TEST_F(LevelWordRewardLayerTest, AnUnfinishedWordOnlyShowsHowFarItIs) {
    open("HARMONY", 3, {LevelWordsManager::kGun, 7});
    // Three of the seven letters are collected: H, the first, comes from the "l" pictures and Y,
    // the last, from "d", on a row 96 lower.
    EXPECT_EQ(Finder::findAll("wordslevel/light_wordbox.png").size(), 3u);
    EXPECT_EQ(drive.expect("wordslevel/l/H.png")->getWorldBounds().center(), Vec2(82.5f, 628));
    EXPECT_EQ(drive.expect("wordslevel/d/Y.png")->getWorldBounds().center(), Vec2(360, 532));
    drive.expectNot("No, thanks");

    // With the word unfinished the main button just closes the dialog; nothing is claimed or
    // unlocked.
    drive.tap(kMainButton);
    drive.expectNot("topPNG");
    EXPECT_FALSE(words->isRewardGet());
    EXPECT_FALSE(player->getBoolForKey("gunUnlock7"));
}

TEST_F(LevelWordRewardLayerTest, CoinsArePaidOnceAndReachTheBar) {
    open("BEAT", 4, {LevelWordsManager::kCoins, 150});
    TopBarLayer::addTo(runningScene(), 111);
    hammer(drive, kMainButton);
    drive.expect("mTopBarLayer > 160");
    EXPECT_THAT(JavaVm::get().takeCalls("trackEvent"), testing::ElementsAre("trackEvent(DAILY_SUCCESS)"));

    // A second dialog on the claimed reward must add nothing, or the gold would reach 310.
    show(LevelWordRewardLayer::create(), 201);
    drive.tap(kMainButton);
    EXPECT_EQ(player->getGoldNum(), 160);
}

TEST_F(LevelWordRewardLayerTest, TheMainButtonTriesAWonGun) {
    open("BEAT", 4, {LevelWordsManager::kGun, 7});
    hammer(drive, "Try it now");
    EXPECT_EQ(triedGuns, std::vector{7});
    EXPECT_EQ(SongManager::getInstance()->findGun(7)->getGunType(), 0);
    // The reward value 7 is a gun id here; paid as coins it would make 17.
    EXPECT_EQ(player->getGoldNum(), 10);
}

TEST_F(LevelWordRewardLayerTest, NoThanksKeepsTheGunButTheCloseButtonTakesNothing) {
    open("BEAT", 4, {LevelWordsManager::kGun, 7});
    drive.tap("dialog_cancel.png");
    drive.expectNot("topPNG");
    EXPECT_FALSE(words->isRewardGet());

    open("BEAT", 4, {LevelWordsManager::kGun, 7});
    drive.tap("No, thanks");
    EXPECT_TRUE(player->getBoolForKey("gunUnlock7"));
    EXPECT_TRUE(words->isRewardGet());
    // Declining still unlocks and claims the gun; it just skips the try callback.
    EXPECT_TRUE(triedGuns.empty());
}

}  // namespace
