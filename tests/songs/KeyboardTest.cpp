/*
 * Checks which column a key plays and how the guide shows the keys. SongKeyboardManager starts
 * with A, S, D and F, and a text stored in GameData can replace them; readKeys() parses such a
 * text, and getBlockColIndex() answers with a column from 0 to 3 or with -1. The guide is one node
 * with four pictures, and its test moves the clock to see them light up in turn.
 */
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "player/GameData.h"
#include "scene/Input.h"
#include "scene/Sprite.h"
#include "songs/SongKeyboardManager.h"
#include "support/GameTest.h"

namespace {

class Keyboard : public GameTest {
protected:
    static SongKeyboardManager& keyboard() { return *SongKeyboardManager::getInstance(); }
    static GameData& player() { return *GameData::getInstance(); }
    // Counts on from the code of A, so D is A plus 3. This relies on the letters of Key following
    // one another as in the alphabet.
    static int code(char letter) { return static_cast<int>(Key::A) + (letter - 'A'); }
};

TEST_F(Keyboard, ASDFPlayTheColumnsUnlessTheStoreSaysOtherwise) {
    EXPECT_FALSE(SongKeyboardManager::isKeyboardModeSupport());
    const std::pair<int, int> columns[] = {{code('A'), 0}, {code('S'), 1},  {code('D'), 2},
                                           {code('F'), 3}, {code('B'), -1}, {0, -1}};
    for (const auto& [key, column] : columns) EXPECT_EQ(keyboard().getBlockColIndex(key), column) << key;
}

TEST_F(Keyboard, TheStoredKeysAreReadLeniently) {
    // The stored keys replace the default ones completely: 66 is the second piece and plays column
    // 1, while the usual A plays nothing.
    player().setStringForKey("key_code", "65;66;67;68");
    EXPECT_EQ(keyboard().getBlockColIndex(66), 1);
    EXPECT_EQ(keyboard().getBlockColIndex(code('A')), -1);

    struct Case {
        std::string_view text;
        std::array<std::optional<int>, 4> keys;
    };
    const Case cases[] = {
        {"7;;8;9;10;11", {7, 8, 9, 10}},  // empty pieces are skipped, and a fifth key is ignored
        {"7;8", {7, 8, {}, {}}},          // the others have no key, which is not key 0
        {"", {}},
        {";;;;", {}},
        {" 12x;-3;99999999999;4", {12, -3, 2147483647, 4}},
    };
    for (const Case& each : cases) {
        // Each text replaces the keys of the one before, so nothing carries over between the
        // cases.
        keyboard().readKeys(each.text);
        for (int column = 0; column < 4; ++column) {
            if (const auto key = each.keys[column]) {
                EXPECT_EQ(keyboard().getBlockColIndex(*key), column) << each.text;
            }
        }
        // A column without a key must not answer to 0 or -1, values that could easily stand for
        // "no key" inside the manager.
        EXPECT_EQ(keyboard().getBlockColIndex(0), -1) << each.text;
        EXPECT_EQ(keyboard().getBlockColIndex(-1), -1) << each.text;
    }
}

TEST_F(Keyboard, TheGuideLightsTheKeysInTurn) {
    // The guide takes its size from the block: four columns of 180 make 720, and the height is
    // that of one block. Both are set before the guide is built.
    player().setBlockUnitWidth(180);
    player().setBlockUnitHeight(320);
    Node* guide = show(keyboard().getKeyboardGuideInfo());
    EXPECT_EQ(guide->getContentSize(), Size(720, 320));
    ASSERT_EQ(guide->getChildren().size(), 4u);

    const auto frameOf = [&](std::size_t column) {
        return static_cast<const Sprite*>(guide->getChildren()[column].get())->getSpriteFrame()->getName();
    };
    for (std::size_t column = 0; column < 4; ++column) {
        const Node& tip = *guide->getChildren()[column];
        // The pictures stand in the middle of their columns, so column 2 is at 90 + 360 = 450.
        EXPECT_FLOAT_EQ(tip.getPositionX(), 90 + 180 * static_cast<float>(column));
        EXPECT_EQ(tip.getOpacity(), 160);
        EXPECT_EQ(frameOf(column), fmt::format("key_tip_{}_down.png", column + 1));
    }
    // Each lights up for a tenth of a second, one a second; the cycle lasts 4.3 s.
    double elapsed = 0;
    for (const double at : {0.15, 1.15, 2.15, 3.15, 4.3 + 1.15}) {
        // The list holds times since the start, but wait() takes a span. exchange() stores the new
        // time and gives back the old one, so the second pass waits 1.15 - 0.15 = 1 second.
        drive.wait(at - std::exchange(elapsed, at));
        // The whole seconds within the cycle give the column. The last sample, at 5.45, wraps
        // round to 1.15 and so expects column 1 again, which proves that the guide repeats.
        const auto lit = static_cast<std::size_t>(std::fmod(at, 4.3));
        for (std::size_t column = 0; column < 4; ++column) {
            EXPECT_EQ(frameOf(column), fmt::format("key_tip_{}{}.png", column + 1, column == lit ? "" : "_down"))
                << "at " << at;
        }
    }
}

}  // namespace
