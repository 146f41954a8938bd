/*
 * Gives the home scene tests a player whose first-game flag is off and whose highest checkpoint is
 * 1, set before any scene exists.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/Names.h"
#include "home/HomeScene.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "support/GameTest.h"

/// A player who is past the first run.
class HomeTest : public GameTest {
protected:
    HomeTest() {
        player->setIsFirstGame(false);
        player->setMaxCheckpointNew(1);
    }

    // `home` stays null until this runs, so a derived fixture calls it after its own player setup.
    void openHome() {
        home = HomeScene::create();
        showScene(home);
    }

    GameData* player = GameData::getInstance();
    HomeScene* home = nullptr;
};
