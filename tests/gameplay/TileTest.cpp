// A tile on its own: its pictures, its touch step and its particles.
#include "gameplay/BlockNode.h"
#include "gameplay/TileLook.h"
#include "gui/Effects.h"
#include "gui/Sprites.h"
#include "player/GameData.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "support/GameTest.h"

namespace {

// Each test gets a fresh fixture, so the end counter starts at zero. The block sizes and speed are
// set before any tile is made.
class Tile : public GameTest {
protected:
    Tile() {
        data.setBlockUnitWidth(180);
        data.setBlockUnitHeight(320);
        data.setBlockMoveSpeed(1150);
    }

    // The callback counts into the fixture's one counter, so a test that adds several tiles reads
    // a running total. It is set before the tile is shown and can be touched.
    BlockNode* add(float length, float multiple = 1) {
        auto* tile = make<BlockNode>(length, kSongTile);
        tile->setBlocksFromMultiple(multiple);
        tile->setTouchEndCallback([this] { ++ends; });
        return show(tile);
    }

    GameData& data = *GameData::getInstance();
    int ends = 0;
};

TEST_F(Tile, TakesItsScoreAndSegmentsFromItsLength) {
    // Tag 100 is the last piece of a tile of length 1 or less. Longer ones have pieces from 101
    // upwards, one for each segment beyond two but at least one: 11 segments end at 109, 5 at 103,
    // and both 2 and 3 at 101. A multiple of 0.5 turns the 11 segments of length 4 into 5 and
    // leaves the score at 5.
    constexpr struct {
        float length, multiple;
        int score, segments, lastTag;
    } kCases[] = {{0.5f, 1, 1, 0, 100}, {1, 1, 1, 0, 100},  {1.01f, 1, 3, 2, 101}, {1.2f, 1, 3, 3, 101},
                  {1.5f, 1, 3, 4, 102}, {4, 1, 5, 11, 109}, {4, 0.5f, 5, 5, 103}};
    for (const auto& [length, multiple, score, segments, lastTag] : kCases) {
        SCOPED_TRACE(length);
        const BlockNode* tile = add(length, multiple);
        EXPECT_EQ(tile->getScore(), score);
        EXPECT_EQ(tile->getNormalTileNum(), segments);
        EXPECT_EQ(tile->getInnerPicture()->getPicturePath() == "gameSc/cjb.png", length == 0.5f);
        EXPECT_FALSE(tile->getChildByTag(lastTag + 1));
        ASSERT_TRUE(tile->getChildByTag(lastTag));
        // Starts at 102 because 101 is the first body piece and is not compared. The boxes must
        // meet exactly; a gap or an overlap of any size fails.
        for (int tag = 102; tag <= lastTag; ++tag) {
            EXPECT_EQ(tile->getChildByTag(tag)->getBoundingBox().minY(),
                      tile->getChildByTag(tag - 1)->getBoundingBox().maxY());
        }
    }
}

TEST_F(Tile, EndsOnceAndLateOnlyWhenALongOneIsShot) {
    BlockNode* single = add(1);
    single->showTouchBegin(true);
    single->showTouchBegin(true);
    EXPECT_EQ(ends, 1);
    // A long tile that is not shot ends at once, like a single one.
    add(4)->showTouchBegin(false);
    EXPECT_EQ(ends, 2);

    // Nine segments at a tenth of a second each, and a tenth more.
    add(4)->showTouchBegin(true);
    // The end is due after 0.9 + 0.1 = 1 second. The checks at 0.95 and 1.05 enclose it without
    // depending on the exact frame.
    drive.wait(0.95);
    EXPECT_EQ(ends, 2);
    drive.wait(0.1);
    EXPECT_EQ(ends, 3);
}

TEST_F(Tile, ShowsTheRecordTipOnlyWhereTheBestIsPassed) {
    BlockNode* tile = add(2);
    // The same tile is updated throughout, so the last call also proves that a tip already visible
    // is hidden again.
    const auto shows = [&](int before, bool doubled) {
        tile->updateRecordTipLabel(before, doubled);
        return tile->getChildByName("RecordTip")->isVisible();
    };
    EXPECT_FALSE(shows(0, false));
    data.setPreAllBestScore(20);
    const int best = data.getPreAllBestScore();
    EXPECT_FALSE(shows(best - 3, false));
    // From three below the best, the plain tile gives no tip but the doubled one does. From one
    // above the best, the record was passed earlier and no tip is due.
    EXPECT_TRUE(shows(best - 3, true));
    EXPECT_TRUE(shows(best, false));
    EXPECT_FALSE(shows(best + 1, false));
}

TEST_F(Tile, KeepsItsHitBoxUnderALetter) {
    data.setCurSkin(25);
    for (const float length : {1.0f, 2.0f}) {
        BlockNode* tile = add(length);
        const Sprite* inner = tile->getInnerPicture();
        // A copy, taken before the letter is set; the same sprite is then measured again after the
        // change has had 0.4 seconds to finish.
        const Rect box = inner->getBoundingBox();
        tile->changeWord("Q");
        drive.wait(0.4);
        EXPECT_EQ(inner->getPicturePath(), "wordslevel/n/Q.png");
        EXPECT_EQ(inner->getBoundingBox(), box);
        EXPECT_EQ(inner->getOpacity(), 255);
        EXPECT_FALSE(inner->getChildByName("file"));
    }
}

TEST_F(Tile, HasTheSameHitBoxInEveryThemeAndSkin) {
    std::vector<TileLook> looks{{FieldTheme::Flower}, {FieldTheme::Christmas}, {FieldTheme::Beach}};
    // An entry for a skin leaves the theme at its default, so the skins are measured without a
    // special theme.
    for (const SkinModel* skin : SongManager::getInstance()->getSkinList())
        looks.push_back({.skin = skin->getSkinId()});
    const auto sizeOf = [](const std::string& picture) { return vkr_CreateSprite(picture)->getContentSize(); };
    // The look is copied because the inner loop writes its color.
    for (TileLook look : looks) {
        for (look.color = 1; look.color <= BlockNode::kColorCount; ++look.color) {
            const TileLook::Long pieces = look.longPieces();
            for (const std::string& picture : {look.whole(), look.half(), pieces.inner, pieces.head}) {
                EXPECT_EQ(sizeOf(picture), Size(160, 180)) << picture;
            }
            // Just the height of the body is fixed, since that is what stacks; its width may
            // differ between looks.
            EXPECT_EQ(sizeOf(pieces.body).height, 77) << pieces.body;
        }
    }
}

TEST_F(Tile, BurstsByThemeAndGun) {
    // An empty file name stands for no effect at all. Gun 4 has none in the default theme but gets
    // the theme's own in the Christmas one, while gun 27 keeps its own burst on the beach. There,
    // lengths 0.5 and 0.75 also burst differently.
    constexpr struct {
        FieldTheme theme;
        int gun;
        float length;
        const char* file;
    } kCases[] = {
        {FieldTheme::Default, 1, 1, "gameSc/tx/13_tx_bai.plist"},
        {FieldTheme::Default, 13, 2, "gameSc/tx/5_tx_bai_lianxu.plist"},
        {FieldTheme::Default, 4, 1, ""},
        {FieldTheme::Default, 24, 2, "level10/zx_3_tx_2.plist"},
        {FieldTheme::Christmas, 4, 1, "christmas/skin/dian_ji_zp.plist"},
        {FieldTheme::Beach, 27, 1, "level10/flower_3_2_2.plist"},
        {FieldTheme::Beach, 1, 0.5f, "sandbeach/shuiguo_lz_1.plist"},
        {FieldTheme::Beach, 1, 0.75f, "sandbeach/haixing_lz_1.plist"},
    };
    for (const auto& [theme, gun, length, file] : kCases) {
        const auto effects = hitEffects({theme}, length, gun, gunEffect(gun, length > 1));
        EXPECT_EQ(effects.empty() ? "" : effects.front().file, file);
    }
}

TEST_F(Tile, ShortBurstsAllEndAndNoneIsMissing) {
    Node* stage = show(Node::create());
    const auto burst = [&](FieldTheme theme, int gun, int color) {
        for (const float length : {0.5f, 1.0f, 2.0f}) {
            for (const HitEffect& effect : hitEffects({theme, 1, color}, length, gun, gunEffect(gun, length > 1))) {
                // Bursts of long tiles get no parent: they must load, but are not on the stage and
                // so are not part of the final child count.
                EXPECT_TRUE(addParticles(length > 1 ? nullptr : stage, effect.file, {})) << effect.file;
            }
        }
    };
    for (int gun = 1; gun <= 31; ++gun) burst(FieldTheme::Default, gun, 1);
    for (int color = 1; color <= BlockNode::kColorCount; ++color) burst(FieldTheme::Beach, 1, color);
    burst(FieldTheme::Christmas, 1, 1);
    // Short bursts have to remove themselves within this time. One that loops or stays behind
    // would leave a child on the stage.
    drive.wait(1.2);
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

}  // namespace
