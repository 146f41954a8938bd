// The like button and the search box, which no screen makes yet.
#include "gui/Place.h"
#include "scene/TextField.h"
#include "songlist/LevelLayer.h"
#include "songlist/LikeButton.h"
#include "songlist/SearchSongNode.h"
#include "songlist/SongDialogTest.h"
#include "support/GameTest.h"

namespace {

// The tests drive real touches through the fixture's drive object and then read the widgets' own
// state, so each widget has to be shown in the running scene before it is tapped.
class SongWidgetsTest : public GameTest {};

TEST_F(SongWidgetsTest, TheHeartTogglesOnlyForATap) {
    struct Gesture {
        const char* what;
        Vec2 from;
        Vec2 to;
        // A slide of 6 up or down spoils the tap while one of 20 sideways does not, so the
        // direction decides here and not the distance alone.
        bool toggles;
    };
    // The gestures start from the point where the heart stands. Half of the doubled width is 72,
    // so an offset of 68 still hits and one of 76 misses.
    const Vec2 middle(360, 640);
    // The picture is 72 wide; a touch scale of 2 reaches 36 beyond each side.
    const Gesture gestures[] = {
        {"a tap", middle, middle, true},
        {"a slide of 6 up", middle, middle + Vec2(0, 6), false},
        {"a slide of 6 down", middle, middle - Vec2(0, 6), false},
        {"a slide across", middle, middle + Vec2(20, 0), true},
        {"a tap just inside the reach", middle + Vec2(68, 0), middle + Vec2(68, 0), true},
        {"a tap beyond it", middle + Vec2(76, 0), middle + Vec2(76, 0), false},
    };
    for (const Gesture& gesture : gestures) {
        // Each gesture gets a fresh heart that starts as not liked, because a heart toggled by an
        // earlier row would turn the expected answers round. The first picture is shown while
        // liked, the second while not.
        LikeButton* heart = show(LikeButton::create(false, "level14/ax2.png", "level14/ax1.png"));
        heart->setPosition(middle);
        std::vector<bool> told;
        heart->setIsLikeUpdateCallback([&](LikeButton*, bool liked) { told.push_back(liked); });
        drive.drag(gesture.from, gesture.to, 0.1);
        drive.wait(0.3);
        EXPECT_EQ(heart->getIsLike(), gesture.toggles) << gesture.what;
        // The whole vector is compared, so a callback that came twice for one tap would fail as
        // well as one that did not come.
        EXPECT_EQ(told, gesture.toggles ? std::vector{true} : std::vector<bool>()) << gesture.what;
        EXPECT_EQ(heart->getPicturePath(), gesture.toggles ? "level14/ax2.png" : "level14/ax1.png") << gesture.what;
        if (gesture.toggles) keepShot(drive, "song-like");
        // The callback refers to the local vector, which ends with this pass. Removing the heart
        // also keeps it from taking the touches meant for the next one.
        heart->removeFromParent();
    }
}

TEST_F(SongWidgetsTest, TheSearchBoxTakesWordsWhereTheyAreTapped) {
    auto* box = show(SearchSongNode::create());
    box->setPosition(winSize().center());
    int searched = 0;
    box->setFinishCallback([&] { ++searched; });
    EXPECT_EQ(box->getSongString(), "");
    drive.expect("Title or author");

    // Tapping the label gives the box the keyboard and hides the hint. Typing comes after it,
    // since the letters go to the field that is attached.
    drive.tap("mLabelDi");
    EXPECT_TRUE(box->isAttachedWithIME());
    drive.expectNot("Title or author");
    drive.type("abcdefghij");
    EXPECT_EQ(box->getSongString(), "abcdefghij");
    keepShot(drive, "song-search");

    Node* text = drive.expect("abcdefghij");
    drive.tap(text);
    // The word has ten letters and is tapped through its own node, so the cursor lands in the
    // middle, after the fifth. The text node is a child of the field, hence the step up to the
    // parent.
    EXPECT_EQ(dynamic_cast<TextField*>(text->getParent())->getCursorPosition(), 5);

    drive.tap("mSearchBtn");
    EXPECT_EQ(searched, 1);
    // A tap far below the box, which stands in the middle of the screen, takes the keyboard away
    // again.
    drive.tap(Vec2(360, 100));
    EXPECT_FALSE(box->isAttachedWithIME());
}

TEST_F(SongWidgetsTest, TheSongListSearchesForTheWordsInItsBox) {
    LevelLayer* list = show(LevelLayer::create());
    put(list, SearchSongNode::create(), {360, 1060}, {.name = "mSearchSongNode", .z = 10});
    drive.wait(0.4);
    drive.tap("mLabelDi");
    drive.type("Elise");
    // The search is started by calling the list directly, not through the button. "Elise" is just
    // a part of the title, so a partial match has to be enough.
    list->onSearchSong();
    drive.wait(0.4);
    drive.expect("content > Für Elise");
    drive.expectNot("content > Ode to Joy");
}

}  // namespace
