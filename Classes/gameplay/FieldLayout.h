// What the pieces of the field's display have in common.
#pragma once

#include "gui/Lettering.h"
#include "gui/Motion.h"
#include "myad/FunctionLibrary.h"

inline constexpr int kDisplayZOrder = 30;
/// The hearts are tagged from here on.
inline constexpr int kFirstLifeTag = 300;
inline constexpr int kLifeIconCount = 5;

/// Keeps white text readable on the bright themes.
inline constexpr TextOutline kFieldTextOutline{{21, 14, 66}, 3};

/// How far the top of the display moves down under a notch.
inline float notchHeight() {
    return FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 70 : 0;
}

/// The entrance of every piece of the display.
inline void revealDisplay(Node* node) {
    reveal(node, 0.3f, 0.35f);
}
