/*
 * Stacks two sprites and shows the one that matches the state. The create functions differ only in
 * how they make the sprites; initWithNode() then wires the taps. A tap goes through flip() to
 * setChecked() and on to the end callback.
 */
#include "gui/vkrUICheckBox.h"

#include "gui/Sprites.h"

namespace {

vkrUICheckBox* boxOf(vkrUISpriteEx* unchecked, vkrUISpriteEx* checked) {
    auto* box = make<vkrUICheckBox>();
    box->initWithNode(unchecked, checked);
    return box;
}

}  // namespace

vkrUICheckBox* vkrUICheckBox::create() {
    return boxOf(vkrUISpriteEx::create(), vkrUISpriteEx::create());
}

vkrUICheckBox* vkrUICheckBox::create(const std::string& unchecked, const std::string& checked) {
    return boxOf(vkrUISpriteEx::create(unchecked), vkrUISpriteEx::create(checked));
}

vkrUICheckBox* vkrUICheckBox::createWithString(std::string_view unchecked, std::string_view checked) {
    return boxOf(vkrUISpriteEx::createWithString(unchecked), vkrUISpriteEx::createWithString(checked));
}

vkrUICheckBox* vkrUICheckBox::createWithNode(Node* unchecked, Node* checked) {
    return boxOf(vkrUISpriteEx::createWitNode(unchecked), vkrUISpriteEx::createWitNode(checked));
}

void vkrUICheckBox::initWithNode(vkrUISpriteEx* unchecked, vkrUISpriteEx* checked) {
    // The sprites are taken both or not at all, so the other methods need to test only the
    // unchecked one.
    if (!unchecked || !checked) return;
    mUncheckedSprite = unchecked;
    mCheckedSprite = checked;
    addChild(unchecked);
    addChild(checked);
    // Each sprite asks for a fixed state instead of reversing the current one, so a repeated call
    // from the same sprite cannot switch back.
    unchecked->setEndTouchCallback([this] { flip(true); });
    checked->setEndTouchCallback([this] { flip(false); });
    setAnchorPoint(anchor::kCenter);
    // Needs both sprites stored, since it measures one and positions the two.
    fitToUnchecked();
    setChecked(false);
}

void vkrUICheckBox::flip(bool checked) {
    // The state changes first, so the callback already reads the new value from isChecked().
    setChecked(checked);
    mEndTouchCallback(this);
}

void vkrUICheckBox::setChecked(bool checked) {
    // Kept even in a box without sprites.
    mChecked = checked;
    if (!mUncheckedSprite) return;
    mCheckedSprite->setVisible(checked);
    mUncheckedSprite->setVisible(!checked);
}

void vkrUICheckBox::updateImage(const std::string& unchecked, const std::string& checked) {
    if (!mUncheckedSprite) return;
    mUncheckedSprite->setNormalSpriteFrame(unchecked);
    mCheckedSprite->setNormalSpriteFrame(checked);
    // The new pictures may differ in size, so the box is measured again.
    fitToUnchecked();
}

void vkrUICheckBox::fitToUnchecked() {
    setContentSize(mUncheckedSprite->getContentSize());
    mUncheckedSprite->setPosition(center());
    // Uses the unchecked size too: with 40 by 40 unchecked, both sprites stand at (20, 20),
    // however large the checked one is.
    mCheckedSprite->setPosition(center());
}

void vkrUICheckBox::setTouchApped(const Rect& extension) {
    if (mUncheckedSprite) mUncheckedSprite->setTouchExtension(extension);
}

void vkrUICheckBox::setFlippedX(bool flipped) {
    if (!mUncheckedSprite) return;
    mUncheckedSprite->setFlippedX(flipped);
    mCheckedSprite->setFlippedX(flipped);
}
