/*
 * Places tiles in a row and passes opacity, played state and touches on to them. A tile becomes a
 * child of the row and also takes the slot of its column index; the methods that walk the tiles
 * see the slots alone, and skip empty ones.
 */
#include "gameplay/BlockRow.h"

#include <algorithm>

#include "player/GameData.h"

void BlockRow::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (BlockNode* tile : mBlockTiles) {
        if (tile) tile->setOpacity(opacity);
    }
}

void BlockRow::addBlock(BlockNode* tile, int zOrder) {
    if (!tile) return;
    const Size cell(GameData::getInstance()->getBlockUnitWidth(), getHeight());
    tile->setPositionX(tile->getColFloat() * cell.width);
    tile->setAnchorPoint(anchor::kBottomLeft);
    tile->setContentSize(cell);
    tile->setRowIndex(mBlockRowIndex);
    addChild(tile, std::max(zOrder, 0));

    // A negative index turns into a huge one here and fails the check below. Such a tile stays on
    // the row as a child, but is neither slotted nor counted.
    const auto slot = static_cast<std::size_t>(tile->getColIndex());
    if (slot >= mBlockTiles.size()) return;
    mBlockTiles[slot] = tile;
    ++mBlocksCount;
}

bool BlockRow::getIsPlayed() const {
    return std::ranges::all_of(mBlockTiles, [](const BlockNode* tile) { return !tile || tile->getIsPlayed(); });
}

void BlockRow::setIsPlayed(bool played) {
    for (BlockNode* tile : mBlockTiles) {
        if (tile) tile->setIsPlayed(played);
    }
}

void BlockRow::showTouchBegin(BlockNode* tile, bool hit) {
    if (tile) tile->showTouchBegin(hit);
}

void BlockRow::consume() {
    BlockNode* tile = getTile();
    if (!tile) return;
    tile->setVisible(false);
    // Without a hit even a long tile fires its callback at once.
    if (!tile->getIsPlayed()) showTouchBegin(tile, false);
}
