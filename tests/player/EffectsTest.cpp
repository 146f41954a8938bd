/*
 * Advances simulated time and checks where two screen effects stand along the way and at their
 * end.
 */
#include "core/Log.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "scene/Sprite.h"
#include "support/GameTest.h"

using EffectsTest = GameTest;

TEST_F(EffectsTest, ASlideInOvershootsAndEndsWhereItBegan) {
    Node* row = show(Node::create());
    row->setPosition(100, 50);
    // The call moves the row one window width to the right at once, so its resting place must be
    // set beforehand.
    GameData::addNodeRunAction(row);
    EXPECT_FLOAT_EQ(row->getPositionX(), 100 + winSize().width);
    drive.wait(0.18f);
    EXPECT_LT(row->getPositionX(), 100);
    drive.wait(0.2f);
    EXPECT_NEAR(row->getPositionX(), 100, 0.01);
}

TEST_F(EffectsTest, ASweepCrossesItsButtonOnceOrForEver) {
    Slash slash{.stencilImage = "level7/js_bt_4_4.png", .shineImage = "level7/jbsp_pic_1.png"};
    Sprite* button = show(Sprite::create(slash.stencilImage));
    const Sprite* endless = createSlashOnNode(button, slash);
    slash.repeat = false;
    const Sprite* once = createSlashOnNode(button, slash);
    ASSERT_TRUE(endless && once);

    drive.wait(0.7f);
    EXPECT_EQ(once->getOpacity(), 255);
    // After 2.02 s in all the single sweep has faded out right of the button, while the repeating
    // one still shows.
    drive.wait(1.32f);
    EXPECT_EQ(once->getOpacity(), 0);
    EXPECT_GT(once->getPositionX(), button->getWidth());
    EXPECT_EQ(endless->getOpacity(), 255);

    slash.shineImage = "missing.png";
    EXPECT_EQ(createSlashOnNode(button, slash), nullptr);
    EXPECT_EQ(Log::takeBadAssets().size(), 1u);
}
