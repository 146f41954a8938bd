#pragma once

class Node;

/// Puts a dark backdrop behind the children of `parent`, a full-screen layer, and returns it. It takes no touches.
/// Never null: without its picture it is a blank node.
Node* create_9scale_mask(Node* parent, int opacity = 160);
