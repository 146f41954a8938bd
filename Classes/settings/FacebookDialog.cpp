/*
 * Shows the question and carries out the answer. Confirming turns the account on, stores its id
 * and then the downloaded text; cancelling clears the id and leaves the device's data as it is.
 * Either answer removes the dialog.
 */
#include "settings/FacebookDialog.h"

#include "gui/Kit.h"
#include "player/GameData.h"

bool FacebookDialog::init() {
    initView();
    return true;
}

void FacebookDialog::initView() {
    Node* mask = addScrim(this, 178, {.name = "topPNG1"});
    mask->swallowTouches();

    Node* panel = addNineSlice(mask, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {646, 498}, winSize().center());
    const Vec2 center = panel->at(0.5f, 0.5f);
    addLabel(panel, "login", 40, panel->at(0.5f, 1) - Vec2{0, 50}, {.maxWidth = 560});

    Node* box = addNineSlice(panel, "Sensitivity/mgd_di.png", {15, 15, 1, 1}, {600, 180}, center + Vec2{0, 55});
    addLabel(box, "data_load", 41, box->at(0.5f, 0.5f),
             {.align = HAlign::Center, .box = {500, 164}, .valign = VAlign::Center});

    auto* cancel =
        addButton(panel, "over/js2_bt_1.png", center - Vec2{0, 200}, [this] { onNoCallback(); }, {.opacity = 0});
    addCaption(cancel, "cancel", 32);
    auto* confirm = addButton(panel, "level7/js_bt_4_4.png", center - Vec2{0, 115}, [this] { onYseCallback(); },
                              {.effect = EClickEffect::None});
    addCaption(confirm, "confirm", 40);
}

void FacebookDialog::onYseCallback() {
    GameData& player = *GameData::getInstance();
    player.setUseUser(true);
    // Until now the login's id was only in memory.
    player.setUserId(player.getUserId());
    // An empty text means there is nothing to apply: the account is still linked, and the device
    // keeps its own data.
    if (!mAllDate.empty()) player.setAllDate(mAllDate);
    removeFromParent();
}

// The use-user flag is left alone here; the empty id is enough for SettingLayer::createLoginRow()
// to show the account as not synced.
void FacebookDialog::onNoCallback() {
    GameData::getInstance()->setUserId("");
    removeFromParent();
}
