// The visible sight: a picture, often a hidden one that only serves as a frame, with parts named "crosshair0" to
// "crosshair8". It takes no part in the hit test of tiles.
#pragma once

#include "gameplay/FieldTheme.h"

class Node;

namespace SightLook {

/// Both are placed nowhere yet. Null for a gun without a look, and for the default theme, which shows the gun's.
Node* ofGun(int gun);
Node* ofTheme(FieldTheme theme);

/// How much higher than the others the gun's look hangs.
float lift(int gun);

/// Null when the look has no such part.
Node* part(const Node& look, int number);
/// Plays the armature that the part carries, if any.
void startCrosshairArmature(const Node* part);

// A shot.
/// Moves the parts as the gun does, and kicks the look.
void fireGun(Node& look, int gun);
void fireTheme(Node& look, FieldTheme theme);

}  // namespace SightLook
