// The hourly refill of free-coin videos, which the coin bar and the shop both drive from their clocks.
#pragma once

#include <string>

/// The time until the next video comes back, as H:MM:SS.
std::string goldAdCountdown();

/// Credits every video that has fallen due, and then posts "setSongUnlock".
void refillGoldAds();
