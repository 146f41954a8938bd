// The backdrop of many full-screen pages: the current sky, and a strip of scenery along its bottom edge.
#pragma once

#include <string_view>

class Node;
class Sprite;

inline constexpr char kSceneryName[] = "cjShan";

/// A little larger than the window, at z -3.
Sprite* addSky(Node* parent, std::string_view name = {});
/// One of the sky's four strips, at random, at z -1.
Sprite* addScenery(Node* parent);
