/*
 * Runs note texts and note names through tables of cases. The first test parses each text and
 * writes it out again, the second maps names to key numbers.
 */
#include <gtest/gtest.h>

#include "songs/SongManager.h"
#include "songs/SongNoteModel.h"

TEST(Note, ParsesAndWritesBack) {
    const struct {
        const char* text;
        float tones;
        // Bracket letters add up: "o[MLJG]" is 4 + 8 + 32 + 256 = 300, and is written back sorted
        // as "o[GJLM]".
        int units;
        bool isRest, isGlide;
        // A glide comes back as a chord, and a text with just a name or just a length comes back
        // empty.
        const char* written;
    } cases[] = {
        {"c1[L]", 1, 8, false, false, "c1[L]"},
        {"(c1&e1&g1)[K]", 3, 16, false, false, "(c1&e1&g1)[K]"},
        {"c1~e1[L]", 1, 8, false, true, "(c1&e1)[L]"},
        {"O[ON]", 1, 3, true, false, "mute[NO]"},
        {"empty[GG]", 1, 512, true, false, "empty[GG]"},
        {"o[MLJG]", 1, 300, false, false, "o[GJLM]"},
        {"x<y>c[Lz][L]", 1, 16, false, false, "c[K]"},
        {"[L]", 0, 8, false, false, ""},
        {"c1", 0, 0, false, false, ""},
        {"]][[)&", 2, 0, false, false, "(&)[]"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const SongNoteModel* note = SongNoteModel::create(expected.text);
        EXPECT_EQ(note->getLength(), expected.tones);
        EXPECT_EQ(note->getNoteBeats(), expected.units);
        EXPECT_EQ(note->getIsEmpty(), expected.isRest);
        EXPECT_EQ(note->getIsGliding(), expected.isGlide);
        EXPECT_EQ(note->toJson(), expected.written);
    }
    Ref::drainPool();
}

// An octave is 12 apart, so "c" is 27, "c1" 39 and "c5" 39 + 4 * 12 = 87. The unknown "h7" gives
// 0.
TEST(Note, NamesCountSemitonesFromTheLowestKey) {
    const std::pair<const char*, int> cases[] = {{"#A-2", 1}, {"C-0", 15},  {"c", 27}, {"c1", 39},
                                                 {"c5", 87},  {"mute", 89}, {"h7", 0}};
    for (const auto& [name, index] : cases) EXPECT_EQ(SongManager::getNoteIndex(name), index) << name;
}
