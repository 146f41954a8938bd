/*
 * Tests the settings page: its rows, its switches, the pages and dialogs behind it, and whether
 * choices last into the next session. Most tests set up the player, call openPage() and drive the
 * page by touch, then read the nodes, the stored values and the openers' callbacks noted in calls.
 * Account notifications posted while the page is open bring its main list up to date. The last
 * test stands outside the fixture, because it needs two sessions that share one folder.
 */
#include <gmock/gmock.h>

#include "BareField.h"
#include "SettingsTest.h"
#include "app/StringTable.h"
#include "gameplay/BlockRow.h"
#include "io/Addresses.h"
#include "io/Audio.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "scene/ScrollView.h"
#include "settings/SensitivityDialog.h"
#include "settings/SettingItem.h"
#include "support/Hammer.h"

namespace {

using testing::ElementsAre;

// Titles of the rows that do not depend on the account, from top to bottom; the login row and
// perhaps the deletion row come before them.
constexpr const char* kTitles[] = {"Sound",          "Vibration",      "Sensitivity", "Audio delay",
                                   "Language",       "Download songs", "Rate us",     "Survey",
                                   "Special thanks", "Share",          "Feedback",    "About"};

class SettingLayerTest : public SettingsTest {
protected:
    // Looked up at each call, since the list is absent while the downloads are shown.
    ScrollView* list() const { return page->getChildByName<ScrollView>("mScrollView"); }
    float heightOf(std::string_view node) const { return drive.expect(node)->getWorldBounds().center().y; }
    GameData* player = GameData::getInstance();
};

// The user id decides on the deletion row, while the login row follows whether the account is in
// use. The third case has an id that is not in use, so it offers deletion and still asks for a
// login.
TEST_F(SettingLayerTest, TheAccountDecidesTheTopRows) {
    struct Case {
        const char* userId;
        bool useUser;
        bool offersDeletion;
        const char* loginText;
        const char* loginMark;
    };
    for (const Case& c : {Case{"", false, false, "Log in to save progress", "level12/sz_bt_3.png"},
                          Case{"player-1", true, true, "Progress is synced", "level12/H_SZ_recover.png"},
                          Case{"player-1", false, true, "Log in to save progress", "level12/sz_bt_3.png"}}) {
        player->setUserId(c.userId);
        player->setUseUser(c.useUser);
        openPage();
        // The last two cases share an id, so the trace tells them apart by the use.
        SCOPED_TRACE(c.userId + std::string(c.useUser ? " in use" : ""));

        // Thirteen rows need 1225, and the fourteenth adds its pitch of 87 to make 1312.
        EXPECT_EQ(list()->getContentSize().height, c.offersDeletion ? 1312 : 1225);
        EXPECT_EQ(Finder::find("Delete your data") != nullptr, c.offersDeletion);
        const Node* login = drive.expect("mFacebookLogin");
        EXPECT_EQ(login->getChildByName<Label>("Name1")->getString(), c.loginText);
        EXPECT_EQ(login->getChildByName("Name3")->getPicturePath(), c.loginMark);
        // The list opens at its top, just under the close button.
        EXPECT_NEAR(login->getWorldBounds().maxY(), winSize().height - 130, 1);

        // Top to bottom, a row's pitch apart, the lowest at 137.
        std::vector<std::string> titles;
        // 0 stands for no row yet; real rows lie at 137 or higher.
        float above = 0;
        for (const Node* child : list()->getContainer()->getChildren()) {
            const auto* row = dynamic_cast<const SettingItem*>(child);
            ASSERT_TRUE(row);
            titles.push_back(row->getTitleTTF()->getString());
            if (above != 0) {
                EXPECT_EQ(row->getPositionY(), above - 87) << titles.back();
            }
            above = row->getPositionY();
        }
        EXPECT_EQ(above, 137);
        std::vector<std::string> expected{c.loginText};
        if (c.offersDeletion) expected.emplace_back("Delete your data");
        expected.insert(expected.end(), std::begin(kTitles), std::end(kTitles));
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(SettingLayerTest, EachSwitchStoresAndReportsOnlyItsOwnChange) {
    // Music has to run first, or switching the sound off would have nothing to stop.
    player->PlayBackgroundMusic();
    openPage();
    // Both switches show the same picture and change it when switched, so their places are taken
    // once, while both are on.
    const Vec2 sound = drive.expect("level12/sz_bt_1_1.png#1")->getWorldBounds().center();
    const Vec2 vibration = drive.expect("level12/sz_bt_1_1.png#2")->getWorldBounds().center();

    drive.tap(sound);
    EXPECT_FALSE(player->getIsVoiceEnable());
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_TRUE(FunctionLibrary::getInstance()->getEnableShake());
    drive.tap(vibration);
    EXPECT_FALSE(FunctionLibrary::getInstance()->getEnableShake());
    EXPECT_FALSE(player->getIsVoiceEnable());
    EXPECT_EQ(Finder::findAll("level12/sz_bt_1_2.png").size(), 2u);

    // A touch that strays from the switch, or begins beside it, switches nothing.
    Input::touchBegan(sound);
    // Leaving the switch by 80 spoils the touch for good, even though it comes back before the
    // release.
    Input::touchMoved(sound + Vec2(0, 80));
    Input::touchMoved(sound);
    Input::touchEnded(sound);
    drive.tap(sound - Vec2(70, 0));
    EXPECT_FALSE(player->getIsVoiceEnable());

    drive.tap(sound);
    EXPECT_TRUE(player->getIsVoiceEnable());
    EXPECT_EQ(Audio::getMusicPath(), "cv/2130.mp3");
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(Store::getString("voice_enable"), "true");
    EXPECT_EQ(Store::getString("EnableShake"), "false");
    EXPECT_TRUE(calls.empty());
}

TEST_F(SettingLayerTest, RowsRunTheOpenersCallbacksWithThePage) {
    openPage();
    // openPage() sets no callbacks for these two, so the test adds them in the same form: the
    // sender has to be the page, not the row.
    page->setPrivacyCallback([this](Node* sender) { calls.push_back(sender == page ? "privacy" : "?"); });
    page->setCopyrightCallback([this](Node* sender) { calls.push_back(sender == page ? "copyright" : "?"); });
    drive.tap("Language");
    drive.tap("Rate us");
    drive.tap("Special thanks");
    drive.wait(0.5);
    EXPECT_TRUE(page->getChildByName(nodeName::kThanksDialog));
    drive.tap(drive.expect("mThanksDialog > NewUi/music/tc_guanbi.png"));
    drive.untilGone(nodeName::kThanksDialog);

    // Scrolls the lower rows into view; the wait lets the list come to rest before the next taps.
    drive.drag({360, 400}, {360, 900}, 0.5);
    drive.wait(1);
    drive.tap("Feedback");
    drive.tap("About");
    drive.wait(1);
    drive.tap("Privacy Policy");
    drive.tap("Copyright");
    // A row without an action takes the tap, does nothing and keeps its look while pressed.
    const Node* version = drive.expect("Tonvale")->getParent();
    Input::touchBegan(version->getWorldBounds().center());
    drive.wait(0.1);
    EXPECT_EQ(version->getColor(), Color::White);
    EXPECT_EQ(version->getScale(), 1);
    Input::touchEnded(version->getWorldBounds().center());
    drive.wait(0.1);
    // On the about page this button leads back to the main list; the tap on it at the end of the
    // test reports back and removes the page.
    drive.tap("setBtn");
    drive.until("Sound");
    EXPECT_THAT(calls, ElementsAre("language", "rating", "feedback", "privacy", "copyright"));

    drive.tap("setBtn");
    EXPECT_EQ(calls.back(), "back");
    EXPECT_FALSE(page->getParent());
}

/// The survey on the main list, the terms and the privacy policy on the about page.
TEST_F(SettingLayerTest, PagesOpenOnlyWhereTheSettingsGiveThem) {
    openPage();
    // Starts and ends on the main list, so it can run again on the same page after the addresses
    // change.
    const auto tapEach = [&] {
        drive.drag({360, 400}, {360, 900}, 0.5);
        drive.wait(1);
        drive.tap("Survey");
        drive.tap("About");
        drive.wait(1);
        drive.tap("Terms of Service");
        drive.tap("Privacy Policy");
        drive.tap("setBtn");
        drive.wait(1);
    };

    tapEach();
    EXPECT_TRUE(opened.empty());
    drive.expect(getLocalString("desktop_no_privacy_page"));

    Addresses& addresses = Addresses::get();
    // Keeps the last part of each address. Without a slash, rfind gives npos, and adding 1 wraps
    // it to 0, which keeps the whole text.
    for (std::string* page : {&addresses.surveyPage, &addresses.termsPage, &addresses.privacyPage}) {
        *page = "https://example.org/" + page->substr(page->rfind('/') + 1);
    }
    // The main list was built before the change, so the survey row has to read its address later
    // than that.
    tapEach();
    EXPECT_THAT(opened,
                ElementsAre("https://example.org/survey", "https://example.org/terms", "https://example.org/privacy"));
}

TEST_F(SettingLayerTest, TheSurveyPaysOnceHoweverOftenItIsTapped) {
    player->setGoldNum(10);
    // Has to stay a reference: a copy would remain 0 while the counter goes up.
    int& goldUps = count(notice::kGoldUp);
    JavaVm::get().record();
    openPage();
    drive.expect("RedHint");
    hammer(drive, "Survey", 12);
    // One reward of 50 on top of 10; the other eleven taps pay nothing but still call openWebUrl.
    EXPECT_EQ(player->getGoldNum(), 60);
    EXPECT_EQ(goldUps, 1);
    EXPECT_FALSE(player->getIsSurveyRedHint());
    drive.expectNot("RedHint");
    EXPECT_EQ(JavaVm::get().takeCalls("openWebUrl").size(), 12u);

    // A new page must not pay again, so the reward has to be remembered outside the page.
    openPage();
    drive.expectNot("RedHint");
    drive.tap("Survey");
    EXPECT_EQ(player->getGoldNum(), 60);
}

TEST_F(SettingLayerTest, TheAccountBringsTheMainListBackOverTheAboutPageButNotOverTheDownloads) {
    openPage();
    player->setUserId("player-1");
    player->setUseUser(true);
    postNotification(notice::kFacebookLogin);
    drive.expect("Progress is synced");
    drive.expect("Delete your data");
    postNotification(notice::kNotificationDownloadGameData);
    // Two notifications in a row must replace the list, not stack a second one with its buttons.
    EXPECT_EQ(Finder::findAll("mTouchUpBtn").size(), 1u);
    EXPECT_EQ(Finder::findAll("mTouchDownBtn").size(), 1u);
    EXPECT_EQ(Finder::findAll("mScrollView").size(), 1u);

    drive.tap("Download songs");
    drive.until("mTipList");
    drive.wait(1);
    // The account changes under the downloads, which stay; the change shows after the return to
    // the main list.
    player->setUseUser(false);
    postNotification(notice::kFacebookLogin);
    postNotification(notice::kNotificationDownloadGameData);
    drive.expectNot("mScrollView");
    drive.expect("content#1 > Download");

    drive.tap("setBtn");
    drive.until("Sound");
    drive.expectNot("mTipList");
    drive.expect("Log in to save progress");

    // The about page's close button stays, and leads back to the main list instead of closing the page.
    drive.drag({360, 400}, {360, 900}, 0.5);
    drive.wait(1);
    drive.tap("About");
    drive.until("Terms of Service");
    player->setUseUser(true);
    postNotification(notice::kFacebookLogin);
    drive.expectNot("Terms of Service");
    drive.expect("Progress is synced");
    EXPECT_EQ(Finder::findAll("mScrollView").size(), 1u);
    drive.tap("setBtn");
    drive.wait(0.5);
    EXPECT_TRUE(page->getParent());
    drive.expect("Progress is synced");
    drive.tap("setBtn");
    EXPECT_FALSE(page->getParent());
}

TEST_F(SettingLayerTest, RowsOutsideTheViewTakeNoTaps) {
    int& loginViews = count(notice::kChangeLoginView);
    openPage();
    // Half of the feedback row lies under the strip below the view.
    drive.tap({360, 125});
    drive.drag({360, 400}, {360, 1000}, 0.3);
    drive.wait(1);
    // Scrolled past the top of the view, the row still exists in the container, so its place can
    // be tapped.
    const Node* login = list()->getContainer()->getChildByName("mFacebookLogin");
    EXPECT_GT(login->getWorldBounds().center().y, winSize().height - 130);
    drive.tap(login->getWorldBounds().center());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(loginViews, 0);

    drive.drag({360, 900}, {360, 300}, 0.3);
    drive.wait(1);
    drive.tap("mFacebookLogin");
    // The same row posts once it is back in view, so the earlier silence came from its place and
    // not from a dead row.
    EXPECT_EQ(loginViews, 1);
}

TEST_F(SettingLayerTest, ADialogThatIsOpenIsNotOpenedAgain) {
    openPage();
    drive.tap("Sensitivity");
    // Opened by a direct call, since the open dialog could stop a second tap before it reached the
    // row.
    SensitivityDialog::open(page.get());
    drive.wait(0.5);
    EXPECT_EQ(Finder::findAll("diBg").size(), 1u);
    EXPECT_EQ(page->getChildByName(nodeName::kSensitivityLayer)->getZOrder(), 1100);
    drive.tap(drive.expect("bg1 > NewUi/music/tc_guanbi.png"));
    drive.untilGone("diBg");

    drive.tap("Audio delay");
    EXPECT_EQ(page->getChildByName(nodeName::kCheckLayer)->getZOrder(), 1100);
    drive.tap("Audio delay");
    EXPECT_EQ(Finder::findAll("level2/jzjz_bg_2.png").size(), 1u);
}

/// Sound off, the highest sensitivity and a fifth of a second of delay, chosen by touch, in the next session's play.
TEST(SettingsRestart, SoundDelayAndSensitivityLastAndShowInPlay) {
    const TemporaryFolder folder;
    playSession(folder, [](Driver& drive) {
        runningScene()->addChild(SettingActions::createPage());
        drive.wait(1);
        drive.tap("level12/sz_bt_1_1.png#1");
        drive.tap("Sensitivity");
        drive.until("mGuangBiao");
        const Vec2 marker = drive.expect("mGuangBiao")->getWorldBounds().center();
        // 600 is more than the track's 561, so the marker reaches the upper end from any start.
        drive.drag(marker, marker + Vec2(600, 0), 0.3);
        drive.tap("bg1 > NewUi/music/tc_guanbi.png");
        drive.untilGone("mGuangBiao");
        drive.tap("Audio delay");
        drive.until("later");
        // Four steps of 0.05 make 0.2 seconds.
        for (int i = 0; i < 4; ++i) drive.tap("later");
        drive.tap("confirm");
        drive.untilGone("later");
    });
    playSession(folder, [](Driver& drive) {
        const GameData* player = GameData::getInstance();
        EXPECT_FALSE(player->getIsVoiceEnable());
        EXPECT_EQ(player->getSensitivityNum(), 20);
        EXPECT_FLOAT_EQ(player->getCheckTime(), 0.2f);

        BareField::select(2000, kNormal);
        float firstRow = 0;
        // The field without delay comes first, as its row height is the base for the second.
        for (const float delay : {0.0f, 0.2f}) {
            GameData::getInstance()->setCheckTime(delay);
            const BareField field;
            drive.drag({360, 400}, {380, 400}, 0.1);
            EXPECT_EQ(field->getSight()->getPositionX(), 360 + 20 * 2.5f);
            EXPECT_FALSE(Audio::isMusicPlaying());
            const float y = field->getRows().front()->getPositionY();
            if (delay == 0) {
                firstRow = y;
            } else {
                // A delay of 0.2 seconds puts the first row higher by the distance it falls in
                // that time.
                EXPECT_NEAR(y - firstRow, GameData::getInstance()->getBlockMoveSpeed() * 0.2f, 1);
            }
        }
    });
}

}  // namespace
