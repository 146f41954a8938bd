/*
 * Plays a small two-part skeleton, written as JSON into a temporary folder, and judges it by what
 * the scene draws or still holds, not by its inner state. The fixture writes the file, spawn()
 * puts an armature into the scene, run() lets time pass, and drawnBounds() reads where the picture
 * ended up. Key tracks are also parsed on their own, and broken files must give null and leave a
 * report.
 */
#include "anim/Armature.h"

#include "AssetStage.h"
#include "anim/Keyframes.h"

namespace {

class Armatures : public AssetStage {
protected:
    // Only the hand has a picture, so what is drawn shows where the joint carries it. Swing gives
    // no duration; its last keys are at 0.5 s.
    Armatures() {
        write("arm.ExportJson", R"({
            "parts": [{"name": "joint"}, {"name": "hand", "parent": "joint", "picture": "dot.png", "x": 100}],
            "movements": {
                "swing": {"tracks": {"joint": {"rotation": "0:0 0.5:90", "alpha": "0:1 0.5:0.5"}}},
                "idle": {"duration": 1, "loop": true, "tracks": {"hand": {"y": "0:0 1:60"}}}}})");
    }

    Armature* spawn(std::string_view movement, Armature::Loop loop = Armature::Loop::AsInFile) {
        return Armature::spawn("arm.ExportJson", movement, scene, {300, 600}, 0, loop);
    }
};

TEST(Keyframes, HoldBeyondTheirEndsAndEaseTowardsEachKey) {
    const auto frames = Keyframes::parse("1:10 2:20 3:120:in 4:0:step");
    ASSERT_TRUE(frames);
    // A key's ease shapes the way to that key: at 2.5, halfway to 3:120:in, the value is 20 + 100
    // * 0.25 = 45, while the step key leaves 120 standing until 4.
    for (const auto& [time, value] : {std::pair{0.0f, 10}, {1.5f, 15}, {2.5f, 45}, {3.9f, 120}, {4, 0}, {9, 0}}) {
        EXPECT_FLOAT_EQ(frames->valueAt(time), value) << time;
    }
    for (const std::string ease : {"out", "inOut", "back", "bounce"}) {
        const auto eased = Keyframes::parse("0:0 1:1:" + ease);
        EXPECT_NEAR(eased->valueAt(0), 0, 0.01) << ease;
        EXPECT_NEAR(eased->valueAt(0.999f), 1, 0.01) << ease;
    }
}

TEST_F(Armatures, PartsFollowTheirParentAndHoldTheLastPose) {
    Armature* armature = spawn("swing");
    expectNear(drawnBounds(), Rect::around({400, 600}, {20, 10}));
    armature->setCompleteCallback([this](Armature*, const std::string& movement) { trace += movement; });
    armature->setOpacity(128);
    run(2);
    EXPECT_EQ(trace, "swing");
    // A quarter turn clockwise takes the hand from 100 right of the joint to 100 below it and lays
    // its picture on its side.
    expectNear(drawnBounds(), Rect::around({300, 500}, {10, 20}));
    // Opacity 128 times the joint's last alpha of 0.5.
    EXPECT_NEAR(drawn().at(0).color.a, 64, 1);

    EXPECT_TRUE(armature->play("idle"));
    run(2.5);
    // After 2.5 s the one-second loop is halfway, so y is 30. Idle has no track for the joint, and
    // the turn that swing left must be gone.
    expectNear(drawnBounds(), Rect::around({400, 630}, {20, 10}));
    // A looping movement goes round without completing.
    EXPECT_EQ(trace, "swing");
}

TEST_F(Armatures, CompletionMayRemoveItAndAMissingMovementAddsNothing) {
    EXPECT_EQ(spawn("dance"), nullptr);
    spawn("idle", Armature::Loop::Once)->setCompleteCallback([](Armature* self, const std::string&) {
        self->removeFromParent();
    });
    run(0.9);
    EXPECT_EQ(scene->getChildrenCount(), 1);
    run(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(Armatures, AMalformedFileGivesNullAndIsReported) {
    const auto moving = [](std::string movement) {
        return R"({"parts": [{"name": "a"}], "movements": {"m": )" + movement + "}}";
    };
    const std::string files[] = {
        "",
        "[]",
        R"({"parts": [7]})",
        R"({"parts": [{"name": "a", "parent": "a"}]})",
        R"({"parts": [{"picture": "none.png"}]})",
        R"({"parts": [{"x": "left"}]})",
        R"({"parts": [{"anchor": [1]}]})",
        moving(R"({"duration": -1})"),
        moving(R"({"tracks": {"b": {"x": "0:0"}}})"),
        moving(R"({"tracks": {"a": {"z": "0:0"}}})"),
        moving(R"({"tracks": {"a": {"x": "1:0 0:1"}}})"),
        moving(R"({"tracks": {"a": {"x": "0:0:wobble"}}})"),
        moving(R"({"tracks": {"a": {"x": ""}}})"),
    };
    for (int number = 0; const std::string& text : files) {
        SCOPED_TRACE(text);
        // A path of its own for each text ties the report to this case.
        const std::string path = fmt::format("bad{}.ExportJson", ++number);
        write(path, text);
        EXPECT_EQ(Armature::create(path), nullptr);
        expectReported(path);
    }
}

}  // namespace
