/*
 * Shows a picture or a coloured box through one child node, the look. makeLook() replaces that
 * node when the picture, slice, blend or colour attribute changes, arrange() sizes it, and visit()
 * tints it just before drawing.
 */
#include "ui/Image.h"

#include "anim/Values.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"

namespace ui {

bool Image::setPicture(std::string_view path) {
    mPicture = path.empty() ? nullptr : SpriteFrame::load(path);
    makeLook();
    // The picture's size is the natural size, so a new picture can change the layout.
    layOut();
    return mPicture || path.empty();
}

void Image::setFill(float share) {
    mFill = share;
    arrange();
}

bool Image::setAttribute(std::string_view name, std::string_view value) {
    if (name == "picture") return setPicture(value);
    if (name == "color") mColored = true;
    const bool understood = name == "slice"   ? Values::store(mSlice, Values::number(value))
                            : name == "blend" ? Values::store(mBlend, Values::blend(value))
                                              : Object::setAttribute(name, value);
    if (name == "slice" || name == "blend" || name == "color") makeLook();
    return understood;
}

void Image::visit(DrawList& list, const Affine& parentWorld) {
    // Done at each drawing because alpha and greying also come from ancestors, which do not report
    // their changes here.
    if (isVisible()) paint(mLook);
    Object::visit(list, parentWorld);
}

Size Image::getNaturalSize() const {
    return mPicture ? mPicture->getSize() : Size();
}

void Image::makeLook() {
    removeChild(mLook);
    if (mPicture) {
        const Size size = mPicture->getSize();
        // The stretchable middle is at least 1 wide and high: a width of 30 with a slice of 10
        // leaves 10, and with a slice of 20 leaves 1 rather than -10.
        const Rect middle = Rect::around(
            size.center(), {std::max(size.width - 2 * mSlice, 1.0f), std::max(size.height - 2 * mSlice, 1.0f)});
        Sprite* sprite =
            mSlice > 0 ? NineSlice::createWithSpriteFrame(mPicture, middle) : Sprite::createWithSpriteFrame(mPicture);
        sprite->setBlend(mBlend);
        sprite->setAnchorPoint(anchor::kBottomLeft);
        mLook = sprite;
    } else {
        mLook = mColored ? ColorLayer::create(Color::White) : nullptr;
    }
    addChild(mLook, -1);
    arrange();
}

void Image::arrange() {
    // Anchored bottom left, the look shrinks towards the left edge: width 200 with a fill of 0.25
    // gives 50.
    if (mLook) mLook->setContentSize({getWidth() * mFill, getHeight()});
}

}  // namespace ui
