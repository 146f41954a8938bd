/*
 * Builds the dialog on entering, in a fixed order: the panel gets its size first, then comes the
 * cancel button, and initView() runs last, when it can use both.
 */
#include "gui/NinePNGBaseDialog.h"

#include "gui/MySprite.h"
#include "scene/Actions.h"

void NinePNGBaseDialog::onEnter() {
    DialogBase::onEnter();
    addPanel(Sprite::create());
    mPanel->setContentSize(mBgSize);
    if (!mCancelPNG.empty()) {
        addCancelButton(mCancelPNG, mBgSize);
        mCancelButton->setIsOnlyOnceClick(true);
    }
    initView();
    swallowTouches();
}

void NinePNGBaseDialog::onConfirmClick(Node* sender) {
    if (mConfirmCallback) DialogBase::onConfirmClick(sender);
}

void NinePNGBaseDialog::allElementsFadeIn() {
    if (!mPanel) return;
    for (Node* child : mPanel->getChildren()) {
        // Starts partly visible, so the fade is a short brightening and not an appearance from
        // nothing.
        child->setOpacity(170);
        child->runAction(fadeIn(0.15f));
    }
}
