#pragma once

#include <string>

class Node;
class Sprite;

/// A light that sweeps across a node, within the shape of a stencil picture. Times are in seconds.
struct Slash {
    std::string stencilImage;
    std::string shineImage;
    float moveTime = 0.3f;
    float fadeTime = 0.01f;
    bool repeat = true;
    float endDelay = 0.5f;
    float startDelay = 0.5f;
    /// Scales the light to the node's height.
    bool fitHeight = true;
};

/// Adds the sweep as the child "SlashNode" and returns its light; null when the node or a picture is missing. The light
/// crosses the node in a few frames, so it is motion, drawn at every frame while it crosses, and not ambient
/// decoration (scene/Node.h); between two sweeps it changes nothing.
Sprite* createSlashOnNode(Node* node, const Slash& slash);
