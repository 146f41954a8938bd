/*
 * Covers the window with a tinted layer that holds one panel, and runs the panel's way in and out.
 * show() and hide() share the hiding flag and the panel's actions: with a panel, hide() queues the
 * removal as an action on it, and show() clears those actions, so the last call wins. Touch
 * handling follows the scene: it starts when the dialog enters and stops when it exits.
 */
#include "gui/vkrUIDialog.h"

#include "gui/Sprites.h"
#include "gui/vkrUtils.h"
#include "scene/Actions.h"
#include "scene/Director.h"

bool vkrUIDialog::initWithBackground(const std::string& image, Color colour) {
    setColor(colour);
    setOpacity(colour.a);
    setContentSize(winSize());
    mDimColor = colour;
    if (mBackground) mBackground->removeFromParent();
    mBackground = vkr_CreateScale9Sprite(image);
    vkr_ToNodeCenter(mBackground);
    addChild(mBackground);
    return true;
}

void vkrUIDialog::setBackgroundSize(float width, float height) {
    if (mBackground) mBackground->setContentSize({width, height});
}

void vkrUIDialog::setPosition(Vec2 position) {
    if (mBackground) {
        mBackground->setPosition(position);
    } else {
        ColorLayer::setPosition(position);
    }
}

Vec2 vkrUIDialog::getPosition() const {
    return mBackground ? mBackground->getPosition() : ColorLayer::getPosition();
}

void vkrUIDialog::show(Node* parent) {
    // Leaving the old parent may drop the last reference to the dialog; this one holds it until
    // the new parent does.
    const RefPtr<vkrUIDialog> keep(this);
    setColor(mDimColor);
    setOpacity(mDimColor.a);
    removeFromParent(false);
    // Shown again, the dialog must be able to leave again, and a leave that was under way is called off.
    mHiding = false;
    if (mBackground) mBackground->stopAllActions();

    const ActionPtr animation = mUsesDefaultAnimation && !mShowAct ? popIn() : mShowAct;
    if (animation && mBackground) {
        // With the defaults the panel starts at 0.95, grows to 1.05 in 0.15 s and settles at 1 in
        // another 0.1 s. A custom show action starts from 0.95 too.
        mBackground->setScale(mBaseScale - 0.05f);
        mBackground->runAction(animation);
    }
    if (Node* stage = parent ? parent : runningScene()) stage->addChild(this, kZOrder);
}

ActionPtr vkrUIDialog::popIn() const {
    return mBackground ? sequence(scaleTo(0.15f, mBaseScale + mPopScale), scaleTo(0.1f, mBaseScale)) : nullptr;
}

void vkrUIDialog::hide() {
    if (mHiding) return;
    mHiding = true;
    if (!mBackground) return removeFromParent(mRemovesWithCleanup);

    // Run as an action, the removal waits, so the dialog is still in its parent when hide()
    // returns.
    const ActionPtr leave = call([this] { onHideActionEnd(); });
    if (mHideAct) {
        mBackground->stopAllActions();
        mBackground->runAction(sequence(mHideAct, leave));
    } else if (mUsesDefaultAnimation) {
        mBackground->stopAllActions();
        mBackground->runAction(leave);
    } else {
        removeFromParent(mRemovesWithCleanup);
    }
}

void vkrUIDialog::onHideActionEnd() {
    removeFromParent(mRemovesWithCleanup);
}

void vkrUIDialog::onEnter() {
    ColorLayer::onEnter();
    addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
    });
}

void vkrUIDialog::onExit() {
    // onEnter() adds a listener each time; without this a dialog shown twice would have two.
    removeAllListeners();
    ColorLayer::onExit();
}

bool vkrUIDialog::onTouchBegan(const Touch&) {
    return isVisible();
}
