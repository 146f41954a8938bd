#pragma once

#include "core/Geometry.h"

class Node;

enum class DriftAxes { Both, Vertical };

/// Lets the node wander, a random step a second and within 20 of `home`, until its actions are stopped: ambient
/// decoration (scene/Node.h).
void drift(Node* node, Vec2 home, DriftAxes axes = DriftAxes::Both);
