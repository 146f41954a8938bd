/*
 * Lists the note names by position, with two entries that are not notes at the end, and spells a
 * length in units as letters.
 */
#include "songs/NoteNames.h"

// clang-format off
const std::array<std::string_view, 90> noteNames = {
    "A-2", "#A-2", "B-2",
    "C-1", "#C-1", "D-1", "#D-1", "E-1", "F-1", "#F-1", "G-1", "#G-1", "A-1", "#A-1", "B-1",
    "C-0", "#C-0", "D-0", "#D-0", "E-0", "F-0", "#F-0", "G-0", "#G-0", "A-0", "#A-0", "B-0",
    "c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b",
    "c1", "#c1", "d1", "#d1", "e1", "f1", "#f1", "g1", "#g1", "a1", "#a1", "b1",
    "c2", "#c2", "d2", "#d2", "e2", "f2", "#f2", "g2", "#g2", "a2", "#a2", "b2",
    "c3", "#c3", "d3", "#d3", "e3", "f3", "#f3", "g3", "#g3", "a3", "#a3", "b3",
    "c4", "#c4", "d4", "#d4", "e4", "f4", "#f4", "g4", "#g4", "a4", "#a4", "b4",
    "c5", "empty", "mute",
};
// clang-format on

std::string GetDurationStr(int units) {
    std::string letters;
    for (char letter = 'G'; letter <= 'O'; ++letter) {
        // Takes each letter as often as it fits before going on to the next, so twice the worth of
        // G gives GG. Units too few for the letters still to come are dropped, and each worth must
        // be above 0 for the loop to end.
        for (const int worth = unitsOfLetter(letter); units >= worth; units -= worth) letters += letter;
    }
    return letters;
}
