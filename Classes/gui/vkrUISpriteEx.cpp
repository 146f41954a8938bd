/*
 * Makes touchable sprites from a picture, a text or another node, and connects them to touch
 * input. create() with one picture, createWithString() and createWitNode() turn on growing under a
 * press; the other creators leave it off. The listener follows the scene: onEnter() adds it and
 * onExit() drops it. regTouchEvent() is where it is made, from the touch mode and swallow setting
 * of that moment.
 */
#include "gui/vkrUISpriteEx.h"

#include "gui/Sprites.h"
#include "gui/vkrUiGlobalData.h"
#include "gui/vkrUtils.h"
#include "scene/BitmapLabel.h"
#include "scene/Label.h"

std::string vkrUISpriteEx::m_touchMusic;

namespace {

// The label can be of either type, and each is reached through its own setString(); another kind
// of node is left as it is.
void setLabelText(Node& label, std::string_view text) {
    if (auto* systemFont = dynamic_cast<Label*>(&label)) systemFont->setString(text);
    if (auto* pictureFont = dynamic_cast<BitmapLabel*>(&label)) pictureFont->setString(text);
}

}  // namespace

vkrUISpriteEx* vkrUISpriteEx::create(const std::string& name) {
    // The explicit std::string selects the overload that takes a down picture, not the one that
    // takes a node.
    vkrUISpriteEx* sprite = create(name, std::string());
    sprite->mIsGrowOnPress = true;
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::create(const std::string& name, Node* content) {
    vkrUISpriteEx* sprite = create(name);
    if (content) {
        vkr_ToNodeCenter(content, sprite);
        sprite->addChild(content);
    }
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::create(const std::string& name, const std::string& down) {
    vkrUISpriteEx* sprite = create();
    sprite->setNormalSpriteFrame(name);
    sprite->mDownFrameName = down;
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::find(name);
    if (!frame) return nullptr;
    vkrUISpriteEx* sprite = createWithSpriteFrame(frame);
    // Recorded so that initWithString() sees a picture and keeps the sprite's size.
    sprite->mNormalFrameName = name;
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    vkrUISpriteEx* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::createWithString(std::string_view text) {
    vkrUISpriteEx* sprite = create();
    sprite->mIsGrowOnPress = true;
    sprite->initWithString(text);
    return sprite;
}

vkrUISpriteEx* vkrUISpriteEx::createWitNode(Node* content) {
    vkrUISpriteEx* sprite = create();
    sprite->mIsGrowOnPress = true;
    if (content) {
        // The size comes first, because the content is then centred on this sprite.
        sprite->setContentSize(content->getContentSize());
        vkr_ToNodeCenter(content, sprite);
        sprite->addChild(content);
    }
    return sprite;
}

void vkrUISpriteEx::initWithString(std::string_view text) {
    if (mTextLabel) {
        setLabelText(*mTextLabel, text);
    } else {
        mTextLabel = vkr_CreateLabel(text);
        addChild(mTextLabel);
    }
    if (!mTextLabel) return;
    if (mNormalFrameName.empty()) setContentSize(mTextLabel->getContentSize());
    vkr_ToNodeCenter(mTextLabel, this);
}

// Swaps the text only: it makes no label, and the sprite's size and the label's position are not
// worked out again as in initWithString().
void vkrUISpriteEx::setString(std::string_view text) {
    if (mTextLabel) setLabelText(*mTextLabel, text);
}

void vkrUISpriteEx::setNormalSpriteFrame(const std::string& name) {
    mNormalFrameName = name;
    setSpriteFrame(vkr_GetSpriteFrame(name));
}

// A press must not grow the sprite through here: 1 plus a grow amount of 0.2 would make 1.2 the
// new resting scale.
void vkrUISpriteEx::setScale(float scale) {
    Sprite::setScale(scale);
    mBaseScale = scale;
}

void vkrUISpriteEx::setEnableGray(bool enable, bool type) {
    mIsGray = enable;
    mGreyType = type;
    if (enable) setGrey(true);
}

void vkrUISpriteEx::onEnter() {
    Sprite::onEnter();
    regTouchEvent();
}

void vkrUISpriteEx::onExit() {
    removeAllListeners();
    // The listener is already removed; dropping the pointer keeps regTouchEvent() from removing it
    // again at the next entry.
    mListener = nullptr;
    Sprite::onExit();
}

void vkrUISpriteEx::setTouchEnable(bool enable) {
    if (enable == mIsListening) return;
    if (mListener) mListener->remove();
    mListener = nullptr;
    mIsListening = enable;
    if (enable) regTouchEvent();
}

void vkrUISpriteEx::regTouchEvent() {
    // One listener at a time: a second would click twice.
    if (mListener) mListener->remove();
    mListener = nullptr;

    // A press that the device takes away is no click, and the sprite must not stay pressed.
    const auto abandon = [this](const Touch& touch) {
        // Set before TouchEnded(), so that the press ends as one that cannot click.
        mMoved = true;
        TouchEnded(touch);
    };
    if (mTouchMode == eTouchMode::OneByOne) {
        // The swallow setting is copied into the listener, so a change waits for the next
        // regTouchEvent().
        mListener = addTouchListener({
            .swallow = mIsSwallowTouches,
            .began = [this](const Touch& touch) { return TouchBegin(touch); },
            .moved = [this](const Touch& touch) { TouchMoved(touch); },
            .ended = [this](const Touch& touch) { TouchEnded(touch); },
            .cancelled = abandon,
        });
    } else if (mTouchMode == eTouchMode::AllAtOnce) {
        // Hears every touch and keeps none from the others.
        mListener = addTouchListener({
            .began =
                [this](const Touch& touch) {
                    // The handler takes a list, and touches arrive here one by one, so each is
                    // passed as a list of one.
                    TouchesBegan({touch});
                    return true;
                },
            .moved = [this](const Touch& touch) { TouchesMoved({touch}); },
            .ended = [this](const Touch& touch) { TouchesEnded({touch}); },
            .cancelled = abandon,
        });
    }
}
