/*
 * Presses a MySprite button with raw touches and checks its clicks, its look and which touches it
 * lets through. The fixture puts the button over a listener that counts what gets past it, so
 * clicks and touchesBeneath together tell who received a touch. A click may come shortly after the
 * release, which is why many tests let a little time pass before they check.
 */
#include "gui/Kit.h"
#include "gui/SlashMySprite.h"
#include "gui/StarFlashingMySprite.h"
#include "io/Files.h"
#include "scene/ScrollView.h"
#include "support/GameTest.h"

namespace {

constexpr Vec2 kMiddle{300, 500};

/// A button of 200 x 100 over a screen that counts the touches that reach it.
class Button : public GameTest {
protected:
    Button() {
        // The comparison is false after every increment, so the listener counts the touch without
        // claiming it.
        runningScene()->addTouchListener({.began = [this] { return ++touchesBeneath < 0; }});
    }

    int touchesBeneath = 0;
    int clicks = 0;
    // Declared before the button, whose initializer uses it as parent.
    Node* holder = addNode(runningScene());
    // The reference keeps the button alive while a test takes it off its parent.
    RefPtr<MySprite> button = addTouchArea(holder, {200, 100}, kMiddle, [this] { ++clicks; });
};

}  // namespace

TEST_F(Button, ShowsEachPressEffectAndClicksOnRelease) {
    // A scale other than 1 shows that the effect starts from the button's own scale and returns to
    // it: 2 shrinks to 1.9 and goes back to 2.
    button->setScale(2);
    for (const auto effect : {EClickEffect::None, EClickEffect::Grey, EClickEffect::Shrink}) {
        clicks = 0;
        button->setClickEffect(effect);
        Input::touchBegan(kMiddle);
        drive.wait(0.1);
        EXPECT_FLOAT_EQ(button->getScale(), effect == EClickEffect::Shrink ? 1.9f : 2);
        EXPECT_EQ(button->getColor(), effect == EClickEffect::Grey ? Color::Grey : Color::White);
        Input::touchEnded(kMiddle);
        // Grey clicks within the release itself; the other effects click during the 0.05 seconds
        // that follow.
        EXPECT_EQ(clicks, effect == EClickEffect::Grey ? 1 : 0);
        drive.wait(0.05);
        EXPECT_EQ(clicks, 1);
        EXPECT_FLOAT_EQ(button->getScale(), 2);
        EXPECT_EQ(button->getColor(), Color::White);
    }
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(Button, LetsTouchesThroughWhenItCannotBeClicked) {
    // Hides the parent, not the button: an invisible ancestor is enough to let the touch through.
    holder->setVisible(false);
    drive.tap(kMiddle);
    holder->setVisible(true);
    button->setEnabled(false);
    drive.tap(kMiddle);
    EXPECT_EQ(touchesBeneath, 2);

    button->setVisible(true);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1) << "showing a button enables it";

    // A button without a callback does not hold the touch either, which makes this the third one
    // to pass.
    button->setCallback(nullptr);
    drive.tap(kMiddle);
    EXPECT_EQ(touchesBeneath, 3);
}

TEST_F(Button, LeavingTheAreaCancelsAndDoesNotSpendASingleClick) {
    button->setIsOnlyOnceClick(true);
    Input::touchBegan(kMiddle);
    // The area reaches 100 to each side, so this is 50 outside. Coming back before the release
    // does not revive the press.
    Input::touchMoved(kMiddle + Vec2(150, 0));
    Input::touchMoved(kMiddle);
    Input::touchEnded(kMiddle);
    drive.wait(0.1);
    EXPECT_EQ(clicks, 0);

    // Doubled, the area reaches 200 to each side and 150 is now inside. This tap is the single
    // click, which the cancelled press had left unspent; the next tap adds none.
    button->setTouchAreaSizeScale(2);
    drive.tap(kMiddle + Vec2(150, 0));
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, OnlyASharedTouchIsCancelledByADragAlongItsAxis) {
    struct Case {
        bool swallow, vertical;
        Vec2 drag;
        int clicks;
    };
    button->setClickEffect(EClickEffect::None);
    // The drags stay inside the button, so distance along the axis decides. For a shared touch, 10
    // along the axis still clicks and 11 does not; 40 across it does no harm. A swallowed touch
    // clicks even after 40 along the axis.
    for (const Case& c : {Case{true, true, {0, 40}, 1}, Case{false, true, {40, 10}, 1}, Case{false, true, {0, -11}, 0},
                          Case{false, false, {0, 40}, 1}, Case{false, false, {11, 0}, 0}}) {
        clicks = 0;
        button->setIsSwallowTouch(c.swallow);
        button->setIsSwallowVertical(c.vertical);
        drive.drag(kMiddle, kMiddle + c.drag, 0.1);
        drive.wait(0.1);
        EXPECT_EQ(clicks, c.clicks) << c.drag.x << ", " << c.drag.y;
    }
}

TEST_F(Button, ScrollingItsListIsNoClickAndNeitherIsATapWhereItIsClipped) {
    auto* list = show(ScrollView::create({720, 520}));
    list->setContentSize({720, 3000});
    list->setContentOffset({});
    list->getContainer()->addChild(button);
    // Sharing the touch lets the list scroll by a drag that starts on the button.
    button->setIsSwallowTouch(false);

    // At y 540 the tap is inside the button, which spans 450 to 550, but above the list's 520,
    // where the button is clipped.
    drive.tap(kMiddle + Vec2(0, 40));
    EXPECT_EQ(clicks, 0);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    drive.drag(kMiddle, kMiddle - Vec2(0, 200), 2);
    drive.wait(0.1);
    EXPECT_LT(list->getContentOffset().y, -100);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, WorksAgainAfterLeavingTheStageMidPress) {
    Input::touchBegan(kMiddle);
    drive.wait(0.1);
    // The release that follows finds the button off the stage, so the press has to be dropped
    // without it.
    button->removeFromParent();
    Input::touchEnded(kMiddle);
    // Listening is set up anew before the button goes back to its parent.
    button->initListener();
    holder->addChild(button);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, CanFireOnThePressAlone) {
    button->setCalledBegin();
    Input::touchBegan(kMiddle);
    drive.wait(0.1);
    EXPECT_EQ(clicks, 1);
    // The press has already fired, so the release must not add a second click.
    Input::touchEnded(kMiddle);
    drive.wait(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, HearsTheTouchDownBeforeThePress) {
    for (const auto effect : {EClickEffect::Grey, EClickEffect::Shrink}) {
        button->setClickEffect(effect);
        button->setScale(1);
        Vec2 heard;
        Color colourHeard;
        button->setTouchOnCallback([&](Vec2 point) {
            heard = point;
            // White shows that the callback runs before the Grey effect colours the button.
            colourHeard = button->getColor();
            // The press starts from the scale that this leaves.
            button->setScale(2);
        });
        Input::touchBegan(kMiddle);
        drive.wait(0.1);
        EXPECT_EQ(heard, kMiddle);
        EXPECT_EQ(colourHeard, Color::White);
        EXPECT_FLOAT_EQ(button->getScale(), effect == EClickEffect::Shrink ? 1.9f : 2);
        Input::touchEnded(kMiddle);
        drive.wait(0.05);
        // The release returns to the 2 set in the callback, not to the 1 from before the press.
        EXPECT_FLOAT_EQ(button->getScale(), 2);
    }
}

TEST_F(Button, ShiningVariantsClickAndSweep) {
    const std::string sheet = saveFolder.path() + "sheet.plist";
    // A sheet with a single entry gives an existing picture the frame name that both variants are
    // created from.
    Files::write(sheet, "<plist><dict><key>face</key><string>dialog_cancel.png</string></dict></plist>");
    ASSERT_TRUE(SpriteFrameCache::addSheet(sheet));
    const auto count = [this] { ++clicks; };
    auto* star = put(holder, StarFlashingMySprite::createWithSpriteFrameName("face", count, {}), {100, 100});
    drive.tap(star);
    drive.tap(put(holder, SlashMySprite::createWithSpriteFrameName("face", "flash.png", count), {500, 100}));
    EXPECT_EQ(clicks, 2);

    const Node* light = star->getChildren().front()->getChildByName("flash.png");
    EXPECT_GT(light->getPositionX(), 0);
    // Switching the flashing off must both hide the light and stop its actions.
    star->setIsFlashingEnable(false);
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(light->getNumberOfRunningActions(), 0);
}
