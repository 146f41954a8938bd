/*
 * Spins the slot machine for free, for a video or for coins, and compares what the player receives
 * with the symbols on the three reels. The symbols are fixed as soon as a spin starts, so tests
 * read the prize right after the press and then wait until the machine is no longer busy. The
 * results are drawn anew for each spin, so several tests repeat spins until the wanted one turns
 * up, within a limit. Coins, owned items, the label of the top bar and the analytics calls are
 * each checked, since they change at different moments.
 */
#include "rewards/SlotMachines.h"

#include <set>

#include <gmock/gmock.h>

#include "app/MySelfLabelTTF.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

int ownedSkins() {
    // Type 0 is what marks a skin as owned; the guns below follow the same rule.
    return static_cast<int>(std::ranges::count_if(SongManager::getInstance()->getSkinList(),
                                                  [](const auto& skin) { return skin->getSkinType() == 0; }));
}

int ownedGuns() {
    return static_cast<int>(std::ranges::count_if(SongManager::getInstance()->getGunList(),
                                                  [](const auto& gun) { return gun->getGunType() == 0; }));
}

/// 50 for each 5 and 100 for each 6.
int coinsShownBy(const SlotMachines& machine) {
    int coins = 0;
    for (int reel = 0; reel < 3; ++reel) {
        const int symbol = machine.getRewardNum(reel);
        // Each reel counts by itself and no triple is needed: two 6 and one 5 give 250.
        coins += symbol == SlotMachines::kFewCoins ? 50 : symbol == SlotMachines::kManyCoins ? 100 : 0;
    }
    return coins;
}

/// What analytics hear of the player's coins.
std::vector<std::string> coinReports() {
    // Taking the calls also empties the record, so each check sees just what was reported since
    // the last one.
    std::vector<std::string> reports = JavaVm::get().takeCalls();
    std::erase_if(reports, [](const std::string& call) {
        return call.find("COIN_") == std::string::npos && call.find("coin_total") == std::string::npos;
    });
    return reports;
}

bool isTriple(const SlotMachines& machine) {
    return machine.getRewardNum(0) == machine.getRewardNum(1) && machine.getRewardNum(1) == machine.getRewardNum(2);
}

class SlotMachinesTest : public GameTest {
protected:
    SlotMachinesTest() {
        player->setGoldNum(0);
        // Closing the machine has to bring back this state, which the last test checks.
        bar->setShowRewardCoins(false);
    }

    void open() {
        // The machine of the round before must go first, or lookups by name could find its
        // buttons.
        if (machine) machine->removeFromParent();
        machine = show(SlotMachines::create(), 2001);
        drive.wait(0.5);
    }

    /// Presses the button, and keeps pressing it until the spin's reward has been shown and taken.
    void spinWith(std::string_view button) {
        // The point is kept because the button may vanish during the spin, as the free one does,
        // while the taps go on.
        const Vec2 point = drive.expect(button)->getWorldBounds().center();
        // A video answers after a poll or two.
        ASSERT_TRUE(drive.waitUntil(
            [&] {
                drive.tap(point);
                return machine->isBusy();
            },
            3))
            << button;
        ASSERT_TRUE(drive.waitUntil(
            [&] {
                // The claim button is pressed only at full size, that is, after its pop-in.
                if (Node* claim = Finder::find("doubleBtn"); claim && claim->getScale() == 1) drive.tap(claim);
                // Further presses are sent only during the spin, to show that they start nothing;
                // on an idle machine such a tap would begin another spin.
                if (machine->isBusy()) drive.tap(point);
                return !machine->isBusy();
            },
            20));
    }

    /// Makes coin spins with 600 coins until one wins coins, and gives what it wins.
    int spinForCoins() {
        player->setSlotMachinesNum(0);
        JavaVm::get().record();
        // The first round always runs if no machine is there yet. After 20 rounds without coins
        // the result is 0, which the callers must rule out.
        for (int round = 0; round < 20 && (!machine || coinsShownBy(*machine) == 0); ++round) {
            if (machine) drive.waitUntil([&] { return !machine->isBusy(); }, 12);
            player->setGoldNum(600);
            // Without this the limit of three coin spins a day would refuse the fourth round.
            player->setBigWinUseGoldCount(0);
            open();
            // This drops the reports caused by setting the balance, so that what remains comes
            // from the press.
            coinReports();
            drive.tap("spGold");
        }
        return coinsShownBy(*machine);
    }

    std::string banner() const { return std::string(drive.expect("mRewardSp")->getPicturePath()); }

    GameData* player = GameData::getInstance();
    TopBarLayer* bar = TopBarLayer::addTo(runningScene(), 200);
    RefPtr<SlotMachines> machine;
};

TEST_F(SlotMachinesTest, TheFreeSpinAlwaysGrantsAnItemAndGivesWayToThePaidOnes) {
    std::set<int> kinds;
    for (int round = 0; round < 12; ++round) {
        player->setSlotMachinesNum(1);
        open();
        drive.expect("spFree");
        drive.expectNot("spVideo");
        drive.expectNot("spGold");

        // Both counts are taken before the spin, because the item is granted at its start and not
        // when it is claimed.
        const int skins = ownedSkins(), guns = ownedGuns();
        drive.tap("spFree");
        // Granted as the reels begin to turn.
        ASSERT_TRUE(isTriple(*machine));
        const int item = machine->getRewardNum(0);
        kinds.insert(item);
        // The comparison adds 1 only if the reels show a skin, so any other item must leave this
        // count alone.
        EXPECT_EQ(ownedSkins(), skins + (item == SlotMachines::kSkin));
        EXPECT_EQ(ownedGuns(), guns + (item == SlotMachines::kGun));

        drive.until("doubleBtn", 8);
        // A song has no fixed caption. It is recognised by its title instead, which must belong to
        // an unlocked record and be on screen.
        const char* caption = item == SlotMachines::kSkin ? "New Skin" : item == SlotMachines::kGun ? "New Gun" : "";
        if (*caption) drive.expect(caption);
        if (item == SlotMachines::kSong) {
            const auto& records = SongRecordManager::getInstance()->getRecords();
            EXPECT_TRUE(std::ranges::any_of(records, [](const auto& record) {
                return record->getIsUnlcoked() && !record->getTitle().empty() && Finder::find(record->getTitle());
            }));
        }
        drive.wait(0.3);
        drive.tap("doubleBtn");
        drive.untilGone("doubleBtn");
        EXPECT_FALSE(machine->isBusy());
        EXPECT_EQ(player->getSlotMachinesNum(), 0);
        drive.expectNot("spFree");
        drive.expect("spVideo");
        drive.expect("spGold");
    }
    EXPECT_EQ(kinds, (std::set<int>{SlotMachines::kSkin, SlotMachines::kGun, SlotMachines::kSong}));
}

TEST_F(SlotMachinesTest, AFreeSpinWithNothingOfItsKindLeftPaysWhatTheChangedReelShows) {
    // With every skin, gun and song owned there is nothing to grant, so the machine must change a
    // reel. The broken triple then pays like a paid spin: coins for each coin symbol, or nothing.
    for (const auto& skin : SongManager::getInstance()->getSkinList()) skin->setSkinType(0);
    for (const auto& gun : SongManager::getInstance()->getGunList()) gun->setGunType(0);
    for (const auto& record : SongRecordManager::getInstance()->getRecords()) record->setIsLock(0);

    for (int round = 0; round < 6; ++round) {
        player->setSlotMachinesNum(1);
        player->setGoldNum(0);
        open();
        drive.tap("spFree");
        EXPECT_FALSE(isTriple(*machine));
        const int coins = coinsShownBy(*machine);
        ASSERT_TRUE(drive.waitUntil([&] { return !machine->isBusy(); }, 12));
        EXPECT_EQ(player->getGoldNum(), coins);
        EXPECT_EQ(banner(), coins ? fmt::format("SlotMachines/J_{}.png", coins) : "SlotMachines/reward1.png");
    }
}

TEST_F(SlotMachinesTest, ASkinBeyondThoseThatThePlayerStateTracksIsStoredByItsKey) {
    SkinModel* last = nullptr;
    for (const auto& skin : SongManager::getInstance()->getSkinList()) {
        // The type is looked at before it is overwritten, so this ends with the last skin that was
        // not owned.
        if (skin->getSkinType() != 0) last = skin;
        skin->setSkinType(0);
    }
    ASSERT_TRUE(last);
    // The test only makes sense for a skin whose id lies beyond the tracked range.
    ASSERT_GE(last->getSkinId(), GameData::kSkinCount);
    // Being the only one left, it is what a skin prize must give.
    last->setSkinType(2);

    // A free spin may also bring a gun or a song, so spins go on until the skin turns up, up to 20
    // times.
    for (int round = 0; round < 20 && last->getSkinType() != 0; ++round) {
        player->setSlotMachinesNum(1);
        open();
        drive.tap("spFree");
        ASSERT_TRUE(drive.waitUntil([&] { return Finder::find("doubleBtn") || !machine->isBusy(); }, 12));
    }
    EXPECT_EQ(last->getSkinType(), 0);
    // The default of 1 tells a missing key from a stored 0.
    EXPECT_EQ(player->getIntegerForKey(fmt::format("mCurSkinType_{}", last->getSkinId()), 1), 0);
}

TEST_F(SlotMachinesTest, PaidSpinsPayWhatTheReelsShowAndCoinsBuyThreeADay) {
    player->setSlotMachinesNum(0);
    player->setGoldNum(600);
    open();
    std::set<std::string> banners;
    for (int spin = 0; spin < 14; ++spin) {
        // The first three spins cost 200 each, which uses up the 600 coins unless they win some;
        // the other eleven are paid with videos.
        const bool withCoins = spin < SlotMachines::kCoinSpinsPerDay;
        const int before = player->getGoldNum() - (withCoins ? SlotMachines::kSpinPrice : 0);
        spinWith(withCoins ? "spGold" : "spVideo");
        // A triple of an item brings up the claim view, so the banner is read only for the other
        // results.
        const bool paysItem = isTriple(*machine) && coinsShownBy(*machine) == 0 && machine->getRewardNum(0) != 1;
        if (!paysItem) banners.insert(banner());
        EXPECT_EQ(player->getGoldNum(), before + coinsShownBy(*machine)) << spin;
        drive.expect("mTopBarLayer > " + std::to_string(player->getGoldNum()));
        // Video spins do not count towards the daily limit: the number goes 1, 2, 3 and stays at
        // 3.
        EXPECT_EQ(player->getBigWinUseGoldCount(), std::min(spin + 1, SlotMachines::kCoinSpinsPerDay));

        if (withCoins) continue;
        // The fourth coin spin of the day is refused, whatever the player has.
        player->setGoldNum(1000);
        drive.tap("spGold");
        EXPECT_FALSE(machine->isBusy());
        EXPECT_EQ(player->getGoldNum(), 1000);
    }
    EXPECT_TRUE(banners.contains("SlotMachines/reward1.png"));
    EXPECT_GE(banners.size(), 3u);

    // On the next day the count begins again, so the first coin spin makes it 1 and not 4.
    sleepDays(1);
    open();
    spinWith("spGold");
    EXPECT_EQ(player->getBigWinUseGoldCount(), 1);
}

TEST_F(SlotMachinesTest, APaidSpinShowsAndReportsItsPriceAtThePressAndItsPrizeWithTheResult) {
    using testing::ElementsAre;
    const int prize = spinForCoins();
    ASSERT_GT(prize, 0);
    // At the press only the price is reported: 600 - 200 = 400. The prize must not be given away
    // before the reels have stopped.
    EXPECT_THAT(coinReports(), ElementsAre("trackMultiEvent(COIN_COST, COIN_COST_TYPE;COIN_COST_VALUE, BIGWIN;-200)",
                                           "setUserProperty(coin_total, 400)"));

    // The reels turn and stop, and the banner pulses, with the price taken and the prize not yet shown.
    std::set<std::string> shown;
    ASSERT_TRUE(drive.waitUntil(
        [&] {
            // Each poll adds the label's text to the set, so a single early change during the spin
            // would leave a second entry.
            shown.insert(bar->onGoldLabel()->getString());
            return Finder::find("rewardFlyIn") != nullptr;
        },
        12));
    EXPECT_EQ(shown, std::set<std::string>{"400"});
    // The prize is reported when its coins start to fly, with the new total: a prize of 150 gives
    // 550.
    EXPECT_THAT(
        coinReports(),
        ElementsAre(fmt::format("trackMultiEvent(COIN_GAIN, COIN_GAIN_TYPE;COIN_GAIN_VALUE, BIG_WIN;{})", prize),
                    fmt::format("setUserProperty(coin_total, {})", 400 + prize)));
    ASSERT_TRUE(drive.waitUntil([&] { return !machine->isBusy(); }, 5));
    EXPECT_EQ(bar->onGoldLabel()->getString(), std::to_string(400 + prize));
    // The landing changes the label but must not report the same coins again.
    EXPECT_THAT(coinReports(), testing::IsEmpty());
}

TEST_F(SlotMachinesTest, ASpinCutShortPaysItsPrizeAndShowsIt) {
    const int prize = spinForCoins();
    ASSERT_GT(prize, 0);
    drive.wait(1);
    // A second after the spin began the prize is still outstanding, and leaving has to settle it
    // at once in the balance, on the bar and in the save.
    machine->removeFromParent();
    EXPECT_EQ(player->getGoldNum(), 400 + prize);
    EXPECT_EQ(bar->onGoldLabel()->getString(), std::to_string(400 + prize));
    EXPECT_EQ(player->loadIntDataByKey("golds_sec"), 400 + prize);
}

TEST_F(SlotMachinesTest, TheCoinSpinNeedsTheWholePrice) {
    player->setSlotMachinesNum(0);
    // 199 is one coin short and must stay untouched; 200 is exactly the price, so only the
    // winnings remain afterwards.
    for (const int coins : {199, 200}) {
        player->setGoldNum(coins);
        open();
        drive.tap("spGold");
        EXPECT_EQ(machine->isBusy(), coins == 200);
        const int winnings = coins == 200 ? coinsShownBy(*machine) : 0;
        ASSERT_TRUE(drive.waitUntil([&] { return !machine->isBusy(); }, 12));
        EXPECT_EQ(player->getGoldNum(), coins == 200 ? winnings : 199);
    }
}

TEST_F(SlotMachinesTest, HammeringAnyPayingButtonPaysOnce) {
    player->setSlotMachinesNum(1);
    player->setGoldNum(1000);
    open();
    const int skins = ownedSkins(), guns = ownedGuns();
    spinWith("spFree");
    EXPECT_EQ(player->getSlotMachinesNum(), 0);
    // A song changes neither count, so the sum may grow by one or not at all.
    EXPECT_LE(ownedSkins() + ownedGuns() - skins - guns, 1);

    spinWith("spGold");
    EXPECT_EQ(player->getBigWinUseGoldCount(), 1);
    // The free spin pays an item and no coins, so the price comes off the full 1000.
    EXPECT_EQ(player->getGoldNum(), 800 + coinsShownBy(*machine));

    const int coins = player->getGoldNum();
    spinWith("spVideo");
    EXPECT_EQ(player->getGoldNum(), coins + coinsShownBy(*machine));
    EXPECT_EQ(player->getBigWinUseGoldCount(), 1);
}

TEST_F(SlotMachinesTest, AFailedVideoSpinsNothing) {
    player->setSlotMachinesNum(0);
    open();
    drive.tap("spVideo");
    ASSERT_TRUE(drive.waitUntil([] { return runningScene()->getChildByName("mVideoMcSp"); }));
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.untilGone("mVideoMcSp");
    // The extra second would reveal a spin that starts late, after the failed video.
    drive.wait(1);
    EXPECT_FALSE(machine->isBusy());
    drive.expectNot("mRewardSp");
}

TEST_F(SlotMachinesTest, TheCoinBarRisesWhileItIsOpenAndClosingWaitsForTheSpin) {
    player->setSlotMachinesNum(1);
    open();
    // The machine is shown at 2001, so the bar has to rise one above it to stay visible.
    EXPECT_EQ(bar->getZOrder(), 2002);
    EXPECT_TRUE(bar->isVisible());

    drive.tap("spFree");
    // A press on close must be ignored while the reels turn, and again below while the prize waits
    // to be claimed.
    drive.tap("NewUi/guanbi.png");
    drive.wait(1);
    EXPECT_TRUE(machine->isOnStage());

    drive.until("doubleBtn", 8);
    drive.tap("NewUi/guanbi.png");
    EXPECT_TRUE(machine->isOnStage());
    drive.wait(0.3);
    drive.tap("doubleBtn");
    drive.untilGone("doubleBtn");

    drive.tap("NewUi/guanbi.png");
    ASSERT_TRUE(drive.waitUntil([&] { return !machine->isOnStage(); }));
    EXPECT_EQ(bar->getZOrder(), 200);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(bar->getCurShowRewardCoins());
}

}  // namespace
