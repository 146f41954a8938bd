// The rating prompt, the thanks list and the feedback form, each opened as the settings page opens it.
#include <gmock/gmock.h>

#include "app/MultiLanguageManager.h"
#include "app/Names.h"
#include "app/StringTable.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "java/Links.h"
#include "player/GameData.h"
#include "settings/EvaluationDialog.h"
#include "settings/OpinionDialog.h"
#include "settings/ThanksDialog.h"
#include "songs/SongManager.h"
#include "songs/ThanksModel.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

using testing::ElementsAre;

// Fixture for the prompt, the list and the form. It starts recording the Java calls and takes over
// the opening of links before any dialog exists, so a test can compare exactly what left the
// program.
class SupportDialogsTest : public GameTest {
protected:
    SupportDialogsTest() {
        JavaVm::get().record();
        // The comma expression stores the address first and then yields true, so the caller is
        // told that the link opened.
        Links::setOpener([this](const std::string& url) { return opened.push_back(url), true; });
    }

    // Can be called again within a test: `finishes` keeps adding up across openings. The node is
    // named here because the tests prove that the prompt has gone by looking for that name. The
    // wait lets 0.3 seconds pass before the first tap.
    void openRating() {
        auto* prompt = EvaluationDialog::create();
        prompt->setFinishCallback([this] { ++finishes; });
        show(prompt, 110)->setName(nodeName::kEvaluationDialog);
        drive.wait(0.3);
    }

    // Stars carry the tags 1 to 5 under `bg1`, so this works only while the panel with the stars
    // is up.
    Node* star(int tag) const { return drive.expect("bg1")->getChildByTag(tag); }
    // The cast to a reference throws if the node is no label, so a wrong node ends the test
    // instead of giving a null pointer.
    const Label& headline() const { return dynamic_cast<const Label&>(*drive.expect("psLabel")); }
    Color rateColor() const { return drive.expect("mEvaluationBtnLabel")->getColor(); }

    GameData* player = GameData::getInstance();
    std::vector<std::string> opened;
    int finishes = 0;
};

// The three cases share one open prompt, so the count goes 2, 4, 1. The last step proves that
// stars filled earlier are emptied again: after 4, choosing 1 must leave tag 1 filled and tags 2
// to 5 on `wjx1.png`.
TEST_F(SupportDialogsTest, StarsAndHeadlineFollowTheChosenCount) {
    openRating();
    // With no star chosen the button does nothing: the panel stays, with its first headline and
    // the paler colour.
    drive.tap("mEvaluationBtn");
    drive.expect("bg1");
    EXPECT_EQ(headline().getString(), "Thanks for playing! How do you like Tonvale?");
    EXPECT_EQ(rateColor(), Color(124, 205, 185));

    struct Case {
        int stars;
        const char* filled;
        const char* headline;
        Color color;
    };
    for (const Case& c :
         {Case{2, "zhUi/wjx2.png", "Not great", {255, 60, 95}}, Case{4, "zhUi/wjx3.png", "Liked it", {46, 173, 138}},
          Case{1, "zhUi/wjx2.png", "Hated it", {255, 60, 95}}}) {
        drive.tap(star(c.stars));
        for (int tag = 1; tag <= 5; ++tag) {
            EXPECT_EQ(star(tag)->getPicturePath(), tag <= c.stars ? c.filled : "zhUi/wjx1.png") << c.stars;
        }
        EXPECT_EQ(headline().getString(), c.headline);
        EXPECT_EQ(headline().getColor(), c.color);
        EXPECT_EQ(rateColor(), Color(18, 160, 129));
    }
}

// Ten quick taps must count as one. The prompt goes with the first, so the Java call and the
// finish callback each happen a single time, and both flags are stored as text.
TEST_F(SupportDialogsTest, FiveStarsRateOnceAndCloseAtOnce) {
    openRating();
    drive.tap(star(5));
    EXPECT_EQ(headline().getString(), "Loved it!");
    hammer(drive, "mEvaluationBtn", 10);
    drive.expectNot(nodeName::kEvaluationDialog);
    EXPECT_THAT(JavaVm::get().takeCalls("doRate"), ElementsAre("doRate()"));
    EXPECT_EQ(Store::getString("IsRate"), "true");
    EXPECT_EQ(Store::getString("mEvaluationState"), "false");
    EXPECT_EQ(finishes, 1);
}

// Four stars lead to a second panel, `bg4`, in place of `bg1`. Neither the Java call nor the
// stored flags may appear on this path, yet closing still runs the finish callback.
TEST_F(SupportDialogsTest, FewerStarsOnlyGetThanks) {
    openRating();
    drive.tap(star(4));
    drive.tap("mEvaluationBtn");
    drive.until("Thank you for your feedback!");
    drive.expectNot("bg1");
    drive.wait(0.3);
    hammer(drive, "bg4 > OK", 10);
    drive.expectNot(nodeName::kEvaluationDialog);
    EXPECT_TRUE(JavaVm::get().takeCalls("doRate").empty());
    EXPECT_FALSE(Store::has("IsRate"));
    EXPECT_FALSE(Store::has("mEvaluationState"));
    EXPECT_EQ(finishes, 1);

    // Leaving by the close button without choosing a star also counts as finishing, which takes
    // the running total from 1 to 2.
    openRating();
    drive.tap("Close");
    drive.expectNot(nodeName::kEvaluationDialog);
    EXPECT_EQ(finishes, 2);
}

TEST_F(SupportDialogsTest, ArabicRunsTheStarsFromTheRight) {
    // The language has to change before the prompt is created, since the test looks at how the
    // prompt is laid out when it opens.
    MultiLanguageManager::getInstance()->changeLanguage(12);
    openRating();
    const float middle = drive.expect("bg1")->getWorldBounds().center().x;
    EXPECT_GT(star(1)->getWorldBounds().center().x, star(5)->getWorldBounds().center().x);
    EXPECT_LT(drive.expect("mEvaluationBtn")->getWorldBounds().center().x, middle);
    // Only the positions are mirrored. Tag 5 still means five stars, so this ends like the
    // five-star path.
    drive.tap(star(5));
    drive.tap("mEvaluationBtn");
    EXPECT_EQ(finishes, 1);
}

TEST_F(SupportDialogsTest, TheThanksListCreditsEveryEntryAndLinksIt) {
    // The reference keeps the dialog alive after it leaves the scene, so its parent can still be
    // asked for at the end.
    const RefPtr<Node> thanks = show(ThanksDialog::create(), 1100);
    thanks->setName(nodeName::kThanksDialog);
    drive.wait(0.5);
    const auto& entries = SongManager::getInstance()->getThanksList();
    // An assertion that stops the test, because the entries are indexed below.
    ASSERT_GE(entries.size(), 3u);
    const Node* first = drive.expect(entries[0]->getThanksName());
    const Node* second = drive.expect(entries[1]->getThanksName());
    // Heights grow upwards, so the first entry lies 116 above the second.
    EXPECT_NEAR(first->getWorldBounds().center().y - second->getWorldBounds().center().y, 116, 0.5);
    const Rect panel = drive.expect("bg1")->getWorldBounds();
    EXPECT_NEAR(first->getWorldBounds().center().x, panel.center().x + 35, 0.5);
    EXPECT_EQ(drive.expect(kSceneryName)->getWorldBounds().minY(), 0);
    EXPECT_EQ(drive.expect(getLocalString("thank_Creators"))->getWidth(), 650);

    // The second link is tapped before the first, so the expected order is reversed too. A button
    // tied to the wrong entry would show up here.
    drive.tap(drive.expect("thanks/gxx_sp.png#2"));
    drive.tap(drive.expect("thanks/gxx_sp.png#1"));
    EXPECT_THAT(opened, ElementsAre(entries[1]->getThanksYoutube(), entries[0]->getThanksYoutube()));
    EXPECT_TRUE(thanks->getParent());

    // The feedback form opens over the list, and closing it leads back there.
    drive.tap("Suggest a song");
    drive.wait(0.5);
    // The path asks for the form beneath the node of the list, not just anywhere in the scene.
    drive.expect("mThanksDialog > opinion/bg_mail.png");
    drive.tap("opinion/close_mail.png");
    drive.untilGone("opinion/bg_mail.png");
    drive.tap(drive.expect("bg1 > NewUi/music/tc_guanbi.png"));
    EXPECT_FALSE(thanks->getParent());
}

// Opens the form and waits until it takes taps. The test of the pop-in uses the base fixture
// instead, because it has to act before that wait is over.
class FeedbackTest : public SupportDialogsTest {
protected:
    FeedbackTest() {
        show(OpinionDialog::create(), 1000);
        drive.wait(0.5);
    }

    Node* submit() const { return drive.expect("opinion/button.png"); }
    /// The topics whose tick shows, by the line of their text.
    static std::vector<int> ticked() {
        // A tick is matched to a topic by height, as centres less than 1 apart share a line. A
        // tick level with the text of `mail4` gives {4}. All seven texts must be on the form,
        // since each one found is used unchecked.
        std::vector<int> topics;
        for (const Node* tick : Finder::findAll("opinion/pick_yes.png")) {
            for (int topic = 1; topic <= 7; ++topic) {
                const Node* text = Finder::find(getLocalString(fmt::format("mail{}", topic)));
                if (std::abs(text->getWorldBounds().center().y - tick->getWorldBounds().center().y) < 1) {
                    topics.push_back(topic);
                }
            }
        }
        return topics;
    }
};

// Choosing a second topic clears the first, and tapping the chosen one again clears it too. The
// submit button is white only while a topic is ticked.
TEST_F(FeedbackTest, OneTopicAtMostIsTicked) {
    EXPECT_EQ(submit()->getColor(), Color::Grey);
    drive.tap("A song won't download");
    drive.tap("A reward didn't arrive");
    EXPECT_THAT(ticked(), ElementsAre(4));
    EXPECT_EQ(submit()->getColor(), Color::White);
    drive.tap("A reward didn't arrive");
    EXPECT_TRUE(ticked().empty());
    EXPECT_EQ(submit()->getColor(), Color::Grey);

    // A grey button still receives the tap, but the form stays open and no mail call is made.
    drive.tap(submit());
    drive.wait(0.5);
    drive.expect("opinion/bg_mail.png");
    EXPECT_TRUE(JavaVm::get().takeCalls("doSendEmail").empty());
}

TEST_F(FeedbackTest, SendingHandsOverOneTopicOnce) {
    drive.tap("The music is out of sync");
    hammer(drive, "opinion/button.png", 10);
    drive.untilGone("opinion/bg_mail.png");
    // Without a name, `takeCalls` is compared as a whole, so the two calls must come in this order
    // and nothing else may have been called.
    EXPECT_THAT(JavaVm::get().takeCalls(), ElementsAre("doSendEmail(2, The music is out of sync)",
                                                       "trackSingleEvent(MAIL_MESSAGE, MAIL_MESSAGE, 2)"));
}

TEST_F(SupportDialogsTest, TheFeedbackFormIgnoresCloseWhileItPopsIn) {
    show(OpinionDialog::create(), 1000);
    // A single step puts the tap inside the pop-in. The form must outlast the following half
    // second, and the same tap must then close it.
    drive.step();
    drive.tap("opinion/close_mail.png");
    drive.wait(0.5);
    drive.expect("opinion/bg_mail.png");
    drive.tap("opinion/close_mail.png");
    drive.untilGone("opinion/bg_mail.png", 0.5);
}

}  // namespace
