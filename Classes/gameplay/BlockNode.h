// One tile of the field: one note of the chart. It draws nothing itself; its pictures are children, built from the
// theme, the skin and the note's length when it first enters the stage.
//  - The inner picture is the hit box. A long tile's further segments carry the tags after kInnerPictureTag.
//  - Only the first touch step counts, so the touch-end callback fires at most once.
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/FieldTypes.h"
#include "scene/Sprite.h"

class SongNoteModel;

class BlockNode : public Sprite {
public:
    static constexpr int kColorCount = 3;
    /// The scale of all its pictures.
    static constexpr float kBaseScale = 1.5f;
    /// The name of a short tile's inner picture.
    static constexpr char kPlainName[] = "pt";

    static BlockNode* create(const SongNoteModel& note, BLOCK_TYPE type = kSongTile);
    BlockNode(float tilesCount, BLOCK_TYPE type);

    void onEnter() override;

    PROPERTY(BLOCK_TYPE, BlockType, kSongTile);
    /// The note's length in rows; above 1 the tile is a long one.
    PROPERTY(float, TilesCount, 0);
    PROPERTY(int, RowIndex, 0);
    PROPERTY(int, ColIndex, 0);
    /// The place of its left edge, in unit widths.
    PROPERTY(float, ColFloat, 1);
    PROPERTY(bool, IsPlayed, false);
    PROPERTY(bool, IsLastBlock, false);
    PROPERTY(bool, IsHalfBlock, false);
    /// The speed multiple of its row. Set it before the tile enters the stage.
    PROPERTY(float, BlocksFromMultiple, 1);
    PROPERTY(Callback<void(BlockNode*)>, TouchEndCallback);

    // Known once it is on stage.
    /// The segments of a long tile, at least 2; 0 for a short one.
    READONLY(int, NormalTileNum, 0);
    READONLY(int, Score, 0);
    /// From 1 to kColorCount.
    READONLY(int, BlockColor, 1);
    Sprite* getInnerPicture() const { return getChildByTag<Sprite>(kInnerPictureTag); }

    /// The touch step. The callback fires at once, or for a long tile that was `hit` when its segments have passed.
    void showTouchBegin(bool hit);
    /// Milliseconds since local midnight at the touch step.
    READONLY(std::int64_t, TouchStartTime, 0);

    // The hit particles that the touch step chose (some guns have none), their place in world space and their scale.
    READONLY(std::string, ParticleStr);
    READONLY(Vec2, Pos);
    READONLY(float, Sc, 1);

    /// Shows a letter of the daily word in place of the tile's own picture.
    void changeWord(const std::string& letter);
    READONLY(std::string, Letter);

    /// Shows the tip when this tile's points carry a run of `scoreBefore` past the previous best.
    void updateRecordTipLabel(int scoreBefore, bool doubled);

private:
    void initView();
    void buildShortLook();
    void buildLongLook();
    void chooseHitEffect(bool longForm);
    void playLongTile();
    void fireTouchEnd();

    bool mTouched = false;
};
