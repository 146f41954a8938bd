/*
 * Puts the kit's older widgets, from sprites and buttons to dialogs and frames, on a page one at a
 * time and checks their clicks, layout and sounds. Touches are fed in directly or through drive,
 * and time advances with drive.wait(), so the size of a widget halfway through an effect can be
 * checked exactly. The kit's defaults and touch sounds are shared by all widgets, so the fixture
 * puts them back after each test. look() also saves pictures of some states.
 */
#include "gui/Kit.h"

#include <filesystem>

#include "gui/ControlButton.h"
#include "gui/vkrNodeFrame.h"
#include "gui/vkrUIButton.h"
#include "gui/vkrUICheckBox.h"
#include "gui/vkrUILabel.h"
#include "gui/vkrUIMessageBox.h"
#include "gui/vkrUISpriteEx.h"
#include "gui/vkrUiGlobalData.h"
#include "io/Audio.h"
#include "support/GameTest.h"

namespace {

constexpr Vec2 kMiddle{360, 640};
constexpr char kClick[] = "mp3/btn.mp3";

/// The kit's older widgets on a page of their own, over a screen that counts the touches that reach it.
class Kit : public GameTest {
protected:
    // Copies the shared defaults before a test can change them; the destructor writes the copy
    // back.
    Kit() : kept(*vkrUiGlobalData::getInstance()) {
        // The low z keeps the backdrop behind whatever a test adds.
        addSprite(runningScene(), "widgets/stage.jpg", winSize().center(), {.z = -100});
        // Counts the touch and returns false, so the listener never claims it.
        runningScene()->addTouchListener({.began = [this] { return ++touchesBeneath < 0; }});
    }

    ~Kit() override {
        *vkrUiGlobalData::getInstance() = kept;
        // The touch sounds are set per class, not per widget, and would otherwise carry over into
        // the next test.
        vkrUISpriteEx::setTouchMusic("");
        vkrUIButton::setTouchMusic("");
    }

    /// Saves what the screen shows as shots/kit-NAME.png.
    void look(const std::string& name) {
        // Does nothing if the folder is already there, so every picture can ask for it.
        std::filesystem::create_directories("shots");
        drive.shot("shots/kit-" + name + ".png");
    }

    /// A press along `path`, from one position to the next, and its release at the last one.
    static void press(std::initializer_list<Vec2> path) {
        // The path holds offsets from the middle and must not be empty, as its first and last
        // entries are read. The first point is sent twice, as the touch down and as a move of no
        // distance. No time passes between the steps.
        Input::touchBegan(kMiddle + *path.begin());
        for (const Vec2 step : path) Input::touchMoved(kMiddle + step);
        Input::touchEnded(kMiddle + *(path.end() - 1));
    }

    vkrUiGlobalData kept;
    int touchesBeneath = 0;
    int clicks = 0;
};

}  // namespace

TEST_F(Kit, AnExtendedSpriteClicksAfterAStillPressThatStaysInside) {
    vkrUISpriteEx::setTouchMusic(kClick);
    auto* pad = show(vkrUISpriteEx::create("widgets/pad.png"));
    pad->setPosition(kMiddle);
    int begins = 0;
    // Adds 1 only if the sender is the pad itself, so a wrong sender shows up as a missing count.
    pad->setBeginTouchCallback([&](Node* sender) { begins += sender == pad; });
    pad->setEndTouchCallback([&](Node* sender) { clicks += sender == pad; });

    // The pad is 160 wide; the allowed step is 30.
    struct Case {
        const char* what;
        std::initializer_list<Vec2> path;
        bool clicks;
    };
    // The limit of 30 holds for each step, not for the whole way. The slow drag inside gets as far
    // as (70, 60), but its longest step is exactly 30. A step of 31 spoils the click, and so does
    // reaching 90, which is past the pad's half width of 80, even if the finger comes back.
    const Case cases[] = {
        {"a tap", {{0, 0}}, true},
        {"a slow drag inside", {{0, 0}, {25, 0}, {50, 10}, {70, 30}, {70, 60}, {45, 60}, {20, 45}}, true},
        {"a step of 30", {{0, 0}, {30, 0}}, true},
        {"a flick that comes back", {{0, 0}, {31, 0}, {0, 0}}, false},
        {"a slow drag out and back", {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {60, 0}, {30, 0}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        const int before = clicks;
        press(c.path);
        // Lets the press effect run out before the next case touches the same pad.
        drive.wait(0.2);
        EXPECT_EQ(clicks - before, c.clicks) << c.what;
    }
    // All five presses begin, including the two that do not end in a click.
    EXPECT_EQ(begins, 5);
    EXPECT_EQ(Audio::getPlayCount(kClick), clicks);
    EXPECT_EQ(touchesBeneath, 0);

    pad->setScale(0.5f);
    Input::touchBegan(kMiddle);
    drive.wait(0.2);
    // The growth is added, not multiplied: 0.5 + 0.2 is 0.7, while a factor of 1.2 would give 0.6.
    EXPECT_FLOAT_EQ(pad->getScale(), 0.7f) << "a press grows the pad from its own scale";
    look("sprite-grown");
    Input::touchEnded(kMiddle);
    drive.wait(0.2);
    EXPECT_FLOAT_EQ(pad->getScale(), 0.5f);
    pad->removeFromParent();
}

TEST_F(Kit, AnExtendedSpriteWithADownFrameShowsItInsteadOfGrowing) {
    auto* pad = show(vkrUISpriteEx::create("widgets/pad.png", "widgets/pad_down.png"));
    pad->setPosition(kMiddle);
    Input::touchBegan(kMiddle);
    drive.wait(0.2);
    EXPECT_EQ(pad->getPicturePath(), "widgets/pad_down.png");
    // The down picture takes the place of the growing, so the scale stays 1 even after 0.2
    // seconds.
    EXPECT_EQ(pad->getScale(), 1);
    look("sprite-down");
    Input::touchEnded(kMiddle);
    // The normal picture is back as soon as the touch ends, without any wait.
    EXPECT_EQ(pad->getPicturePath(), "widgets/pad.png");

    pad->setEnableGray(true);
    pad->setEnableGray(false);
    EXPECT_TRUE(pad->getGrey()) << "turning grey off clears only the flag";
    EXPECT_FALSE(pad->isGray());
}

TEST_F(Kit, AnExtendedSpriteListensOnceAndSharesEveryTouchWhenAskedTo) {
    auto* pad = vkrUISpriteEx::create("widgets/pad.png");
    pad->setEndTouchCallback([&] { ++clicks; });
    pad->setPosition(kMiddle);
    // Switching touches off and on before the pad is shown must not leave two listeners, which
    // would count one tap as two clicks.
    pad->setTouchEnable(false);
    pad->setTouchEnable(true);
    show(pad);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touchesBeneath, 0);

    pad->setTouchEnable(false);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touchesBeneath, 1);

    pad->removeFromParent();
    // The mode is changed while the pad is off the stage, and it applies once the pad is shown
    // again.
    pad->setTouchMode(vkrUISpriteEx::eTouchMode::AllAtOnce);
    show(pad);
    drive.tap(kMiddle);
    // Lands beside the pad, so it adds to touchesBeneath but not to clicks. The tap before it
    // counted in both, because this mode does not hold the touch: 1 + 2 is 3.
    drive.tap(kMiddle + Vec2(200, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(touchesBeneath, 3);
}

TEST_F(Kit, AnExtendedSpriteOfATextOrANodeTakesItsSize) {
    // Changes a shared default; the fixture's destructor restores it.
    vkrUiGlobalData::getInstance()->fontColor = Color::White;
    auto* text = show(vkrUISpriteEx::createWithString("Play"));
    text->setPosition(kMiddle);
    auto* label = static_cast<Label*>(text->getStringLabel());
    EXPECT_EQ(text->getContentSize(), label->getContentSize());
    // The sprite takes the label's size and the label sits in the middle of it, so the touch area
    // matches the text.
    EXPECT_EQ(label->getPosition(), text->center());
    text->setEndTouchCallback([&] { ++clicks; });
    drive.tap("Play");
    EXPECT_EQ(clicks, 1);
    text->setString("Pause");
    drive.expect("Pause");

    Node* content = Node::create();
    content->setContentSize({100, 50});
    auto* holder = vkrUISpriteEx::createWitNode(content);
    EXPECT_EQ(holder->getContentSize(), Size(100, 50));
    // The holder takes the node's size of 100 x 50 and centres the node at half of it.
    EXPECT_EQ(content->getPosition(), Vec2(50, 25));
}

TEST_F(Kit, ACheckBoxFlipsOnEachTapAndCallsBackOnlyThen) {
    auto* box = show(vkrUICheckBox::create("widgets/check_off.png", "widgets/check_on.png"));
    box->setPosition(kMiddle);
    std::vector<bool> heard;
    // Reads the state during the callback, which shows that the box flips before it calls back.
    box->setEndTouchCallback([&](Node* sender) { heard.push_back(static_cast<vkrUICheckBox*>(sender)->isChecked()); });

    drive.tap(kMiddle);
    drive.wait(0.2);
    EXPECT_EQ(heard, std::vector({true}));
    EXPECT_TRUE(box->getCheckedSprite()->isVisible());
    EXPECT_FALSE(box->getUncheckedSprite()->isVisible());
    look("checkbox-checked");
    drive.tap(box);
    drive.wait(0.2);
    EXPECT_EQ(heard, std::vector({true, false}));

    // Setting the state from code does not call back, so the list stays at two entries. The box
    // ends unchecked, as the tap test below expects.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_EQ(heard.size(), 2u);

    // The unchecked picture is 72 wide; its reach grows by 40 on each side.
    const Vec2 beside = kMiddle + Vec2(66, 0);
    // Half of 72 is 36, so 66 to the side misses the box and reaches the screen. With 40 more on
    // each side the reach is 76 and the same tap hits.
    drive.tap(beside);
    EXPECT_FALSE(box->isChecked());
    box->setTouchApped({40, 0, 40, 0});
    drive.tap(beside);
    drive.wait(0.2);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(touchesBeneath, 1);
    box->removeFromParent();
}

TEST_F(Kit, AKitButtonClicksWithItsSoundOnlyWhileItIsShown) {
    vkrUIButton::setTouchMusic(kClick);
    auto* button = show(
        vkrUIButton::create("widgets/ok.png", "widgets/ok_down.png", "widgets/ok_icon.png", "widgets/ok_icon.png"));
    button->setPosition(kMiddle);
    button->setEndTouchCallback([&](Node* sender) { clicks += sender == button; });
    // The titles are pictures here, so there is a title node but no label. The same picture is
    // given twice, yet each state has a node of its own.
    EXPECT_NE(button->getNormalTitle(), nullptr);
    EXPECT_EQ(button->getNormalTitleLabel(), nullptr);
    EXPECT_NE(button->getDownTitle(), button->getNormalTitle());

    ControlButton* control = button->getControl();
    Input::touchBegan(kMiddle);
    drive.wait(0.1);
    // While pressed, the highlighted look replaces the normal one and the control grows to 1.1.
    EXPECT_TRUE(control->getHighlightedLook()->isVisible());
    EXPECT_FALSE(control->getNormalLook()->isVisible());
    EXPECT_FLOAT_EQ(control->getScale(), 1.1f);
    look("button-pressed");
    Input::touchEnded(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Audio::getPlayCount(kClick), 1);
    EXPECT_TRUE(control->getNormalLook()->isVisible());

    Input::touchBegan(kMiddle);
    // Hiding the button in the middle of a press cancels it: the release and the return to view
    // add no click and no sound.
    button->setVisible(false);
    Input::touchEnded(kMiddle);
    button->setVisible(true);
    button->setEnable(false);
    drive.tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Audio::getPlayCount(kClick), 1);
    EXPECT_EQ(touchesBeneath, 1) << "a disabled button lets the touch through";

    button->setEnable(true);
    vkrUIButton::setTouchMusic("");
    // 50 to the side is still on the button and 70 is past its edge, so one of these taps clicks
    // and the other goes through to the screen.
    drive.tap(kMiddle + Vec2(50, 0));
    drive.tap(kMiddle + Vec2(70, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(touchesBeneath, 2);
    EXPECT_EQ(Audio::getPlayCount(kClick), 1);
    button->removeFromParent();
    // The button is removed right after a tap, with no time for an effect to run, and must still
    // be back at its normal size.
    EXPECT_FLOAT_EQ(control->getScale(), 1);
}

TEST_F(Kit, KitButtonsOfColoursOrOfAPictureFontLeaveTheKitsDefaultsAlone) {
    const std::string font = vkrUiGlobalData::getInstance()->fontName;
    // The titles take the kit's colour, which white leaves as the font has it.
    vkrUiGlobalData::getInstance()->fontColor = Color::White;
    auto* clock = show(vkrUIButton::createWithFntTitle("widgets/frame_bg.png", "", "12", "widgets/clock.fnt"));
    clock->setPosition(kMiddle + Vec2(0, 200));
    // The picture font belongs to this one title; the font name that other widgets start from must
    // stay as it was.
    EXPECT_EQ(vkrUiGlobalData::getInstance()->fontName, font);
    drive.expect("12");

    auto* plain = show(vkrUIButton::create(Color(255, 60, 160, 128), Color(40, 200, 255, 255), {240, 90}, "Go"));
    plain->setPosition(kMiddle);
    // A look's colour layer is its first child, added below the title.
    const auto layerOf = [](Node* look) { return look->getChildren().front().get(); };
    // The alpha of each given colour ends up as the opacity of its layer.
    EXPECT_EQ(layerOf(plain->getControl()->getNormalLook())->getOpacity(), 128);
    EXPECT_EQ(layerOf(plain->getControl()->getHighlightedLook())->getOpacity(), 255);
    EXPECT_EQ(plain->getNormalTitleLabel()->getString(), "Go");
    // A single title text serves both states, each with its own label.
    EXPECT_EQ(plain->getDownTitleLabel()->getString(), "Go");
    look("buttons");

    plain->setEndTouchCallback([&] { ++clicks; });
    drive.tap(plain);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(vkrUIButton::create("", "widgets/ok.png"), nullptr);
}

TEST_F(Kit, AStripLabelLaysItsGlyphsOutAroundItsOrigin) {
    auto* clock = show(vkrUILabel::create("widgets/clock.png", 44, 64, '0'));
    clock->setPosition(kMiddle);
    // Looks the glyph up anew at each call, since setString() can change the children.
    const auto glyph = [clock](int i) { return clock->getChildren().at(i).get(); };

    struct Case {
        HAlign horizontal;
        VAlign vertical;
        // Expected left edge of the text and height of its middle, relative to the label's origin.
        // Left and Top let the text run right and down, so the middle is half of 64 below, at -32.
        // Center starts at half of 220, at -110.
        float left, middleY;
    };
    // Five glyphs of 44 are 220 wide.
    for (const Case& c : {Case{HAlign::Left, VAlign::Top, 0, -32}, Case{HAlign::Center, VAlign::Center, -110, 0},
                          Case{HAlign::Right, VAlign::Bottom, -220, 32}}) {
        clock->setHorizontalAlignment(c.horizontal);
        clock->setVerticalAlignment(c.vertical);
        clock->setString("12:30");
        EXPECT_FLOAT_EQ(glyph(0)->getBoundingBox().minX(), c.left);
        EXPECT_FLOAT_EQ(glyph(4)->getBoundingBox().maxX(), c.left + 220);
        EXPECT_FLOAT_EQ(glyph(2)->getBoundingBox().center().y, c.middleY);
    }
    EXPECT_EQ(clock->getContentSize(), Size(220, 64));
    // The colon follows the nine in the strip.
    EXPECT_EQ(static_cast<Sprite*>(glyph(2))->getSpriteFrame()->getRect(), Rect(440, 0, 44, 64));
    // A glyph's picture starts at its distance from '0' times 44: '1' gives 44, and ':' is 10
    // places on, at 440.
    EXPECT_EQ(static_cast<Sprite*>(glyph(0))->getSpriteFrame()->getRect(), Rect(44, 0, 44, 64));

    clock->setColor(Color(255, 220, 120));
    // The colour set on the label is passed on to its glyphs.
    EXPECT_EQ(glyph(3)->getColor(), Color(255, 220, 120));
    clock->setHorizontalAlignment(HAlign::Center);
    clock->setString("01:25");
    drive.expect("01:25");
    look("label");

    Node* first = glyph(0);
    clock->setString("7A");
    // A shorter text keeps the glyph nodes it can use again and drops the rest: five become two.
    EXPECT_EQ(glyph(0), first);
    EXPECT_EQ(clock->getChildrenCount(), 2);
    EXPECT_EQ(static_cast<Sprite*>(glyph(1))->getSpriteFrame(), nullptr) << "the strip has no letters";
    clock->setString("");
    EXPECT_EQ(clock->getChildrenCount(), 0);
    EXPECT_EQ(clock->getWidth(), 0);
}

TEST_F(Kit, ADialogPopsInKeepsEveryTouchAndLeavesOnceEachTimeItIsShown) {
    // The test holds its own reference, because the dialog leaves its parent and is shown a second
    // time.
    const auto dialog = makeRef<vkrUIDialog>();
    dialog->initWithBackground("lb_piece05.png");
    dialog->setBackgroundSize(560, 360);
    auto* box = vkrUICheckBox::create("widgets/check_off.png", "widgets/check_on.png");
    put(dialog->getBackground(), box, {280, 180});
    dialog->show();
    // show() without an argument puts the dialog on the running scene.
    EXPECT_EQ(dialog->getParent(), runningScene());
    EXPECT_EQ(dialog->getZOrder(), vkrUIDialog::kZOrder);
    NineSlice* panel = dialog->getBackground();
    // The panel pops in: it starts at 0.95, overshoots to about 1.05 after 0.17 seconds and rests
    // at 1 by 0.27.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.95f);
    drive.wait(0.17);
    EXPECT_NEAR(panel->getScale(), 1.05f, 0.012f);
    drive.wait(0.1);
    EXPECT_FLOAT_EQ(panel->getScale(), 1);

    drive.tap(Vec2(20, 20));
    drive.tap(box);
    EXPECT_TRUE(box->isChecked()) << "what lies on the panel hears first";
    drive.wait(0.2);
    look("dialog");
    EXPECT_EQ(touchesBeneath, 0);
    dialog->hide();
    // The second call must do no harm. The dialog is gone one step later, as no leaving action is
    // set yet.
    dialog->hide();
    drive.step();
    EXPECT_FALSE(dialog->isOnStage());

    // With a leaving action the dialog stays until the action is over: still there after 0.1
    // seconds, gone after 0.3.
    dialog->setHideAct(fadeOut(0.2f));
    dialog->show(runningScene());
    drive.wait(0.3);
    dialog->hide();
    drive.wait(0.1);
    EXPECT_TRUE(dialog->isOnStage());
    drive.wait(0.2);
    EXPECT_FALSE(dialog->isOnStage()) << "a dialog shown again leaves again";
    drive.tap(kMiddle);
    // The one touch counted is this last tap; while the dialog was up, none got past it.
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(Kit, AMessageBoxPlacesItsButtonsAndEachClosesItBeforeCallingBack) {
    const auto box = vkrUIMessageBox::createWithTwoButtons("", 400, 420);
    box->setTitle(getLocalString("saveFaild"));
    std::string events;
    // The callbacks receive the box as sender, not the button that was tapped.
    box->setLeftBtnTouchCallback([&](Node* sender) { events += sender == box ? "left;" : "?"; });
    box->setRightBtnTouchCallback([&](Node* sender) { events += sender == box ? "right;" : "?"; });
    // The buttons sit at a quarter and three quarters of the width of 400, and at a quarter of the
    // height of 420. Passing true asks for the left one.
    EXPECT_EQ(box->getBtn(true)->getPosition(), Vec2(100, 105));
    EXPECT_EQ(box->getBtn(false)->getPosition(), Vec2(300, 105));
    EXPECT_FLOAT_EQ(box->getBtn(false)->getScale(), 1.3f);
    EXPECT_EQ(box->getTitle()->getPosition(), Vec2(200, 0.67f * 420));

    // Made with a text alone, so it shows the colour and size that the kit's labels have once a
    // box exists.
    auto* made = static_cast<Label*>(vkr_CreateLabel("after a box"));
    EXPECT_EQ(made->getTextColor(), Color::White);
    EXPECT_EQ(made->getFontSize(), 25);

    box->show();
    drive.wait(0.3);
    look("messagebox");
    drive.tap(Vec2(20, 20));
    drive.tap(box->getBtn(false));
    EXPECT_EQ(events, "right;");
    EXPECT_FALSE(box->isOnStage());
    EXPECT_EQ(touchesBeneath, 0);

    // The same box is shown again, so its buttons and callbacks must survive the first closing.
    box->show();
    drive.wait(0.3);
    drive.tap(box->getBtn(true));
    EXPECT_EQ(events, "right;left;");
    EXPECT_FALSE(box->isOnStage());
}

TEST_F(Kit, AMessageBoxKeepsItsOwnSizeAndRefusesANullTitle) {
    // Asking for the picture's own size leaves the background at 120 x 120; the height of 300 is
    // not applied.
    const auto box = vkrUIMessageBox::createWithOneButton("widgets/frame_bg.png", vkrUIMessageBox::kOwnSize, 300);
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(120, 120));

    box->setTitle("first");
    Node* first = box->getTitle();
    // The cast picks the overload that takes a node; a bare nullptr could also stand for a string.
    // The old title is taken off the box and none replaces it.
    box->setTitle(static_cast<Node*>(nullptr));
    EXPECT_EQ(box->getTitle(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);

    auto* extra = Node::create();
    box->setBtnSpaceY(20);
    box->initWithNode({extra});
    // A single node is centred across the background: half of 120 is 60.
    EXPECT_EQ(extra->getPosition(), Vec2(60, 50));
    EXPECT_EQ(extra->getParent(), box->getBackground());
}

TEST_F(Kit, AMessageBoxOfATextClosesWithItsOneButton) {
    const std::string text = getLocalString("saveTip");
    vkrShowMessageBox(text);
    // The test gets no pointer to the box, so it waits for the text to appear and finds the button
    // by its picture.
    drive.until(text, 0.5);
    drive.wait(0.3);
    look("messagebox-text");
    drive.tap("widgets/ok.png");
    drive.untilGone(text, 0.5);
    // Once the box has gone, the screen receives touches again.
    drive.tap(kMiddle);
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(Kit, ANodeFrameLiesBehindAndInFrontOfItsChildren) {
    auto* plain = vkrNodeFrame::create({300, 200}, "widgets/frame_bg.png");
    // Without a rim picture the background is the one child.
    ASSERT_EQ(plain->getChildrenCount(), 1);
    EXPECT_EQ(plain->getChildren().front()->getZOrder(), vkrNodeFrame::kBackgroundZ);

    auto* framed = show(vkrNodeFrame::create({300, 240}, "widgets/frame_bg.png", "widgets/frame_rim.png"));
    framed->setPosition(kMiddle);
    Sprite* content = addSprite(framed, "widgets/pad.png", {});
    // The content was added last but lies between the background and the rim, so it is the second
    // of three children.
    EXPECT_EQ(framed->getChildren().at(1), content);
    EXPECT_EQ(framed->getFrame()->getContentSize(), Size(300, 240));
    // Background and rim are centred on the frame's origin: 300 x 240 runs from -150 to 150 and
    // from -120 to 120.
    EXPECT_EQ(framed->getBackground()->getBoundingBox(), Rect(-150, -120, 300, 240));
    look("nodeframe");
    framed->removeFromParent();
}
