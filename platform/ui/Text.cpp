/*
 * Shows a text through a child label that holds the string and the font size. Alignment and
 * wrapping are stored here and reach the label in arrange(), which also gives it the size limits.
 * The label's content size in turn serves as the object's natural size.
 */
#include "ui/Text.h"

#include "anim/Values.h"
#include "core/Translation.h"
#include "scene/Label.h"

namespace ui {

Text::Text() : mLabel(Label::create("", 30)) {
    addChild(mLabel, -1);
}

const std::string& Text::getText() const {
    return mLabel->getString();
}

void Text::setText(std::string_view text) {
    // An unchanged text skips the layout.
    if (text == getText()) return;
    mLabel->setString(text);
    layOut();
}

bool Text::setAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        setText(Translation::resolve(value));
        return true;
    }
    if (name == "fontSize") {
        // Text that is not a number counts as 0, so it is refused like 0 and negative sizes, and
        // the label keeps its size.
        const float size = Values::number(value).value_or(0);
        if (size > 0) mLabel->setFontSize(size);
        return size > 0;
    }
    if (name == "align") {
        return Values::store(mAlignment.x, Values::choice<float>(value, {{"left", 0}, {"center", 0.5f}, {"right", 1}}));
    }
    if (name == "valign") return Values::store(mAlignment.y, Values::verticalAlignment(value));
    if (name == "wrap") return Values::store(mWraps, Values::flag(value));
    return Object::setAttribute(name, value);
}

void Text::visit(DrawList& list, const Affine& parentWorld) {
    if (isVisible()) paint(mLabel);
    Object::visit(list, parentWorld);
}

Size Text::getNaturalSize() const {
    return mLabel->getContentSize();
}

void Text::arrange() {
    // Comparing floats exactly works because "align" stores just 0, 0.5 or 1.
    mLabel->setHorizontalAlignment(mAlignment.x == 0   ? HAlign::Left
                                   : mAlignment.x == 1 ? HAlign::Right
                                                       : HAlign::Center);
    // Without a given size the label sets the natural size, so it must not be limited by it.
    if (hasGivenSize()) {
        mLabel->setDimensions({mWraps ? getWidth() : 0, 0});
        mLabel->setMaxSize(getContentSize());
    }
    // Anchor and position use the same fractions: with x = 1 the label's right edge meets the
    // object's right edge, however narrow the text is.
    mLabel->setAnchorPoint(mAlignment);
    mLabel->setPosition(at(mAlignment.x, mAlignment.y));
}

}  // namespace ui
