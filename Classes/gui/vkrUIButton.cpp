/*
 * Every way of creating a button ends in init() with two look nodes, which hands them to a
 * ControlButton and makes that the button's child. Titles are attached to the looks beforehand, so
 * they are shown and hidden with them. A release travels from the control to eventCallback(),
 * which plays the sound and then calls the end callback.
 */
#include "gui/vkrUIButton.h"

#include "gui/ControlButton.h"
#include "gui/Sprites.h"
#include "gui/vkrSound.h"
#include "gui/vkrUiGlobalData.h"
#include "gui/vkrUtils.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"

std::string vkrUIButton::m_touchMusic;

namespace {

/// Centred on `look`; null is skipped.
Node* addTitle(Node* look, Node* title) {
    if (!title) return nullptr;
    // The title is centred once, here; a later change of its size or of the look's does not move
    // it.
    vkr_ToNodeCenter(title, look);
    look->addChild(title);
    return title;
}

Node* addTitleLabel(Node* look, std::string_view title) {
    Node* label = vkr_CreateLabel(title);
    if (label) label->setColor(vkrUiGlobalData::getInstance()->fontColor);
    return addTitle(look, label);
}

}  // namespace

vkrUIButton* vkrUIButton::create(const std::string& normal, const std::string& pressed, const std::string& normalTitle,
                                 const std::string& pressedTitle) {
    auto* button = make<vkrUIButton>();
    return button->init(normal, pressed.empty() ? normal : pressed, normalTitle, pressedTitle) ? button : nullptr;
}

vkrUIButton* vkrUIButton::create(Node* normal, Node* pressed, Node* unused) {
    auto* button = make<vkrUIButton>();
    return button->init(normal, pressed, unused) ? button : nullptr;
}

vkrUIButton* vkrUIButton::create(Node* normal, Node* pressed, std::string_view title) {
    // Tested before the titles are made, because they are added straight to the looks.
    if (!normal || !pressed) return nullptr;
    auto* button = make<vkrUIButton>();
    button->mNormalTitle = addTitleLabel(normal, title);
    button->mPressedTitle = addTitleLabel(pressed, title);
    // The wrappers give both looks the normal one's size.
    const auto wrap = [size = normal->getContentSize()](Node* look) {
        // With a normal look of 100 by 40 and a pressed one of 80 by 30, both wrappers are 100 by
        // 40 and the smaller look sits in the middle.
        Node* wrapper = Node::create();
        wrapper->setContentSize(size);
        vkr_ToNodeCenter(look, wrapper);
        wrapper->addChild(look);
        return wrapper;
    };
    // The control gets the wrappers, but the titles remain children of the inner looks, so title
    // positions still count in the look's own space.
    return button->init(wrap(normal), wrap(pressed)) ? button : nullptr;
}

vkrUIButton* vkrUIButton::create(Color normal, Color pressed, Size size, std::string_view title) {
    const auto layer = [size](Color color) {
        ColorLayer* look = ColorLayer::create(color, size);
        // Placed by its centre, as the other looks are.
        look->setPlacedByCorner(false);
        return look;
    };
    return create(layer(normal), layer(pressed), title);
}

vkrUIButton* vkrUIButton::createWithFntTitle(const std::string& normal, const std::string& pressed,
                                             std::string_view title, const std::string& font) {
    std::string& defaultFont = vkrUiGlobalData::getInstance()->fontName;
    // Labels take their font from the shared default, so it is swapped while the two titles are
    // made and put back before the return. `defaultFont` is a reference: writing to it changes the
    // setting for the whole kit.
    const std::string kept = std::exchange(defaultFont, font);
    auto* button = make<vkrUIButton>();
    Sprite* normalLook = vkr_CreateSprite(normal);
    Sprite* pressedLook = vkr_CreateSprite(pressed.empty() ? normal : pressed);
    button->mNormalTitle = addTitleLabel(normalLook, title);
    button->mPressedTitle = addTitleLabel(pressedLook, title);
    defaultFont = kept;
    // vkr_CreateSprite() never gives null, so init() could not notice an empty name; it is tested
    // here instead.
    return !normal.empty() && button->init(normalLook, pressedLook) ? button : nullptr;
}

bool vkrUIButton::init(const std::string& normal, const std::string& pressed, const std::string& normalTitle,
                       const std::string& pressedTitle) {
    if (normal.empty() || pressed.empty()) return false;
    Sprite* normalLook = vkr_CreateSprite(normal);
    Sprite* pressedLook = vkr_CreateSprite(pressed);
    // An empty title is skipped rather than turned into an empty sprite, so that getNormalTitle()
    // gives null for it.
    if (!normalTitle.empty()) mNormalTitle = addTitle(normalLook, vkr_CreateSprite(normalTitle));
    if (!pressedTitle.empty()) mPressedTitle = addTitle(pressedLook, vkr_CreateSprite(pressedTitle));
    return init(normalLook, pressedLook);
}

bool vkrUIButton::init(Node* normal, Node* pressed, Node*) {
    if (!normal || !pressed) return false;
    // The titles are not touched here, which lets the callers set them before this runs.
    mNormalLook = normal;
    mPressedLook = pressed;
    mControl = ControlButton::create(normal, pressed);
    mControl->setTouchUpInside([this](Node* sender) { eventCallback(sender); });
    setAnchorPoint(anchor::kCenter);
    // The size must be set before center() is used for the control.
    setContentSize(normal->getContentSize());
    mControl->setPosition(center());
    addChild(mControl);
    return true;
}

void vkrUIButton::onExit() {
    Node::onExit();
    if (!mControl) return;
    // A button can leave the stage in the middle of a press. Putting it back at rest keeps it from
    // returning highlighted or zoomed. The actions stop before the scale is reset, or a running
    // zoom could change it again.
    mControl->setHighlighted(false);
    mControl->stopAllActions();
    mControl->setScale(1);
}

void vkrUIButton::eventCallback(Node*) {
    // Checked at the release, since the button may have been hidden after the touch began.
    if (!isShown()) return;
    if (mIsSoundEnabled && !m_touchMusic.empty()) vkr_PlayEffect(m_touchMusic);
    // Runs last, so no member is read after the callback returns.
    mEndTouchCallback(this);
}

void vkrUIButton::setEnable(bool enable) {
    if (mControl) mControl->setEnabled(enable);
}

void vkrUIButton::setZoomOnTouchDown(bool zoom) {
    if (mControl) mControl->setZoomOnTouchDown(zoom);
}

Sprite* vkrUIButton::getNormalTitle() const {
    // One field holds either kind of title, and the cast tells them apart. A title that was never
    // set gives null as well.
    return dynamic_cast<Sprite*>(mNormalTitle.get());
}

Sprite* vkrUIButton::getDownTitle() const {
    return dynamic_cast<Sprite*>(mPressedTitle.get());
}

Label* vkrUIButton::getNormalTitleLabel() const {
    return dynamic_cast<Label*>(mNormalTitle.get());
}

Label* vkrUIButton::getDownTitleLabel() const {
    return dynamic_cast<Label*>(mPressedTitle.get());
}

void vkrUIButton::setNormalTitlePosition(Vec2 position) {
    if (mNormalTitle) mNormalTitle->setPosition(position);
}

void vkrUIButton::setDownTitlePosition(Vec2 position) {
    if (mPressedTitle) mPressedTitle->setPosition(position);
}
