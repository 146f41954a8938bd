/*
 * Gathers helpers for placing nodes, cutting text, reading the device's time and language, and
 * saving a node as a picture. Most are independent of each other; the saving one keeps the path of
 * its last picture in the store, so that the next save can replace it.
 */
#include "gui/vkrUtils.h"

#include <cmath>

#include "app/Language.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "gui/Place.h"
#include "io/Files.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"
#include "render/Snapshot.h"
#include "scene/Director.h"

namespace {

constexpr char kLastPictureKey[] = "preSaveImageFile";

Vec2 centerOf(const Node* reference) {
    return reference ? reference->center() : winSize().center();
}

// The fields are not padded with zeros, so the names do not sort by time. Two calls within one
// second give the same name.
std::string nameAfterNow() {
    const std::tm now = Clock::localNow();
    return fmt::format("{}_{}_{}_{}_{}_{}.png", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                       now.tm_min, now.tm_sec);
}

}  // namespace

void vkr_ToNodeCenter(Node* node, const Node* reference) {
    if (node) node->setPosition(centerOf(reference));
}

void vkr_ToNodeWidthCenter(Node* node, const Node* reference) {
    if (node) node->setPositionX(centerOf(reference).x);
}

void vkr_ToNodeHeightCenter(Node* node, const Node* reference) {
    if (node) node->setPositionY(centerOf(reference).y);
}

void vkr_ToWinSize(Node* node) {
    stretchTo(node, winSize());
}

bool isVisibleInScene(const Node* node) {
    return node && node->isShown();
}

float vkr_GetPointAngle(Vec2 a, Vec2 b) {
    // Points from left to right whichever point comes first, so (0,0) with (1,1) gives 45 both
    // ways round. On a vertical line the order still counts: 90 upwards, -90 downwards.
    const Vec2 line = b.x < a.x ? a - b : b - a;
    return std::atan2(line.y, line.x) / toRadians(1);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at once and removes nothing, so the loop would never end.
    if (separator.empty()) return pieces;
    // "a,b,c" cut at "," gives "a" and "b".
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

std::string vkr_RemoveChar(std::string text, char character) {
    std::erase(text, character);
    return text;
}

std::string toStr(int number) {
    return std::to_string(number);
}

void vkr_SetFirstSearchPath(std::string_view folder) {
    Files::setFirstSearchPath(folder);
}

std::tm vkr_GetTimeInfo() {
    return Clock::localNow();
}

bool isChinese() {
    const language::Code code = language::ofDevice();
    return code == language::kChinese || code == language::kChineseTraditional;
}

bool vkr_SaveToFile(Node& node, const PictureSaving& how) {
    const std::string name = how.name.empty() ? nameAfterNow() : how.name;
    const std::string folder = Files::getWritablePath() + how.directory;
    const std::string path = folder + name;
    Files::createDirectories(folder);
    // A failed save returns before the last picture or its stored path is touched.
    if (!Snapshot::ofNode(node, node.getContentSize()).savePng(path)) return false;

    // With the same path the new picture has just overwritten the old one, and removing it would
    // delete the result.
    if (const std::string last = Store::getString(kLastPictureKey); last != path) Files::remove(last);
    Store::setString(kLastPictureKey, path);
    how.onSaved();
    if (how.toPhotos) {
        FunctionLibrary& device = *FunctionLibrary::getInstance();
        // The result tells about the file in the writable path, so a failed copy to the photos
        // still ends in true.
        const bool copied = device.copyToPhoto(path, name);
        if (how.showTip) device.doAlert(getLocalString(copied ? "saveTip" : "saveFaild"));
    }
    return true;
}
