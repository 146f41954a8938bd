#pragma once

#include <string>

#include "ui/Object.h"

namespace ui {

/// A picture stretched or nine-sliced to the object's size, or a plain box. setColor tints it.
class Image : public Object {
public:
    /// False, and nothing shown, when the picture is missing.
    bool setPicture(std::string_view path);
    /// How much of its width, from the left, the picture is drawn in.
    void setFill(float share);

    bool setAttribute(std::string_view name, std::string_view value) override;
    void draw(DrawList& list, const Affine& world) override;

private:
    Size getNaturalSize() const override { return mPictureSize; }
    void arrange() override;

    std::string mPicture;
    Size mPictureSize;
    RefPtr<Node> mLook;
    float mSlice = 0;
    float mFill = 1;
    bool mAdditive = false;
};

}  // namespace ui
