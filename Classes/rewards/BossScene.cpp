// Building the boss scene and leaving it. The fight itself is in BossSceneFight.cpp.
#include "rewards/BossScene.h"

#include <utility>

#include "gameplay/ThemeScenery.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "io/Audio.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "rewards/BossRewardView.h"
#include "songs/SongManager.h"
#include "ui/Package.h"

namespace {

constexpr char kPackage[] = "boss";
constexpr char kMusic[] = "boss/bg.mp3";

/// The theme's own backdrop, so that the bonus looks like part of the game that came before it.
void addThemedBackdrop(ui::Image& background) {
    GameData* player = GameData::getInstance();
    const Vec2 centre = background.center();
    // Behind the beach's sun, as on the field.
    const Placing behind{.z = -3};
    switch (player->getCurTheme()) {
        case 1:
            addSprite(&background, fmt::format("level4/gunflower_bg_{}.jpg", player->getNewBg()), centre, behind);
            break;
        case 2: addSprite(&background, "christmas/skin/christmas_bg.png", centre, behind); break;
        case 3: {
            addSprite(&background, "sandbeach/shatan_bg.png", centre, behind);
            Node* sun = ThemeScenery::addSunset(background);
            sun->setOpacity(0);
            sun->runAction(fadeIn(1));
            break;
        }
        default:
            addSky(&background);
            addScenery(&background);
            break;
    }
}

}  // namespace

BossScene::BossScene() {
    // A new scene registers again: the package may have been read afresh meanwhile.
    ui::Package::setExtension<BossRewardView>("ui://boss/comBossRewardView");
}

void BossScene::continueInit() {
    ui::Package::add(kPackage);
    Audio::stopMusic();

    mBossView = ui::Package::createObject(kPackage, "comBossView");
    if (!mBossView) return;
    mRoot->addChild(mBossView);
    mBossView->makeFullScreen();
    mBossView->addClickListener([this](const ui::Click& click) { onClickBoss(click.position); });

    if (auto* background = mBossView->getChild<ui::Image>("imgBg")) addThemedBackdrop(*background);
    mCoinText = mBossView->getChild<ui::Text>("comBossIconNum/textNum");
    mTimeText = mBossView->getChild<ui::Text>("textBoss");
    mBossLoader = mBossView->getChild<ui::Loader>("stage/loadBoss");
    mHpBar = mBossView->getChild<ui::ProgressBar>("progress");

    updateTime();
    mBossView->setChildText("textTap", getLocalString("boss_tips"));
    updateProgress();
    updateBoss();
    updateCoin();

    // Without an intro the count starts at once, or the scene would wait for ever.
    mBossView->playTransition("t0", [this] { beginCount(); });

    SongManager::getInstance()->playMusic(kMusic);
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("bonus_enter");
}

void BossScene::onExit() {
    BaseScene::onExit();
    SongManager* songs = SongManager::getInstance();
    songs->stopAllEffects();
    songs->stopMusic();
    if (mCloseCallback) std::exchange(mCloseCallback, nullptr)();
}

void BossScene::showReward() {
    auto* reward = ui::Package::createObject<BossRewardView>(kPackage, "comBossRewardView");
    if (!reward) return;
    reward->setCoinNum(mCoinNum);
    reward->setType(mType);
    mRoot->addChild(reward, 1);
}
