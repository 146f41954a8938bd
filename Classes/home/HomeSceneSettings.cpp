// The settings page, and what its rows do here.
#include "home/HomeScene.h"

#include "app/Names.h"
#include "settings/EvaluationDialog.h"
#include "settings/OpinionDialog.h"
#include "settings/SettingActions.h"
#include "settings/SettingLayer.h"
#include "songlist/TopBarLayer.h"

namespace {
// Puts the settings page on the home scene and sends what its rows ask for back into the scene.
// addSetLayer gives the page four callbacks that all capture this, and leaving the page goes
// through pressTab, so the ordinary tab switching brings the song tab back.
constexpr int kPageZ = 110;
}

void HomeScene::addSetLayer() {
    mTopBar->setShowRewardCoins(false);
    SettingLayer* page = SettingActions::createPage();
    page->setBackCallback([this] { onExitItemClick(); });
    page->setLanguageCallback([this] { SettingActions::openLanguageChoice(kPanelZ, [this] { onLanguageBack(); }); });
    page->setRatingCallback([this] { onRatingClick(); });
    page->setFeedbackCallback([this] { onFeedbackClick(); });
    addChild(page, kPageZ);
}

void HomeScene::onExitItemClick() {
    pressTab(homeButton::kSong);
    playClick();
}

void HomeScene::onLanguageBack() {
    // When showPage reports false, the song tab is opened instead.
    if (!SettingActions::showPage()) pressTab(homeButton::kSong);
    playClick();
}

void HomeScene::onRatingClick() {
    addChild(EvaluationDialog::create(), kPageZ, nodeName::kEvaluationDialog);
    playClick();
}

void HomeScene::onFeedbackClick() {
    addChild(OpinionDialog::create(), kPanelZ);
    playClick();
}
