// The kit's small helpers.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "core/Geometry.h"

class Node;

// The middle of `reference`, or of the window without one.
void vkr_ToNodeCenter(Node* node, const Node* reference = nullptr);
void vkr_ToNodeWidthCenter(Node* node, const Node* reference = nullptr);
void vkr_ToNodeHeightCenter(Node* node, const Node* reference = nullptr);
/// Stretches the node to the window's size.
void vkr_ToWinSize(Node* node);
bool isVisibleInScene(const Node* node);
/// The slope of the line through both points, from -90 to 90 degrees.
float vkr_GetPointAngle(Vec2 a, Vec2 b);

/// The pieces that end at a separator: what follows the last one is not a piece.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
/// The text without any `character`.
std::string vkr_RemoveChar(std::string text, char character);
std::string toStr(int number);

void vkr_SetFirstSearchPath(std::string_view folder);
std::tm vkr_GetTimeInfo();
/// Of the device, whatever the player has chosen.
bool isChinese();

struct PictureSaving {
    /// Empty names it after the date and time.
    std::string name;
    /// Inside the writable path, with its closing slash.
    std::string directory;
    bool toPhotos = false;
    /// Tells the player whether it reached the photos.
    bool showTip = false;
    Callback<> onSaved;
};

/// Saves what the node draws, at its content size, in place of the picture that was saved last.
bool vkr_SaveToFile(Node& node, const PictureSaving& how = {});
