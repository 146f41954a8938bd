#pragma once

#include <string_view>

class Node;

/// Adds a light that runs anticlockwise along the node's edges for ever, `speed` units a second, within the shape of
/// `stencilImage`. `firstEdge` (0 to 3) shifts which edge is lit first. Gives the child that holds it.
Node* createRotating(Node* node, std::string_view stencilImage, std::string_view lightImage, float startDelay,
                     float speed, std::string_view clipperName, int firstEdge);
