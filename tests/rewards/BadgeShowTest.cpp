/*
 * Plays the badge's flight for several difficulty codes and checks, inside the finish callback,
 * that its last child has reached the point set for that code, and that one redraw notice went
 * out.
 */
#include "rewards/BadgeShow.h"

#include "app/Names.h"
#include "player/GameData.h"
#include "support/GameTest.h"

using BadgeShowTest = GameTest;

TEST_F(BadgeShowTest, FliesToThePlaceOfItsDifficultyAndThenTellsTheRows) {
    GameData* player = GameData::getInstance();
    player->badgePoints = {{{100, 900}, {200, 900}, {300, 900}, {400, 900}}};
    int redraws = 0;
    runningScene()->observe(notice::kNotifySonglist, [&] { ++redraws; });

    // Code 9 matches none of the four points, so its flight ends at the origin.
    for (const auto& [code, target] :
         {std::pair<int, Vec2>{0, {100, 900}}, {1, {200, 900}}, {3, {300, 900}}, {4, {400, 900}}, {9, {0, 0}}}) {
        player->setLevelRankType(code);
        redraws = 0;
        // No target lies at (-1, -1), so a callback that never runs fails the distance check.
        Vec2 arrival(-1, -1);
        RefPtr<BadgeShow> badge = BadgeShow::create();
        badge->setFinishCallback([&] { arrival = badge->getChildren().back()->getPosition(); });
        show(badge.get());

        EXPECT_TRUE(drive.waitUntil([&] { return !badge->isOnStage(); }, 2));
        EXPECT_LT(arrival.distance(target), 0.01) << code;
        EXPECT_EQ(redraws, 1);
    }
}
