/*
 * Plays the tutorial dialog and follows the tiles under its "bg1" node to check their sides, kinds
 * and repetition. A test picks the kind of tile before the dialog is shown, then waits for tiles
 * to appear and leave, which ties the checks to the animation and not to exact frames.
 */
#include "home/GuideDialog.h"

#include "app/StringTable.h"
#include "io/Audio.h"
#include "support/GameTest.h"

namespace {

constexpr double kBeat = 0.75;

class GuideDialogTest : public GameTest {
protected:
    GuideDialog* showGuideOf(int type) {
        runningScene()->removeAllChildren();
        GuideDialog* guide = GuideDialog::create();
        guide->setBlocksType(type);
        return show(guide);
    }

    // Tiles are told from the other children of bg1 by their picture's folder and ending. The list
    // is taken anew on each call, as tiles come and go.
    std::vector<Node*> tiles() const {
        std::vector<Node*> found;
        for (Node* child : drive.expect("bg1")->getChildren()) {
            const std::string_view picture = child->getPicturePath();
            if (picture.starts_with("gameSc/") && picture.ends_with(".png")) found.push_back(child);
        }
        return found;
    }

    static float worldX(const Node* node) { return node->getWorldBounds().center().x; }
};

TEST_F(GuideDialogTest, TheSightMeetsTilesThatFallRightAndLeftByTurns) {
    showGuideOf(GuideDialog::kLongTile);
    for (int beat = 0; beat < 4; ++beat) {
        SCOPED_TRACE(beat);
        ASSERT_TRUE(drive.waitUntil([&] { return !tiles().empty(); }));
        // The tile leaves its parent when the sight meets it. The reference keeps it alive until
        // then, and its place is read now, while it still hangs in the scene.
        const RefPtr<Node> tile = tiles().front();
        const float x = worldX(tile);
        // Even beats fall on the right half of the screen, odd ones on the left.
        EXPECT_EQ(x > winSize().width / 2, beat % 2 == 0);
        ASSERT_TRUE(drive.waitUntil([&] { return !tile->getParent(); }));
        EXPECT_NEAR(worldX(drive.expect("crosshair/11_1.png")), x, 1);
    }
    drive.waitUntil([&] { return !tiles().empty(); });
    EXPECT_EQ(tiles().size(), 6u) << "a long tile";
}

TEST_F(GuideDialogTest, EachKindTeachesItsOwnTile) {
    struct Kind {
        int type;
        const char* tipKey;
        const char* tile;
    };
    for (const Kind& kind : {Kind{1, "fast_guide", "bSpeed"}, Kind{2, "meteorite_guide", "yunshi"}}) {
        showGuideOf(kind.type);
        drive.expect(getLocalString(kind.tipKey));
        drive.wait(kBeat * 5);
        drive.until(kind.tile, 1);
        drive.untilGone(kind.tile, 2);
    }

    // Type 7 has no tile of its own, so the general tip appears and no tile falls, even after 5.3
    // beats, about four seconds.
    showGuideOf(7);
    drive.expect(getLocalString("newcomer_Guide"));
    drive.wait(kBeat * 5.3);
    EXPECT_TRUE(tiles().empty());
}

TEST_F(GuideDialogTest, TheFixedPassageRepeatsUntilTheButtonEndsIt) {
    showGuideOf(GuideDialog::kLongTile)->showGuide(0);
    EXPECT_EQ(Audio::getMusicPath(), "cv/2019.mp3");
    const auto hasLastTile = [&] { return drive.expect("bg1")->getChildByName("block21") != nullptr; };
    // The last tile has to vanish and then return within a second; its mere presence would not
    // show that the passage started over.
    EXPECT_TRUE(drive.waitUntil([&] { return !hasLastTile(); }, 13));
    EXPECT_TRUE(drive.waitUntil(hasLastTile, 1));

    drive.tap(getLocalString("go_Button"));
    drive.expectNot("bg2");
    EXPECT_EQ(Audio::getMusicPath(), "");
}

}  // namespace
