// Draws off screen with the real renderer: in the window's context when there is one, else in a hidden one, which
// needs no display. The image is empty, and the reason logged, when no context can be had.
#pragma once

#include <string>

#include "render/Image.h"

class Node;

namespace Snapshot {

/// The running scene over black, at the director's frame size.
Image ofScene();
/// Saves ofScene() as a PNG file.
bool save(const std::string& path);
/// What the node draws, placed as in a parent of that size, over nothing.
Image ofNode(Node& node, Size size);

}  // namespace Snapshot
