#pragma once

#include <limits>

#include "core/Callback.h"

class Node;

struct TapRules {
    /// How far the finger may stray up or down.
    float slack = std::numeric_limits<float>::infinity();
    bool swallow = false;
};

/// Calls `onTap` after a touch that began on the node, where the player can see it, and never left it.
void addTapListener(Node* node, TapRules rules, Callback<> onTap);
