// The settings page, and what its rows do.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "io/Addresses.h"
#include "io/Audio.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"

void HomeScene::addSetLayer() {
    mTopBar->setShowRewardCoins(false);
    // TODO(SettingLayer): auto* page = SettingLayer::create();
    // page->setExitCallback([this] { onExitItemClick(); });
    // page->setPrivacyCallback(onPrivacyClick);
    // page->setVoiceCallback(onVoiceChanged);
    // page->setVibrationCallback(onVibrationChanged);
    // page->setLanguageCallback([this] { onLanguageSetClick(); });
    // page->setRatingCallback([this] { onRatingClick(); });
    // page->setCopyrightCallback(playClick);
    // page->setFeedbackCallback([this] { onFeedbackClick(); });
    // addChild(page, 110, nodeName::kSettingLayer);
}

void HomeScene::onExitItemClick() {
    pressTab(homeButton::kSong);
    playClick();
}

void HomeScene::onPrivacyClick() {
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().privacyPage);
}

void HomeScene::onVoiceChanged(bool on) {
    GameData::getInstance()->setIsVoiceEnable(on);
    if (!on) return Audio::pauseMusic();
    GameData::getInstance()->PlayBackgroundMusic();
    playClick();
}

void HomeScene::onVibrationChanged(bool on) {
    FunctionLibrary::getInstance()->setEnableShake(on);
    playClick();
}

void HomeScene::onLanguageSetClick() {
    playClick();
    if (getChildByName(nodeName::kLanguageLayer)) return;
    // TODO(LanguageSetScene): auto* choice = LanguageSetScene::create();
    // choice->setBackCallback([this] { onLanguageBack(); });
    // addChild(choice, kPanelZ, nodeName::kLanguageLayer);
    if (Node* page = getChildByName(nodeName::kSettingLayer)) page->setVisible(false);
}

void HomeScene::onLanguageBack() {
    if (Node* page = getChildByName(nodeName::kSettingLayer)) {
        page->setVisible(true);
    } else {
        pressTab(homeButton::kSong);
    }
    playClick();
}

void HomeScene::onRatingClick() {
    // TODO(EvaluationDialog): addChild(EvaluationDialog::create(), 110, nodeName::kEvaluationDialog);
    playClick();
}

void HomeScene::onFeedbackClick() {
    // TODO(OpinionDialog): addChild(OpinionDialog::create(), kPanelZ);
    playClick();
}
