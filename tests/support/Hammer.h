#pragma once

#include <string_view>

#include "Driver.h"
#include "scene/Node.h"

/// Taps where the node is now as fast as a button can answer, for `taps` taps, whatever becomes of the node.
inline void hammer(Driver& drive, std::string_view node, int taps = 40) {
    const Vec2 point = drive.expect(node)->getWorldBounds().center();
    for (int i = 0; i < taps; ++i) drive.tap(point);
}
