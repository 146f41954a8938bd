/*
 * Builds the dialog when it enters, so that properties set after creation are taken into account.
 * addBackground runs first, since the title, the band and both buttons are placed by the size it
 * returns.
 */
#include "gui/BaseDialog.h"

#include <cmath>

#include "gui/Lettering.h"
#include "gui/Place.h"
#include "gui/Sprites.h"
#include "myad/DimmingMask.h"

void BaseDialog::onEnter() {
    DialogBase::onEnter();
    initView();
    swallowTouches();
}

void BaseDialog::initView() {
    mMask = create_9scale_mask(this);
    const Size size = addBackground();
    // The stand-in for a missing background is centred on the panel's origin.
    const float left = mPanel->getWidth() < 1 ? -size.width / 2 : 0;
    // A background 600 wide gives 0 + 300; a missing one gives -357 + 357 = 0.
    const float middle = left + std::trunc(size.width / 2);
    if (!mTopBgPNG.empty()) {
        mTopBand = addSprite(mPanel, mTopBgPNG, {middle, size.height}, {.anchor = anchor::kTop});
        scaleToWidth(mTopBand, size.width);
    }

    // A title picture wins over a text title.
    Node* title = mTitle ? static_cast<Node*>(mTitle) : mTitleLabelTTF;
    put(mPanel, title, {middle, size.height * 0.7f}, {.anchor = anchor::kCenter});
    // The size passed is really the position of the top right corner, 357 by 411 when the
    // background is missing.
    addCancelButton("dialog_cancel.png", {left + size.width, size.height});
    if (mConfirmBtn) {
        mConfirmBtn->setCallback([this](Node* sender) { onConfirmClick(sender); });
        put(mPanel, mConfirmBtn.get(), {middle, size.height * 0.1f}, {.z = 1});
    }
}

Size BaseDialog::addBackground() {
    addPanel(vkr_CreateSprite(mBgPNG.empty() ? "img/dialog_bg.png" : mBgPNG));
    const Size size(std::trunc(mPanel->getWidth()), std::trunc(mPanel->getHeight()));
    if (size.width > 0 && size.height > 0) return size;

    // Lowering the panel by about half of 411 makes its origin the bottom of the layout; the
    // picture is raised by the same amount and so stays where the panel was.
    constexpr float kHalfHeight = 205;
    mPanel->setPositionY(mPanel->getPositionY() - kHalfHeight);
    mPanel->setOpacity(0);
    addSprite(mPanel, "img/dialog_unlock_top.png", {0, kHalfHeight});
    return {714, 411};
}
