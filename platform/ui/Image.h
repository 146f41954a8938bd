#pragma once

#include "render/Blend.h"
#include "ui/Object.h"

class SpriteFrame;

namespace ui {

/// A picture stretched or nine-sliced to the object's size, or a plain box. setColor tints it.
class Image : public Object {
public:
    /// False, and nothing shown, when the picture is missing.
    bool setPicture(std::string_view path);
    /// How much of its width, from the left, the picture is drawn in.
    void setFill(float share);

    bool setAttribute(std::string_view name, std::string_view value) override;
    void visit(DrawList& list, const Affine& parentWorld) override;

private:
    Size getNaturalSize() const override;
    void arrange() override;
    void makeLook();

    RefPtr<SpriteFrame> mPicture;
    RefPtr<Node> mLook;
    float mSlice = 0;
    float mFill = 1;
    Blend mBlend = Blend::Normal;
    bool mColored = false;
};

}  // namespace ui
