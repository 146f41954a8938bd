// Sights, scenery and the gold rain, on a running field.
#include "FieldTest.h"
#include "gameplay/SightLook.h"
#include "gui/Scenery.h"
#include "io/Audio.h"

namespace {

class FieldLooks : public FieldTest {
protected:
    void useTheme(int theme) {
        data.setThemeUnlock(theme, true);
        data.setCurTheme(theme);
    }

    static std::string_view pictureOf(const BareField& field, std::string_view name) {
        const Node* node = field->getChildByName(name);
        // A missing child gives an empty path, so the comparison in the test fails instead of a
        // null pointer being followed.
        return node ? node->getPicturePath() : "";
    }
};

TEST_F(FieldLooks, EverySightComesToRestAfterOverlappingShots) {
    struct Pose {
        int gun;
        const Node* node;
        Vec2 position;
        float scale;
    };
    std::vector<std::pair<int, Node*>> looks;
    std::vector<Pose> poses;
    for (int gun = 1; gun <= 30; ++gun) {
        if (gun == kFlowerGun) continue;
        Node* look = looks.emplace_back(gun, show(SightLook::ofGun(gun))).second;
        poses.push_back({gun, look, look->getPosition(), look->getScale()});
        for (const Node* part : look->getChildren()) {
            // A part that is already moving has no pose to return to, so only parts at rest are
            // compared later.
            const bool pulsesForEver = part->getNumberOfRunningActions() > 0;
            if (!pulsesForEver) poses.push_back({gun, part, part->getPosition(), part->getScale()});
        }
    }
    for (int shot = 0; shot < 3; ++shot) {
        for (const auto& [gun, look] : looks) SightLook::fireGun(*look, gun);
        // The next shot comes a quarter of a second later, before the last one's motion has ended.
        // An action that took the displaced pose as its goal would show here as drift.
        drive.wait(0.25);
    }
    // With the quarter second after the third shot this leaves 0.85 seconds to settle.
    drive.wait(0.6);
    for (const auto& [gun, node, position, scale] : poses) {
        SCOPED_TRACE(fmt::format("gun {}, {}", gun, node->getName()));
        EXPECT_NEAR(node->getPositionX(), position.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), position.y, 0.01);
        EXPECT_NEAR(node->getScale(), scale, 0.001);
    }
}

TEST_F(FieldLooks, TheThemeHidesTheGunsLookExceptTheFlowerGuns) {
    compose("f[LM]", kEasy);
    const BareField field;
    constexpr struct {
        int theme, gun;
        bool ownLook;
        const char* picture;
        float height;
    } kCases[] = {{0, 6, false, "crosshair/zx_6.png", 330},
                  {2, 5, false, "christmas/skin/xmas_zx_0.png", 100},
                  {2, 5, true, "crosshairnew/nzuxin_7_0.png", 100},
                  {3, 6, false, "sandbeach/zhunxin_1.png", 100},
                  {3, 27, false, "level4/gunflower_zx_pic_1.png", 100}};
    for (const auto& [theme, gun, ownLook, picture, height] : kCases) {
        useTheme(theme);
        field->addCrosshairNode(nullptr, gun, ownLook);
        // The field is kept for all cases, so a look that was added beside the last one instead of
        // replacing it would make two children.
        EXPECT_EQ(field->getSight()->getChildrenCount(), 1);
        EXPECT_EQ(field->getSightLook()->getPicturePath(), picture);
        EXPECT_EQ(field->getSightLook()->getPosition(), field->getSight()->center() + Vec2(0, height));
    }
    field->changeSkinNode();
    EXPECT_EQ(field->getSightLook()->getPicturePath(), "skin/skin_1_1.png");
    // No look exists for number 31, and getSightLook() then gives null.
    field->addCrosshairNode(nullptr, 31, true);
    EXPECT_FALSE(field->getSightLook());
}

TEST_F(FieldLooks, APreviewSwapsTheSceneryAndLeavesNothingBehind) {
    compose("f[LM]", kEasy);
    data.setRandomCjNum(3);
    const BareField field;
    EXPECT_EQ(pictureOf(field, "cjShan"), sceneryPicture(3, data.getNewBg()));
    // The field takes the chosen scenery once while it is built and resets the number to -1.
    EXPECT_EQ(data.getRandomCjNum(), -1);
    // Counted before the preview, to show that the return to theme 0 removes what theme 2 added.
    const int children = field->getChildrenCount();

    data.setLookTheme(2);
    EXPECT_EQ(pictureOf(field, "bg1"), "christmas/skin/christmas_bg.png");
    EXPECT_EQ(field->getSightLook()->getPicturePath(), "christmas/skin/xmas_zx_0.png");
    EXPECT_TRUE(field->getChildByName("bg5") && !field->getChildByName("cjShan"));

    data.setLookTheme(0);
    EXPECT_EQ(pictureOf(field, "bg1"), skyPicture(data.getNewBg()));
    EXPECT_EQ(field->getChildrenCount(), children);
}

TEST_F(FieldLooks, ShotsShakeTheSceneryWithoutLiftingItOffTheBottomEdge) {
    compose(times(4, "f[LM]"), kEasy);
    const BareField field;
    // The reference keeps the strip alive if the field replaces it. Otherwise a new node could get
    // the same address and the loop's comparison would take it for the old one.
    const RefPtr<Node> strip = field->getChildByName(kSceneryName);
    ASSERT_TRUE(strip);
    const float rest = strip->getWorldBounds().minY();
    float lowest = rest, highest = rest;
    touch();
    // While the four rows pass the line, and as long as the strip stays.
    for (int frame = 0; frame < 200 && field->getChildByName(kSceneryName) == strip; ++frame) {
        drive.wait(1.0 / 60);
        lowest = std::min(lowest, strip->getWorldBounds().minY());
        highest = std::max(highest, strip->getWorldBounds().minY());
    }
    EXPECT_LT(lowest, rest - 3);
    // Height 0 is the bottom of the screen: a strip lifted above it would show a gap underneath.
    EXPECT_LE(highest, 0);
}

TEST_F(FieldLooks, StarsAdvanceTheSkyAndTurnTheBeachsDay) {
    const auto awaitStar = [&](const BareField& field, int star) {
        waitFor([&] { return field->getStarCount() == star; });
        // Gives the change of sky time to finish, after which no "bg0" may be left.
        drive.wait(1.1);
        EXPECT_FALSE(field->getChildByName("bg0"));
    };
    compose(times(24, "f[LM]"), kNormal);
    data.setNewBg(4);
    {
        // The inner block destroys this field before the beach one is built, so searches by name
        // meet one field at a time.
        const BareField field;
        touch();
        awaitStar(field, 1);
        EXPECT_EQ(pictureOf(field, "bg1"), "NewUi/bj1.png");
        EXPECT_EQ(Finder::findAll("cjShan").size(), 1u);
    }
    useTheme(3);
    const BareField field;
    touch();
    awaitStar(field, 1);
    EXPECT_EQ(pictureOf(field, "bg1"), "sandbeach/shatan1_bg.png");
    drive.expect("sunset");
    awaitStar(field, 2);
    EXPECT_EQ(pictureOf(field, "bg1"), "sandbeach/shatan_bg.png");
    drive.expectNot("sunset");
}

TEST_F(FieldLooks, TheRainOutlastsAMomentWithoutCoins) {
    compose(times(6, "f[LM]"), kEasy);
    const BareField field;
    touch();
    waitFor([&] { return !field->getRewardCoins().empty(); });
    // With the sight's reach over the whole field, no coin stays in the air.
    field->getSight()->setContentSize({4000, 4000});
    // For 240 steps every coin is pulled to the line and caught at once, so the list of coins can
    // run empty between two drops. The stage must not take that for the end of the rain.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        for (Node* coin : field->getRewardCoins()) coin->setPositionY(field->getLineHeight());
        drive.step();
    }
    EXPECT_EQ(field.finishes, 0);

    drive.until("animation/perfect.ExportJson");
    EXPECT_EQ(Audio::getMusicVolume(), 0);
    waitFor([&] { return field.finishes == 1 && field.coins == 45; }, 3);
}

}  // namespace
