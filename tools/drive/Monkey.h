#pragma once

#include <optional>

class Driver;

/// Sends `count` seeded random inputs: mostly taps on what is shown, also drags, the back key, the wheel, trips to
/// the background and changes of the date. After every input the coins must lie within the bounds of the save, and
/// after the last one the home scene must be reached again by taps and the back key. When the game quits on the way,
/// gives the number of inputs left, and the caller launches it again, as a player would, to send them.
std::optional<int> runMonkey(Driver& driver, int count);
