/*
 * Tests the dialog that sets how far the sight moves for a given drag. Steps run from -10 to 20
 * and each adds 0.05 to the factor, which goes from 1.00 to 2.50. The tests move the marker on its
 * track or drag in the test area, then read the factor, the marker's place and the sight; closing
 * by the button stores a changed step. The last test checks a field's sight against the stored
 * step.
 */
#include "settings/SensitivityDialog.h"

#include "BareField.h"
#include "app/Names.h"
#include "gui/vkrUIProgressBar.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "scene/Label.h"
#include "support/GameTest.h"

namespace {

constexpr float kTrackWidth = 561;

class SensitivityDialogTest : public GameTest {
protected:
    void open(int step) {
        if (dialog) dialog->removeFromParent();
        // The step is set before the dialog is created, so that the marker and the factor start
        // from it.
        player->setSensitivityNum(step);
        dialog = show(SensitivityDialog::create(), 1100);
        drive.wait(0.3);
    }

    Node* marker() const { return drive.expect("mGuangBiao"); }
    std::string factor() const { return dynamic_cast<const Label&>(*drive.expect("mLabel")).getString(); }
    float markerShare() const { return marker()->getPositionX() / kTrackWidth; }

    /// Drags the marker sideways in moves of at most `stride`.
    void dragMarker(float distance, float stride = 5) {
        Vec2 point = marker()->getWorldBounds().center();
        Input::touchBegan(point);
        // The last move equals what is left, so the rest becomes exactly 0 and the loop ends. A
        // distance of 12 with a stride of 5 gives moves of 5, 5 and 2. The stride must be above 0.
        for (float left = distance; left != 0;) {
            const float move = std::clamp(left, -stride, stride);
            Input::touchMoved(point += Vec2(move, 0));
            left -= move;
        }
        Input::touchEnded(point);
    }

    void dragTestArea(float distance) {
        const Vec2 from = drive.expect("diBg")->getWorldBounds().center() - Vec2(0, 150);
        drive.drag(from, from + Vec2(distance, 0), 0.2);
    }

    GameData* player = GameData::getInstance();
    // Holds the dialog past its closing, so a test can still ask for its parent.
    RefPtr<Node> dialog;
};

TEST_F(SensitivityDialogTest, ANewPlayerStartsAtTheSecondMark) {
    dialog = show(SensitivityDialog::create(), 1100);
    drive.wait(0.3);
    EXPECT_EQ(factor(), "1.30");
    // The marker stands in the middle of the sixth of 30 stretches, which belongs to step -4: 5.5
    // / 30 = 0.1833.
    EXPECT_NEAR(markerShare(), 0.1833, 0.0005);
    EXPECT_NEAR(dynamic_cast<vkrUIProgressBar&>(*drive.expect("mXianBar")).getPercentage(), 18.33, 0.05);
}

TEST_F(SensitivityDialogTest, TheEndsHoldTheMarker) {
    struct Case {
        float distance, stride;
        const char* factor;
        float share;
    };
    open(-4);
    // The second drag in each direction checks that a marker at an end stays there; the stride of
    // 1000 jumps past the track in a single move.
    for (const Case& c : {Case{-400, 5, "1.00", 0}, Case{-50, 5, "1.00", 0}, Case{700, 5, "2.50", 1},
                          Case{80, 5, "2.50", 1}, Case{-1000, 1000, "1.00", 0}, Case{1000, 1000, "2.50", 1}}) {
        dragMarker(c.distance, c.stride);
        EXPECT_EQ(factor(), c.factor) << c.distance;
        EXPECT_EQ(markerShare(), c.share) << c.distance;
    }
    drive.tap("bg1 > NewUi/music/tc_guanbi.png");
    EXPECT_EQ(Store::getString("mSensitivityNum"), "20");
}

/// A small drag either way keeps the step that the dialog opened with, at every step between the ends.
TEST_F(SensitivityDialogTest, EveryStepOpensInsideItsOwnStretch) {
    for (int step = -9; step <= 19; ++step) {
        open(step);
        const std::string opened = factor();
        EXPECT_EQ(opened, fmt::format("{:.2f}", GameData::getMovePosSc(step)));
        // A stretch is 561 / 30 = 18.7 wide, so 3 to the right and then 3 to the left of its
        // middle stay well inside it.
        dragMarker(3);
        EXPECT_EQ(factor(), opened) << step << " to the right";
        dragMarker(-6);
        EXPECT_EQ(factor(), opened) << step << " to the left";
        drive.tap("bg1 > NewUi/music/tc_guanbi.png");
        EXPECT_EQ(player->getSensitivityNum(), step);
    }
}

TEST_F(SensitivityDialogTest, TheTestAreaMovesTheSightByTheFactor) {
    struct Case {
        int step;
        float distance, moved;
    };
    for (const Case& c : {Case{20, 10, 25}, Case{-10, 10, 10}, Case{20, -40, -100}, Case{5, 20, 35}}) {
        open(c.step);
        const Node* sight = drive.expect("mMzq");
        const float before = sight->getPositionX();
        dragTestArea(c.distance);
        EXPECT_NEAR(sight->getPositionX() - before, c.moved, 0.01) << c.step;
    }
    // At step 5 the factor is 1.75, so a drag of 500 would move the sight by 875; it stops at 550
    // and then at 105.
    dragTestArea(500);
    EXPECT_EQ(drive.expect("mMzq")->getPositionX(), 550);
    dragTestArea(-500);
    EXPECT_EQ(drive.expect("mMzq")->getPositionX(), 105);
}

TEST_F(SensitivityDialogTest, OnlyAChangeIsStoredOnClose) {
    dialog = show(SensitivityDialog::create(), 1100);
    drive.wait(0.3);
    dragMarker(40);
    // Back in the opening step's stretch, so closing has nothing to store.
    dragMarker(-40);
    drive.tap("bg1 > NewUi/music/tc_guanbi.png");
    EXPECT_FALSE(dialog->getParent());
    EXPECT_FALSE(Store::has("mSensitivityNum"));

    dialog = show(SensitivityDialog::create(), 1100);
    drive.wait(0.3);
    dragMarker(40);
    EXPECT_FALSE(Store::has("mSensitivityNum")) << "only the close button stores";
    drive.tap("bg1 > NewUi/music/tc_guanbi.png");
    // From 102.85 the marker goes to 142.85, in the eighth stretch of 18.7, which is step -2.
    EXPECT_EQ(player->getSensitivityNum(), -2);
}

TEST_F(SensitivityDialogTest, EachParentHasOneAtMost) {
    SensitivityDialog::open(runningScene());
    SensitivityDialog::open(runningScene());
    drive.wait(0.3);
    EXPECT_EQ(Finder::findAll("diBg").size(), 1u);
    EXPECT_EQ(runningScene()->getChildByName(nodeName::kSensitivityLayer)->getZOrder(), 1100);
}

TEST_F(SensitivityDialogTest, TheFieldsSightFollowsTheStoredStep) {
    BareField::select(2000, kNormal);
    // A drag of 20 moves the sight by 50 at the factor 2.50 and by 20 at 1.00.
    for (const auto& [step, moved] : {std::pair{20, 50.0f}, {-10, 20.0f}}) {
        open(step);
        drive.tap("bg1 > NewUi/music/tc_guanbi.png");
        const BareField field;
        drive.drag({360, 400}, {380, 400}, 0.1);
        EXPECT_NEAR(field->getSight()->getPositionX(), 360 + moved, 0.01) << step;
    }
}

}  // namespace
