// The backdrop of many full-screen pages: the current sky, and a strip of scenery along its bottom edge.
#pragma once

#include <string>
#include <string_view>

class Node;
class Sprite;

inline constexpr char kSceneryName[] = "cjShan";
inline constexpr int kSkyCount = 4, kSceneryCount = 4;

// Both count from 1.
std::string skyPicture(int sky);
std::string sceneryPicture(int strip, int sky);

/// A little larger than the window, at z -3.
Sprite* addSky(Node* parent, std::string_view name = {});
Sprite* addSky(Node* parent, std::string_view name, int sky);
/// One of the sky's four strips, at random, standing on the window's bottom edge at z -1.
Sprite* addScenery(Node* parent);
Sprite* addScenery(Node* parent, int strip, int sky);

/// The quiet picture that goes with the current sky, behind pages of rows, at z -1.
Sprite* addPageBackdrop(Node* parent);
