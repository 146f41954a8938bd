// Scripts and tests call a node by its name, its picture's path or its label's text.
//  - Only what the player can see is found: visible, and not wholly outside the window.
//  - "a > b" is a b anywhere below an a. "b#2" is the second b in reading order, from the top left.
//  - Of several matches, find() gives the one drawn last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;

namespace Finder {

/// In draw order.
std::vector<Node*> findAll(std::string_view query);
Node* find(std::string_view query);

/// One line for each visible node that can be called by something, with its bounds.
std::string describeTree();

}  // namespace Finder
