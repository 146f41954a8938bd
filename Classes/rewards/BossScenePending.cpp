// TEMPORARY link placeholder so that the game links while BossScene's real sources are being written.
// Whoever adds BossScene.cpp (defining the constructor, continueInit and onExit) deletes this file.
#include "rewards/BossScene.h"

BossScene::BossScene() = default;
void BossScene::continueInit() {}
void BossScene::onExit() { BaseScene::onExit(); }
