/*
 * Holds the closing and the panel set-up shared by the dialogs; addPanel must run before
 * addCancelButton, which puts its button in the panel.
 */
#include "gui/DialogBase.h"

#include "gui/Place.h"
#include "scene/Actions.h"
#include "scene/Director.h"

void DialogBase::onCancelClick(Node*) {
    mDismissCallback(this);
    removeFromParent();
}

void DialogBase::onConfirmClick(Node*) {
    mConfirmCallback(this);
    removeFromParent();
}

void DialogBase::addPanel(Sprite* panel) {
    mPanel = put(this, panel, winSize().at(0.5f, 0.54f));
    mPanel->runAction(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.1f, 1)));
}

void DialogBase::addCancelButton(const std::string& picture, Size panelSize) {
    mCancelButton = addButton(mPanel, picture, {}, [this](Node* sender) { onCancelClick(sender); }, {.z = 1});
    // A button 60 points square in a 700 by 400 panel is centred at 660, 360.
    mCancelButton->setPosition(panelSize.at(1, 1) - mCancelButton->center() - Vec2(10, 10));
    mCancelButton->setTouchAreaSizeScale(2);
}
