/*
 * Checks the home screen as its overlays, tabs and daily offers follow the player's state. Most
 * tests set that state first and then call openHome, since what appears on opening depends on it;
 * later changes come from key presses, tabs and notifications. The slot machine tests skip the
 * screen and move elapsed time and the calendar date separately.
 */
#include "HomeTest.h"
#include "app/Language.h"
#include "app/MultiLanguageManager.h"
#include "app/Payloads.h"
#include "core/Clock.h"
#include "gui/Scenery.h"
#include "io/Audio.h"
#include "myad/JavaClasses.h"
#include "network/WrenloftClientLibrary.h"
#include "rewards/BadgeShow.h"
#include "scene/Label.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"

namespace {

using Home = HomeTest;

bool showsBadge(const Node* scene) {
    // Looks only at the scene's direct children; a badge deeper in the tree is not found.
    return std::ranges::any_of(scene->getChildren(), [](Node* child) { return dynamic_cast<BadgeShow*>(child); });
}

/// The shop's daily check of the slot machine on each date in turn, and whether it opens the machine.
/// Real days passed, the date then set, and whether the shop opens the slot machine.
struct Opening {
    int sleep;
    const char* day;
    bool opens;
};

void expectSlotMachineOpenings(std::initializer_list<Opening> openings) {
    for (const auto& [sleep, day, opens] : openings) {
        sleepDays(sleep);
        Driver::setDate(day);
        // Each check may record an opening that the next one depends on, so the entries form one
        // sequence and cannot be reordered.
        EXPECT_EQ(HomeScene::getRefreshSlotMachines(), opens) << day;
    }
}

}  // namespace

TEST_F(Home, TheBackKeyClosesOverlaysBeforeItAsksToLeave) {
    openHome();
    show(Node::create())->setName("unlock");
    player->addVideoMc();
    show(Node::create())->setName(nodeName::kTextDialogMc);

    // While the text dialog is up, the back key leaves the video overlay alone. Once that dialog
    // is gone, each press closes one overlay, the video before "unlock".
    drive.back();
    drive.expect(nodeName::kVideoMcSp);
    home->removeChildByName(nodeName::kTextDialogMc);
    drive.back();
    drive.expectNot(nodeName::kVideoMcSp);
    drive.expect("unlock");
    drive.back();
    drive.expectNot("unlock");
    drive.expectNot(nodeName::kExitDialog);

    // The edge swipe acts like the back key. With no overlay left, it brings up the question about
    // leaving.
    player->onEdgeSwipeRightToLeft();
    drive.expect(nodeName::kExitDialog);
}

TEST_F(Home, YesQuitsOnlyAfterASuccessfulUpload) {
    openHome();
    // The upload call is swallowed, so the test itself can report failure or success in its place.
    JavaVm::get().define(JavaClass::kLoginSdk).ignore<std::string>("saveWrenLoftPlayerInfo");
    drive.back();
    drive.wait(0.5);

    drive.tap("YES");
    WrenloftClientLibrary::getInstance()->onSavePlayerInfoFail();
    EXPECT_FALSE(Director::get().hasEnded());
    // The failure has to leave the dialog usable, so that YES can be tapped again.
    drive.tap("YES");
    WrenloftClientLibrary::getInstance()->onSavePlayerInfoSuccess();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(Home, TheSignInComesFirstThenTheBadgeThenTheMusic) {
    player->setSignInState(true);
    player->setShowBadgeHint(true);
    openHome();
    const Node* topBar = drive.expect(nodeName::kTopBarLayer);
    // The top bar is raised above the sign-in dialog while that is open, and goes back to its
    // usual 200 when it closes.
    EXPECT_GT(topBar->getZOrder(), drive.expect(nodeName::kSignInDialog)->getZOrder());
    EXPECT_FALSE(showsBadge(home));

    drive.wait(1);
    drive.tap("mQuitBtn");
    drive.untilGone(nodeName::kSignInDialog);
    EXPECT_EQ(topBar->getZOrder(), 200);
    EXPECT_TRUE(showsBadge(home));
    // The music is still silent right after the badge appears and starts only some time later, so
    // both checks are needed to show the order.
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_TRUE(drive.waitUntil(Audio::isMusicPlaying));
}

TEST_F(Home, ATrialSongEarnsNoBadge) {
    player->setShowBadgeHint(true);
    player->setIsTrySong(true);
    openHome();
    EXPECT_FALSE(showsBadge(home));
    // The hint is used up even though no badge is shown, so it will not turn up after a later
    // song.
    EXPECT_FALSE(player->getShowBadgeHint());
    EXPECT_TRUE(Audio::isMusicPlaying());
}

TEST_F(Home, WithoutAdsThereIsNoSignInAndNoSlotMachine) {
    player->adSwitch = false;
    player->setSignInState(true);
    openHome();
    for (const char* node : {nodeName::kSignInDialog, "level15/qidao.png", nodeName::kSlotMachinesBtn}) {
        drive.expectNot(node);
    }
    // Recording has to begin before the tap, or an empty result would prove nothing.
    JavaVm::get().record();
    drive.tap(homeButton::kShop);
    EXPECT_THAT(JavaVm::get().takeCalls("trackEvent(BIGWIN"), testing::IsEmpty());
}

TEST_F(Home, TheSlotMachineOpensOnceADayAndNotForAClockTurnedBack) {
    // The third entry opens on New Year's Day after 12 real days. Setting the clock back to
    // November, then forward to December 3, opens nothing, because no real day has passed. One
    // real day later December 3 does open, although it is earlier than the last opening.
    expectSlotMachineOpenings({{0, "2026-12-20", true},
                               {0, "2026-12-20", false},
                               {12, "2027-01-01", true},
                               {0, "2026-11-25", false},
                               {0, "2026-12-03", false},
                               {1, "2026-12-03", true}});
}

// The shop opens the slot machine once a real day, however the date is set back and forth in between: a day back and
// forth again, three back and two forth, or New Year's Day of 2030 and back.
TEST_F(Home, TogglingTheDateOpensTheSlotMachineOnceARealDay) {
    expectSlotMachineOpenings({{0, "2026-03-10", true}});
    // Up for a while: a date set in the device's first ten minutes would be its clock set right.
    Clock::advance(11 * 60);
    // March 10 already opened in the call above, so coming back to it here gives nothing. The jump
    // to 2030 neither opens the machine nor blocks the following days: the 12th and 13th still
    // open after one real day each.
    expectSlotMachineOpenings({{0, "2026-03-09", false},
                               {0, "2026-03-10", false},
                               {1, "2026-03-11", true},
                               {0, "2026-03-10", false},
                               {0, "2026-03-11", false},
                               {0, "2030-01-01", false},
                               {0, "2026-03-11", false},
                               {1, "2026-03-12", true},
                               {0, "2026-03-09", false},
                               {0, "2026-03-11", false},
                               {0, "2030-01-01", false},
                               {1, "2026-03-13", true},
                               {0, "2026-03-12", false},
                               {1, "2026-03-14", true}});
}

TEST_F(Home, TheHomeTabsSceneryStandsOnTheBottomEdge) {
    openHome();
    home->pressTab(homeButton::kHome);
    drive.wait(0.5);
    const Node* strip = home->getChildByName(kSceneryName);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getOpacity(), 255);
    EXPECT_EQ(strip->getWorldBounds().minY(), 0);
}

TEST_F(Home, TheTabTitlesShareOneSizeTheLargestAtWhichTheyAllFit) {
    openHome();
    // English comes last because the check after the loop reads the titles in the language left
    // set here.
    for (const int language : {language::kFrench, language::kSpanish, language::kRussian, language::kEnglish}) {
        MultiLanguageManager::getInstance()->changeLanguage(language);
        std::vector<float> sizes;
        float widest = 0;
        for (const char* tab : {homeButton::kSong, homeButton::kShop, homeButton::kCheckpoint}) {
            const auto* title = Finder::find(tab)->getChildByName<Label>("Title");
            ASSERT_TRUE(title) << tab;
            sizes.push_back(title->getShownFontSize());
            widest = std::max(widest, title->getWidth());
        }
        EXPECT_THAT(sizes, testing::Each(sizes.front())) << language;
        EXPECT_LE(widest, 110) << language;
        // Either the size they were given, or the widest fills its room.
        if (sizes.front() < 30) {
            // A smaller size is justified only if the widest title nearly fills the 110 points it
            // has. Between 104 and 110 there is room for the step from one font size to the next.
            EXPECT_GT(widest, 104) << language;
        }
    }
    EXPECT_EQ(Finder::find(homeButton::kSong)->getChildByName<Label>("Title")->getShownFontSize(), 30);
}

TEST_F(Home, AnAccountPanelSharesTheRootWithTheLevelPath) {
    openHome();
    postNotification(notice::kChangeLoginView, BoolRef::create(true));
    home->pressTab(homeButton::kCheckpoint);
    drive.expect("level : 1");

    // Without a payload the notification leaves the level path in place; only an explicit false
    // takes it away.
    postNotification(notice::kChangeLoginView);
    drive.expect("level : 1");
    postNotification(notice::kChangeLoginView, BoolRef::create(false));
    drive.expectNot("level : 1");
    drive.step();
    // Goes to another tab first, so that the next press is a real change of tab and builds the
    // path again.
    home->pressTab(homeButton::kSong);
    home->pressTab(homeButton::kCheckpoint);
    drive.expect("level : 1");
}

TEST_F(Home, AGunOnTrialIsTakenBackWhenItsTimeIsUp) {
    SongManager::getInstance()->findGun(7)->setGunType(4);
    player->setCurGun(7);
    player->setBoolForKey("gunUnlock7_Try", true);
    // The stored time is the moment at which the trial ends, 100 seconds from now.
    player->setIntegerForKey("gunUnlock7_Time", Clock::nowSeconds() + 100);
    openHome();
    EXPECT_FLOAT_EQ(drive.expect("gun/sight_7.png")->getScale(), 1.3f);

    // Lands exactly on the end of the trial, which already counts as over.
    Clock::advance(100);
    // Leaving the song tab and coming back is what makes the screen look at the trial again.
    home->pressTab(homeButton::kCheckpoint);
    home->pressTab(homeButton::kSong);
    EXPECT_EQ(drive.expect("mGunNode")->getPicturePath(), "gun/sight_1.png");
    EXPECT_EQ(player->getCurGun(), 1);
    EXPECT_FALSE(player->getBoolForKey("gunUnlock7_Try"));
}

TEST_F(Home, AChangeOfThemeReplacesTheParticles) {
    openHome();
    drive.expect("NewUi/music/zjm_guang2.plist");
    player->setCurTheme(1);
    postNotification(notice::kChangeThemeTx);
    drive.expect("level4/flower_3.plist");
    drive.expectNot("NewUi/music/zjm_guang2.plist");
    // The second particle node has to go along with the old theme, not only the one found by its
    // file.
    EXPECT_EQ(home->getChildByName("ParticleSystemQuadName2"), nullptr);
}
