/*
 * Asks whether to quit, on a full backdrop of its own, and keeps the banner advertisement visible
 * while it is open. Yes starts an upload of the game data, and the application ends only once that
 * reports success.
 */
#include "settings/ExitDialog.h"

#include "core/Log.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"

void ExitDialog::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    initView();
}

void ExitDialog::onExit() {
    GameData::getInstance()->setBannterAdsVisible(false);
    Node::onExit();
}

void ExitDialog::initView() {
    addSky(this);
    addScenery(this);
    // Fully transparent, so that the sky and scenery behind the panel are not darkened.
    addModalMask(this, 0)->setName(nodeName::kBgLayer);

    Node* panel = addNineSlice(this, "NewUi/language/title_bg.png", {0, 0, 20, 20}, {960, 332},
                               winSize().center() + Vec2(0, 120), {.name = "bg1"});
    popIn(panel);
    addLabel(panel, "Exit_Game", 45, panel->at(0.5f, 1) - Vec2(0, 45),
             {.align = HAlign::Center, .anchor = anchor::kTop, .maxWidth = 660, .z = 10});

    Node* no = addButton(panel, "level7/sd_pf_bt_3.png", panel->at(0.5f, 0) + Vec2(150, 45), [this] { onNo(); },
                         {.anchor = anchor::kBottom, .name = "no", .z = 99});
    addCaptionText(no, "NO", 40, {.z = 10});
    Node* yes = addButton(panel, "level7/tcyx_bt_1.png", panel->at(0.5f, 0) + Vec2(-150, 45), onYes,
                          {.anchor = anchor::kBottom, .name = "yes", .z = 99});
    addCaptionText(yes, "YES", 40, {.z = 10});
}

void ExitDialog::onYes() {
    const auto quit = [] {
        Log::info("ExitDialog::onYes uploadAllGameData success");
        Director::get().end();
    };
    // After a failed upload the dialog stays open and yes can be pressed again.
    const auto stay = [] { Log::info("ExitDialog::onYes uploadAllGameData fail"); };
    // Neither handler captures the dialog, so an answer that arrives after it has closed touches
    // no dead object.
    WrenloftClientLibrary::getInstance()->uploadAllGameData(quit, stay);
}
