#pragma once

class Driver;

/// Sends `count` seeded random inputs: mostly taps on what is shown, also drags, the back key, trips to the background
/// and changes of the date. Stops early when the game quits.
void runMonkey(Driver& driver, int count);
