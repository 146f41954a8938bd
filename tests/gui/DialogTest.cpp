/*
 * Checks how dialogs, tips and the spinner treat touches and when they call back. Behind them lies
 * one button as large as the screen, and every callback made by note() appends to a single string.
 * That string therefore shows the order of the calls and whether a touch got past what was on top.
 */
#include "gui/BaseDialog.h"
#include "gui/Kit.h"
#include "gui/NinePNGBaseDialog.h"
#include "settings/ProgressTouchDialog.h"
#include "support/GameTest.h"

namespace {

/// A screen that is one large button, and a record of what was called.
class Overlay : public GameTest {
protected:
    Overlay() {
        addTouchArea(runningScene(), winSize(), winSize().center(), note("screen"), {.effect = EClickEffect::None});
    }

    // Marks a sender that has already left the stage, so a plain "confirm;" also proves that the
    // dialog was still there when it called back.
    Callback<void(Node*)> note(const std::string& event) {
        return [this, event](Node* sender) { events += event + (sender->isOnStage() ? ";" : " off stage;"); };
    }

    // Sets the dismiss callback, shows the dialog and gives it time to come in. The returned
    // reference lets a test query the dialog after it has closed.
    template <class Dialog>
    RefPtr<Dialog> open(Dialog* dialog) {
        dialog->setDismissCallback(note("dismiss"));
        show(dialog);
        drive.wait(0.3);
        return dialog;
    }

    std::string events;
};

}  // namespace

TEST_F(Overlay, ABaseDialogIsModalUntilConfirmed) {
    auto* made = make<BaseDialog>();
    made->setTitleLabelTTF(Label::create("Sure?", 40));
    made->setConfirmBtn(addTouchArea(nullptr, {200, 60}, {}, nullptr, {.name = "yes"}));
    made->setConfirmCallback(note("confirm"));
    const auto dialog = open(made);

    drive.expect("Sure?");
    drive.tap(Vec2(20, 20));
    drive.tap("yes");
    EXPECT_FALSE(dialog->isOnStage());
    drive.tap(Vec2(20, 20));
    // The first tap beside the dialog left no "screen;", and confirming did not report "dismiss;"
    // although open() had set that callback.
    EXPECT_EQ(events, "confirm;screen;");
}

TEST_F(Overlay, ABaseDialogWithoutItsPictureCanStillBeClosed) {
    auto* made = make<BaseDialog>();
    made->setBgPNG("nowhere.png");
    show(made)->setDismissCallback(note("dismiss"));
    EXPECT_EQ(Log::takeBadAssets().size(), 1u);
    drive.wait(0.3);

    Node* cancel = drive.expect("dialog_cancel.png");
    // Without the picture the close button must still land within the screen, where a player can
    // reach it.
    EXPECT_TRUE(Rect({}, winSize()).contains(cancel->getWorldBounds().center()));
    drive.tap(cancel);
    EXPECT_EQ(events, "dismiss;");
}

TEST_F(Overlay, ANineDialogNeedsACallbackToBeConfirmed) {
    auto* made = make<NinePNGBaseDialog>();
    made->setBgSize({600, 400});
    const auto dialog = open(made);
    // No confirm callback is set, so confirming leaves the dialog open, and so does the tap beside
    // it.
    dialog->onConfirmClick();
    drive.tap(Vec2(20, 20));
    EXPECT_TRUE(dialog->isOnStage());

    const Rect cancel = drive.expect("dialog_cancel.png")->getWorldBounds();
    // A 600 x 400 panel centred at x 360 and y 1280 * 0.54 = 691.2 has its top right corner at
    // (660, 891.2). The button stays 10 inside both edges.
    EXPECT_NEAR(cancel.maxX(), 650, 0.01);
    EXPECT_NEAR(cancel.maxY(), 1280 * 0.54 + 190, 0.01);
    drive.tap(cancel.center());
    EXPECT_FALSE(dialog->isOnStage());
    EXPECT_EQ(events, "dismiss;");
}

TEST_F(Overlay, ATipRisesHoldsAndLeavesAndDropsOthersMeanwhile) {
    const std::string text = "A message that is far too long for a single line of the bubble";
    showTip(runningScene(), text, 110, {.holdTime = 3});
    // Requested while the first tip is up, so it is dropped, not queued.
    showTip(runningScene(), "Dropped message");
    drive.wait(0.6);
    drive.expectNot("Dropped message");
    const Node* label = drive.expect(text);
    const Node* bubble = label->getParent();
    EXPECT_GT(label->getHeight(), 62);
    EXPECT_EQ(bubble->getContentSize(), Size(550, label->getHeight() + 50));

    // A tip does not hold touches: the tap in the middle reaches the screen's button.
    drive.tap(winSize().center());
    EXPECT_EQ(events, "screen;");
    // At about 3.2 seconds the tip is still at rest and opaque, so its 3 seconds of holding do not
    // include the rise.
    drive.wait(2.6);
    EXPECT_NEAR(bubble->getPositionY(), 640, 0.01);
    EXPECT_EQ(label->getOpacity(), 255);
    drive.wait(0.9);
    EXPECT_EQ(findInScene(nodeName::kTextDialog), nullptr);

    showTip(runningScene(), "Next message");
    drive.until("Next message", 0.5);
}

TEST_F(Overlay, TheSpinnerBlocksTouchesUntilItsTimeIsUp) {
    ProgressTouchDialog::show(2, note("timeout"));
    drive.tap(Vec2(20, 20));
    drive.wait(1.7);
    EXPECT_EQ(events, "");
    EXPECT_GT(drive.expect("circle_progress.png")->getRotation(), 300);
    drive.untilGone(nodeName::kDialogProgress, 0.5);
    drive.tap(Vec2(20, 20));
    // The tap made under the spinner left no trace, and the timeout was reported while the spinner
    // was still on the stage.
    EXPECT_EQ(events, "timeout;screen;");
}

TEST_F(Overlay, ASpinnerRemovedInTimeNeverCallsBack) {
    ProgressTouchDialog::show(1, note("timeout"));
    drive.wait(0.5);
    EXPECT_TRUE(removeFromScene(nodeName::kDialogProgress));
    // Runs well past the spinner's 1 second, when a timer left behind would have fired.
    drive.wait(2);
    EXPECT_EQ(events, "");
}
