/*
 * Connects the settings page with the sound, vibration and web services, and switches between the
 * page and the language choice. Both are looked up by node name in the running scene, so
 * createPage() has to set the name that the other two functions search for.
 */
#include "settings/SettingActions.h"

#include "gui/Click.h"
#include "gui/Kit.h"
#include "io/Addresses.h"
#include "io/Audio.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "settings/LanguageSetScene.h"
#include "settings/SettingLayer.h"

namespace {

void onPrivacyClick() {
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().privacyPage);
}

void onVoiceChanged(bool on) {
    GameData::getInstance()->setIsVoiceEnable(on);
    // Switching off ends here, without a click sound.
    if (!on) return Audio::pauseMusic();
    GameData::getInstance()->PlayBackgroundMusic();
    playClick();
}

void onVibrationChanged(bool on) {
    FunctionLibrary::getInstance()->setEnableShake(on);
    playClick();
}

}  // namespace

SettingLayer* SettingActions::createPage() {
    auto* page = SettingLayer::create();
    page->setName(nodeName::kSettingLayer);
    page->setPrivacyCallback(onPrivacyClick);
    page->setVoiceCallback(onVoiceChanged);
    page->setVibrationCallback(onVibrationChanged);
    page->setCopyrightCallback(playClick);
    return page;
}

void SettingActions::openLanguageChoice(int zOrder, Callback<> onBack) {
    playClick();
    // A second tap must not stack another choice on the first.
    if (findInScene(nodeName::kLanguageLayer)) return;
    auto* choice = LanguageSetScene::create();
    choice->setBackCallback([onBack] { onBack(); });
    runningScene()->addChild(choice, zOrder, nodeName::kLanguageLayer);
    // Hidden rather than removed, the page keeps its observers and can still rebuild its rows when
    // the language changes.
    if (Node* page = findInScene(nodeName::kSettingLayer)) page->setVisible(false);
}

bool SettingActions::showPage() {
    Node* page = findInScene(nodeName::kSettingLayer);
    if (page) page->setVisible(true);
    return page != nullptr;
}
