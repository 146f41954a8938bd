// Two extended sprites in one place, of which a tap shows the other. The box has the unchecked one's size and is
// anchored at its centre.
//  - A tap flips the state and then calls the end callback with the box; setChecked() calls nothing.
#pragma once

#include "gui/vkrUISpriteEx.h"

class vkrUICheckBox : public Node {
public:
    /// Two empty sprites.
    static vkrUICheckBox* create();
    static vkrUICheckBox* create(const std::string& unchecked, const std::string& checked);
    static vkrUICheckBox* createWithString(std::string_view unchecked, std::string_view checked);
    static vkrUICheckBox* createWithNode(Node* unchecked, Node* checked);

    void initWithNode(vkrUISpriteEx* unchecked, vkrUISpriteEx* checked);

    PROPERTY(ClickCallback, EndTouchCallback);
    bool isChecked() const { return mChecked; }
    void setChecked(bool checked);
    void updateImage(const std::string& unchecked, const std::string& checked);
    /// Widens the unchecked sprite's touch area (see vkrUISpriteEx::setTouchExtension).
    void setTouchApped(const Rect& extension);
    void setFlippedX(bool flipped);

    vkrUISpriteEx* getUncheckedSprite() const { return mUncheckedSprite; }
    vkrUISpriteEx* getCheckedSprite() const { return mCheckedSprite; }

private:
    void flip(bool checked);
    void fitToUnchecked();

    bool mChecked = false;
    RefPtr<vkrUISpriteEx> mUncheckedSprite;
    RefPtr<vkrUISpriteEx> mCheckedSprite;
};
