// The driver's human hand: each of its limits alone loses a run that a quick, sure hand clears.
#include "FieldTest.h"

namespace {

class HumanHand : public FieldTest {
protected:
    /// Tiles a quarter of a second apart that jump across three columns, 540 pixels, every time.
    bool clearsZigzag(Hand hand) {
        compose(times(12, "b[LM],c[LM]"), kNormal);
        const BareField field;
        Autoplayer player(hand);
        EXPECT_TRUE(drive.waitUntil([&] { return player.act(), player.isOver() || field->getIsInRewardStage(); }, 30));
        return !field->getIsGameOver();
    }
};

TEST_F(HumanHand, ClearsOnlyWithinItsReactionSpeedAndAim) {
    const Hand quick{.reaction = 0.15, .speed = 4000, .aimError = 10};
    EXPECT_TRUE(clearsZigzag(quick));
    const struct {
        const char* what;
        Hand hand;
    } limits[] = {
        // Too slow for 540 pixels in a quarter of a second, less the reach of the sight.
        {"speed", {.reaction = 0.15, .speed = 800, .aimError = 10}},
        // A tile shows for less than a second before it reaches the line.
        {"reaction", {.reaction = 1.2, .speed = 4000, .aimError = 10}},
        {"aim", {.reaction = 0.15, .speed = 4000, .aimError = 200}},
    };
    for (const auto& [what, hand] : limits) EXPECT_FALSE(clearsZigzag(hand)) << what;
}

TEST_F(HumanHand, TheSameSeedAimsTheSameWay) {
    const auto scoreAndLivesAfter = [&](std::uint32_t seed) {
        compose(times(12, "f[LM]"), kEasy);
        const BareField field;
        Autoplayer player({.aimError = 90, .seed = seed});
        drive.waitUntil([&] { return player.act(), player.isOver() || field->getIsInRewardStage(); }, 30);
        return std::pair(field->getCurScore(), field->getLifeVal());
    };
    EXPECT_EQ(scoreAndLivesAfter(7), scoreAndLivesAfter(7));
}

}  // namespace
