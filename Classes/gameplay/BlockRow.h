// One row of the field: the node that moves down the screen with a note's tile in it.
#pragma once

#include <array>

#include "gameplay/BlockNode.h"

class BlockRow : public Node {
public:
    using Slots = std::array<RefPtr<BlockNode>, 4>;

    static BlockRow* create(BLOCK_TYPE type) { return make<BlockRow>(type); }
    explicit BlockRow(BLOCK_TYPE type) : mBlockType(type) {}

    void setOpacity(int opacity) override;

    /// The gun has fired for this row.
    PROPERTY(bool, IsAnimation, false);
    READONLY(int, BlocksCount, 0);
    /// The row moves this many times as fast as the song's tempo.
    PROPERTY(float, BlocksFromMultiple, 1);
    READONLY(BLOCK_TYPE, BlockType);
    PROPERTY(int, BlockRowIndex, 0);
    READONLY(Slots, BlockTiles);
    /// The tile in the first slot, where the field puts it; it may be null.
    BlockNode* getTile() const { return mBlockTiles[0]; }

    /// Fits the tile into its column; the row must have its size.
    void addBlock(BlockNode* tile, int zOrder = 0);

    /// Also true without tiles.
    bool getIsPlayed() const;
    void setIsPlayed(bool played);

    void showTouchBegin(BlockNode* tile, bool hit);
    /// Hides the tile and, unless it is played, counts it as passed.
    void consume();
};
