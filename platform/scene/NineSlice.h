// A picture that stretches to its content size while its corners keep theirs.
//  - The cap insets are the rectangle that stretches, in the picture's pixels from the top left. An empty one means the
//    middle third; one that leaves the picture is cut to it.
//  - In a panel too small for them the corners shrink.
#pragma once

#include "scene/Sprite.h"

class NineSlice : public Sprite {
public:
    /// Null, and reported, without the picture. An empty size means the picture's own.
    static NineSlice* create(std::string_view name, const Rect& capInsets = {}, Size size = {});
    static NineSlice* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {}, Size size = {});

    SHOWN_PROPERTY(Rect, CapInsets);
    /// Keeps the content size, once there is one.
    void setSpriteFrame(SpriteFrame* frame) override;

    void draw(DrawList& list, const Affine& world) override;
};
