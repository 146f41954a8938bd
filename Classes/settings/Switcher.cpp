/*
 * Draws the picture that mStatus calls for, and on a tap flips the status, redraws and only then
 * runs the callback, which therefore finds the new state in place.
 */
#include "settings/Switcher.h"

#include "settings/TapListener.h"

bool Switcher::init() {
    if (!showStatus()) return false;
    addTapListener(this, {.swallow = true}, [this] { startSwitch(); });
    return true;
}

bool Switcher::showStatus() {
    return setPicture(isOn() ? "level12/sz_bt_1_1.png" : "level12/sz_bt_1_2.png");
}

void Switcher::startSwitch() {
    mStatus = isOn() ? SWITCHER_STATUS::Off : SWITCHER_STATUS::On;
    showStatus();
    mChangedCallback(isOn());
}
