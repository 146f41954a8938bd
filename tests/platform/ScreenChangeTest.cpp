/*
 * Checks which frames count as a change of the screen and which are only ambient decoration or no
 * change at all. Each test sets up nodes, actions or timers, then steps through frames with
 * changedFrames, which clears the Director's mark before every frame and asks for it afterwards.
 * Work done before such a call is therefore not counted, and many tests spend one frame just to
 * drop the changes of their own setup. The counts rest on 60 frames to the second, and lower
 * bounds a little under the full number leave room for the frames where an action starts or ends.
 */
#include <functional>

#include "AssetStage.h"
#include "Finger.h"
#include "anim/Armature.h"
#include "anim/ParticleSystem.h"
#include "scene/Label.h"
#include "scene/ScrollView.h"
#include "scene/Sprite.h"

namespace {

/// Whether the screen changes, beyond its ambient decoration, in the frames that follow.
class ScreenChanges : public AssetStage {
protected:
    /// How many of that many frames change the screen.
    static int changedFrames(int frames) {
        int changed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Clearing the mark before every frame makes hasChanged speak of that frame alone;
            // otherwise one change would count in all the frames after it.
            Director::get().noteDrawn();
            runFrames(1);
            changed += Director::get().hasChanged();
        }
        return changed;
    }

    ScreenChanges() {
        // A second picture beside dot.png, so that an animation has two different frames to swap.
        Image spot(10, 10);
        std::ranges::fill(spot.pixels, 128);
        write("spot.png", spot.encodePng());
    }

    Sprite* dot(Node* parent = nullptr) {
        Sprite* sprite = Sprite::create("dot.png");
        (parent ? parent : scene)->addChild(sprite);
        return sprite;
    }
};

TEST_F(ScreenChanges, AScreenAtRestDoesNotChangeWhileItsTimersTickAndItsDelaysWait) {
    Node* node = dot();
    // A timer that runs every frame and sets the position the node already has: setting an equal
    // value must not count as a change.
    node->schedule("tick", 0, [node] { node->setPosition(node->getPosition()); });
    node->schedule("second", 1, [] {});
    node->runAction(sequence(delay(30), call([] {})));
    // The move is over within the half second that runs before the count, and the delay of 20
    // seconds outlasts the 120 counted frames, so only waiting is left.
    node->runAction(sequence(moveBy(0.2f, {10, 0}), delay(20)));
    run(0.5);
    EXPECT_EQ(changedFrames(120), 0);

    // Nor does what happens off stage.
    const RefPtr<Node> away = Sprite::create("dot.png");
    // This node is held by the pointer alone and never joins the scene, so neither its action nor
    // its new child may mark the screen.
    away->runAction(moveBy(1, {100, 0}));
    away->addChild(Node::create());
    EXPECT_EQ(changedFrames(30), 0);
}

TEST_F(ScreenChanges, WhatATouchOrATimerSetsGoingChangesEveryFrameUntilItEnds) {
    const std::vector<std::pair<const char*, std::function<void(Node*)>>> cases = {
        {"a move",
         [](Node* node) {
             node->runAction(moveBy(1, {60, 0}));
         }},
        {"a pop-in",
         [](Node* node) { node->runAction(sequence(scaleTo(0, 0), scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))); }},
        {"a fade", [](Node* node) { node->runAction(fadeOut(1)); }},
        {"frames in turn",
         [](Node* node) {
             // Two pictures of one frame each, 30 times over, make 60 frames, the same second that
             // the other cases last.
             node->runAction(
                 repeat(animate({SpriteFrame::load("spot.png"), SpriteFrame::load("dot.png")}, 1 / 60.0f), 30));
         }},
        {"a counter",
         [](Node* node) {
             auto* label = Label::create("0", 20);
             node->addChild(label);
             label->schedule("count", 0, [label, count = 0](float) mutable {
                 // The timer goes on ticking after 60, but the text is no longer set, so the
                 // screen comes to rest although the timer never stops.
                 if (++count <= 60) label->setString(std::to_string(count));
             });
         }},
    };
    for (const auto& [what, setGoing] : cases) {
        Node* node = dot();
        setGoing(node);
        // Each case lasts about 60 frames, and two of them may pass without a change.
        EXPECT_GE(changedFrames(60), 58) << what;
        run(0.5);
        EXPECT_EQ(changedFrames(30), 0) << what;
        // The mark is cleared by hand here because the removal happens between frames, and
        // hasChanged must answer for the removal alone.
        Director::get().noteDrawn();
        node->removeFromParent();
        EXPECT_TRUE(Director::get().hasChanged()) << what;
    }
}

TEST_F(ScreenChanges, AFlungListChangesEveryFrameUntilItStops) {
    auto* view = ScrollView::create({400, 500});
    view->setPosition(100, 100);
    view->setContentSize({400, 5000});
    view->scrollToStart();
    dot(view->getContainer());
    scene->addChild(view);
    // Drops the changes made by building the list, so that the count below starts with the fling.
    changedFrames(1);

    finger::fling({300, 200}, {300, 510});
    // The comma expression clears the mark, runs one frame and asks whether it changed; frames
    // ends as the number of changing frames before the first still one. The bounds below put that
    // between one and ten seconds.
    int frames = 0;
    while (Director::get().noteDrawn(), runFrames(1), Director::get().hasChanged()) ++frames;
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 600);
    EXPECT_EQ(changedFrames(60), 0);
}

TEST_F(ScreenChanges, AmbientDecorationMovesWithoutChangingTheScreen) {
    // This effect has a rate and no burst, so it goes on giving off particles and counts as
    // decoration, unlike the burst below, which comes to an end.
    write("glow.plist",
          "<plist><dict><key>picture</key><string>dot.png</string>"
          "<key>rate</key><string>30</string></dict></plist>");
    write("burst.plist",
          "<plist><dict><key>picture</key><string>dot.png</string>"
          "<key>burst</key><string>5</string><key>life</key><string>0.5</string></dict></plist>");
    write("arm.ExportJson", R"({"parts": [{"name": "hand", "picture": "dot.png"}], "movements": {
        "idle": {"duration": 1, "loop": true, "tracks": {"hand": {"y": "0:0 1:30"}}},
        "wave": {"duration": 1, "tracks": {"hand": {"y": "0:0 1:60"}}}}})");

    dot()->runAction(ambient(loop(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1))));
    Node* lights = Node::create();
    // The mark on the parent covers the child added below, whose endless loop is not wrapped in
    // ambient itself.
    lights->setAmbient(true);
    scene->addChild(lights);
    dot(lights)->runAction(loop(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0})));
    ParticleSystem::spawn("glow.plist", scene, {300, 600});
    Armature::spawn("arm.ExportJson", "idle", scene, {300, 600});
    run(1);
    EXPECT_EQ(changedFrames(120), 0);

    // Whatever changes an ambient node is decoration; a burst and a movement that ends are not.
    lights->runAction(moveBy(0.5f, {0, 100}));
    EXPECT_EQ(changedFrames(25), 0);
    ParticleSystem::spawn("burst.plist", scene, {300, 600});
    // The burst's particles live half a second, about 30 frames, so all 25 counted frames fall
    // within their life, with one allowed to miss.
    EXPECT_GE(changedFrames(25), 24);
    run(1);
    Armature::spawn("arm.ExportJson", "wave", scene, {300, 600});
    // The movement lasts one second and does not loop, so 50 frames lie within its 60.
    EXPECT_GE(changedFrames(50), 49);
    run(1);
    EXPECT_EQ(changedFrames(30), 0);
}

TEST_F(ScreenChanges, APartOfALoopingArmatureThatTravelsFastChangesTheScreenWhileItTravels) {
    write("fall.ExportJson",
          R"({"parts": [{"name": "tile", "picture": "dot.png"}, {"name": "sky", "picture": "dot.png"}],
        "movements": {"fall": {"duration": 1, "loop": true, "tracks": {
            "tile": {"y": "0:200 0.5:0 1:0"}, "sky": {"y": "0:0 0.5:20 1:0"}}}}})");
    ASSERT_TRUE(Armature::spawn("fall.ExportJson", "fall", scene, {300, 600}));
    changedFrames(1);
    // It falls 400 a second for half of each second and lands for a moment, as a tile swells where it lands, then
    // rests, while the sky drifts 40 a second.
    for (int lap = 0; lap < 2; ++lap) {
        // One lap is 35 + 5 + 19 + 1 = 60 frames, the length of the movement, so both laps are
        // measured at the same points. The fall takes 30 frames and the moment of landing still
        // counts, which is why 35 are expected to change.
        EXPECT_GE(changedFrames(35), 34) << lap;
        // These frames are left unjudged, as the landing may stop counting anywhere among them.
        changedFrames(5);
        // The sky still drifts in these frames, but slowly enough to pass as decoration.
        EXPECT_EQ(changedFrames(19), 0) << lap;
        // Leaves out the frame where the loop starts over and the tile jumps from 0 back to 200.
        changedFrames(1);
    }
}

TEST_F(ScreenChanges, ASceneThatATimerPutsInPlaceOfAnotherChangesTheScreen) {
    dot();
    changedFrames(1);
    // Built whole before it enters, as a scene may be, so that nothing of it tells of itself on stage.
    const RefPtr<Scene> next = Scene::create();
    next->addChild(Sprite::create("dot.png"));
    scene->scheduleOnce("next", 0.5f, [next] { Director::get().replaceScene(next); });
    int changed = 0;
    // The timer is due after about 30 frames; the limit of 40 ends the loop if the scene never
    // comes. Counting stops with the frame that brings the new scene in, so the single change
    // expected below is the swap itself.
    for (int frame = 0; frame < 40 && runningScene() != next; ++frame) changed += changedFrames(1);
    ASSERT_EQ(runningScene(), next.get());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(changedFrames(30), 0);
}

TEST_F(ScreenChanges, AnAmbientActionMarksOnlyItsOwnNodeAndWhatLiesUnderIt) {
    Node* decoration = dot();
    Node* held = dot(decoration);
    Label* counter = Label::create("0", 20);
    scene->addChild(counter);
    const std::vector<std::pair<const char*, std::function<void(int)>>> calls = {
        {"its own node", [decoration](int count) { decoration->setPositionX(static_cast<float>(count)); }},
        {"a node that it holds", [held](int count) { held->setRotation(static_cast<float>(count)); }},
        {"a child that it adds", [decoration](int) { decoration->addChild(Node::create()); }},
        {"another node", [counter](int count) { counter->setString(std::to_string(count)); }},
    };
    for (const auto& [what, change] : calls) {
        // The count goes up with every call, so each call sets a new value; an equal one would not
        // count as a change and would prove nothing.
        decoration->runAction(ambient(loop(delay(0.1f), call([change, count = 0]() mutable { change(++count); }))));
        changedFrames(1);
        // A call every six frames.
        const int changed = changedFrames(40);
        // This compares pointers, not text, which works because what is the very pointer stored in
        // the list. Only the last case touches a node outside the decoration: 40 frames at one
        // call in six give at least 6 changes.
        if (what == calls.back().first) {
            EXPECT_GE(changed, 6) << what;
        } else {
            EXPECT_EQ(changed, 0) << what;
        }
        // Without this the loop of one case would still run during the next and blur its count.
        decoration->stopAllActions();
    }
}

TEST_F(ScreenChanges, AScrollViewThatShowsMoreOrLessOfItsContentChangesTheScreen) {
    auto* view = ScrollView::create({400, 300});
    view->setContentSize({400, 1000});
    dot(view->getContainer())->setPosition(200, 900);
    scene->addChild(view);
    changedFrames(1);

    // The size is the one it already has, so the mark that the frame before left clear must stay
    // clear.
    view->setViewSize({400, 300});
    EXPECT_FALSE(Director::get().hasChanged());
    // The content stays where it was: only the window grows.
    view->setViewSize({400, 600});
    EXPECT_TRUE(Director::get().hasChanged());
}

}  // namespace
