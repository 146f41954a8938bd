/*
 * Pops up a message panel over a dimmed screen, with a button that ends the application.
 */
#include "settings/CheckErrorDialog.h"

#include "gui/Kit.h"
#include "player/GameData.h"

void CheckErrorDialog::onEnter() {
    Node::onEnter();
    initView();
}

void CheckErrorDialog::onExit() {
    GameData::getInstance()->setBannterAdsVisible(false);
    Node::onExit();
}

void CheckErrorDialog::initView() {
    addModalMask(this, 180);
    Node* panel = addNineSlice(this, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {560, 320}, winSize().at(0.5f, 0.45f),
                               {.scale = 0});
    addLabel(panel, "check_downloadfail", 38, panel->at(0.5f, 0.7f),
             {.align = HAlign::Center, .box = {510, 150}, .valign = VAlign::Center});
    // Hidden until the panel has reached its full size after 0.22 s, so it cannot be pressed
    // during the animation.
    Node* button = addButton(panel, "level7/js_bt_4_4.png", panel->at(0.5f, 0.25f), onQuitCallback, {.visible = false});
    addCaption(button, "go_Button", 43);

    panel->runAction(
        sequence(scaleThrough({{0.15f, 1.05f}, {0.07f, 1}}), call([button] { button->setVisible(true); })));
}

// Static, so it can be passed as a plain handler that needs no dialog.
void CheckErrorDialog::onQuitCallback() {
    Director::get().end();
}
