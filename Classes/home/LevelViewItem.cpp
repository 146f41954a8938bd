/*
 * Turns an item's index into checkpoint numbers and compares them with the player's current one to
 * choose the look of the points, the road pieces and the marker. setData fixes type and index
 * once; refresh derives the rest from them and can be repeated whenever the checkpoint changes.
 */
#include "home/LevelViewItem.h"

#include <fmt/format.h>

#include "home/LevelView.h"
#include "player/GameData.h"
#include "ui/Loader.h"

namespace {

constexpr int kCheckpointsPerGift = 5;
constexpr int kLandmarkCount = 10;

}  // namespace

void LevelPoint::setData(int checkpoint) {
    setChildText("textLevel", std::to_string(checkpoint));
    if (auto* gift = getChild("imgGift")) gift->setVisible(checkpoint % kCheckpointsPerGift == 0);
}

void LevelViewItem::setData(int type, int index) {
    mType = type;
    mIndex = index;
    setPage("c1", type);
    setPicture("loadLandmark", fmt::format("path/landmark_{}.png", index % kLandmarkCount));
    refresh();
}

void LevelViewItem::refresh() {
    const int current = GameData::getInstance()->getCurCheckpoint();
    // Two neighbouring items share one group of three checkpoints. Indexes 4 and 5 both give 4 / 2
    // * 3 + 1 = 7: the first shows 7 and 8, the second 7 + 2 = 9.
    const int rowStart = mIndex / 2 * 3 + 1;

    // Cleared on every refresh, because the methods below set a marker only when the current
    // checkpoint is in this item; the old one would otherwise remain.
    setPage("c2", kNoMarker);
    if (mType == kTwoPoints) {
        showTwoPoints(rowStart, current);
    } else {
        showOnePoint(rowStart + 2, current);
    }
    if (mIndex == 0) hideLine("comL2");
}

void LevelViewItem::showTwoPoints(int first, int current) {
    const int second = first + 1;
    setPoint("loadP1", first, current);
    setPoint("loadP2", second, current);
    setPicture("loadP3", "");

    // A piece leading to a point counts as reached once the player stands on it, the piece beyond
    // only once the point is passed. With first 4 and current 5, comL2, comL3 and comL4 are
    // reached and comL1 is not.
    setReached("comL2", first <= current);
    setReached("comL3", second <= current);
    setReached("comL4", second <= current);
    setReached("comL1", second < current);

    if (current == first) setPage("c2", kOnFirst);
    if (current == second) setPage("c2", kOnSecond);
}

void LevelViewItem::showOnePoint(int checkpoint, int current) {
    setPicture("loadP1", "");
    setPicture("loadP2", "");
    setPoint("loadP3", checkpoint, current);

    setReached("comL2", checkpoint <= current);
    setReached("comL4", checkpoint <= current);
    setReached("comL3", checkpoint < current);
    setReached("comL1", checkpoint < current);

    // No road leads on from the last checkpoint, so the pieces beyond it are hidden. This branch
    // comes first, so that checkpoint gets no marker.
    if (checkpoint >= LevelView::kLastCheckpoint) {
        hideLine("comL1");
        hideLine("comL3");
    } else if (current == checkpoint) {
        setPage("c2", kOnSingle);
    }
}

void LevelViewItem::setPoint(std::string_view slot, int checkpoint, int current) {
    auto* loader = getChild<ui::Loader>(slot);
    if (!loader) return;
    if (checkpoint == current) {
        loader->setUrl(LevelPoint::kCurrent);
    } else {
        loader->setUrl(checkpoint < current ? LevelPoint::kPassed : LevelPoint::kAhead);
    }
    // The number is set after the URL, since the URL decides which component the loader holds.
    if (auto* point = loader->getComponent<LevelPoint>()) point->setData(checkpoint);
}

void LevelViewItem::setPicture(std::string_view slot, std::string_view url) {
    if (auto* loader = getChild<ui::Loader>(slot)) loader->setUrl(url);
}

void LevelViewItem::setReached(std::string_view line, bool reached) {
    if (auto* piece = getChild<LevelLine>(line)) piece->setData(reached);
}

void LevelViewItem::hideLine(std::string_view line) {
    if (auto* piece = getChild(line)) piece->setVisible(false);
}
