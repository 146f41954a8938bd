// The scene's layout, its overlays and what they preview.
#include "gamescene/GameScene.h"

#include "app/Payloads.h"
#include "core/Log.h"
#include "gameplay/BlocksLayer.h"
#include "gamescene/GameEvents.h"
#include "gamescene/InterFaceLayer.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "jni/Jni.h"
#include "myad/FullAdsHandler.h"
#include "myad/JavaClasses.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRowsPerScreen = 4;
constexpr int kOverlayZ = 10000;
// The loadout prompt opens when the player's counter reaches exactly 2. Opening the loadout sets
// the counter to 10, from where counting up cannot hit 2 again.
constexpr int kPromptOnEntry = 2;
constexpr int kPromptSpent = 10;

struct ThemeEffect {
    const char* file;
    const char* name;
    /// As a share of the window's height.
    float y;
    float scale;
};

constexpr ThemeEffect kPetals{"level4/flower_3.plist", "ParticleSystemQuadName1", 0.5f, 1};
// At 1.05 of the window's height the emitter sits just above the upper edge, so the flakes come in
// from outside.
constexpr ThemeEffect kSnow{"christmas/skin/xue_hua.plist", "ParticleSystemQuadName2", 1.05f, 3};
constexpr ThemeEffect kMotes{"NewUi/music/zjm_guang2.plist", "ParticleSystemQuadName3", 0.5f, 1};

}  // namespace

// The overlays and panels hold no pointer to the scene; these notices are their way in. The
// payload of kChangeHardUI arrives in gameAgain() as `difficultyChange`, and a non-null one
// selects the rebuild that leaves the overlays alone.
GameScene::GameScene() {
    observe(notice::kChangeThemeTx, &GameScene::changeTx);
    observe(notice::kChangeInterFaceUI, &GameScene::changeInterFaceUI, this);
    observe(notice::kChangeGunUI, &GameScene::changeGunUI);
    observe(notice::kChangeSkinUI, &GameScene::changeSkinUI);
    observe(notice::kShowInterFaceUI, &GameScene::onInterFaceLayer);
    observe(notice::kChangeHardUI, &GameScene::gameAgain);
}

void GameScene::onEnter() {
    CSceneEx::onEnter();
    // The scene can be entered more than once. Only the first time builds the layout; a second
    // pass would stack another field and more overlays on the old ones.
    if (mIsEntered) return;

    initBgLoading();
    initView();
    Jni::tryRun(JavaClass::kHelper, "setTouchIndex", 0);
    mIsEntered = true;
}

void GameScene::onExit() {
    unscheduleAll();
    // gameOver() hands the interstitial a lambda that captures this scene, so nothing of that kind
    // may stay behind when the scene goes.
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    CSceneEx::onExit();
}

// Toggles the pause. The key is ignored in a player's first game, before there is a field, and
// once the result is shown, when there is nothing left to pause.
void GameScene::onkeyBack() {
    const bool isFirstGame = GameData::getInstance()->getIsFirstGame();
    Log::info("GameScene::onkeyBack isFirstGame={}", isFirstGame);
    if (isFirstGame || !mBlocksLayer || mIsGameOverShown) return;

    mBlocksLayer->getIsPausedNew() ? mBlocksLayer->onJixuCallback() : mBlocksLayer->onZtCallback();
}

// A cover that fades for 0.3 s and removes itself. At z 10 it hides the field (1) while that is
// being built, but not the top bar (111) or the overlays (10000). beginAfresh() uses it again for
// a rebuild.
void GameScene::initBgLoading() {
    Sprite* cover = addSprite(this, "NewUi/SplashScene/di.jpg", winSize().center(), {.scale = 2, .z = 10});
    cover->runAction(sequence(fadeOut(0.3f), removeSelf()));
}

// The order counts: onHardLayer() uses mBlocksLayer without a check, so addField() must come
// first, and gameAgain() later relies on mTopBarLayer being there.
void GameScene::initView() {
    GameData* player = GameData::getInstance();
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        player->setLevelRankType(SongRecordManager::getInstance()->getHardChoose(song->getID()));
    }
    player->setIsGameScene(true);
    Audio::stopMusic();

    changeTx(nullptr);
    mTopBarLayer = TopBarLayer::addTo(this, 111);
    mTopBarLayer->setShowRewardCoins(false);
    addField(false);
    countLoadoutPrompt();
    gameEvent::trackEntered();
    onHardLayer();
    onInterFaceLayer();
}

// Builds a field and wires its callbacks to this scene. It only replaces the pointer; a caller
// with an older field must take that one out of the tree itself, as gameAgain() does. Each new
// field gets a fresh start callback, since onGameStart() clears it after one use.
void GameScene::addField(bool fadeSensitivity) {
    mBlocksLayer = BlocksLayer::create(winSize().width, winSize().height, kColumns, kRowsPerScreen, true, false, false);
    mBlocksLayer->setGameOverCallback([this](Ref* lostField) { onGameOver(lostField); });
    mBlocksLayer->setGameStartCallback([this] { onGameStart(); });
    mBlocksLayer->setAddGoldCallback([this] { onGoldCallBack(); });
    // Giving up from the field takes the same route as the offer's final no, straight to
    // gameOver().
    mBlocksLayer->setHomeCallback([this] { onReliveCanceled(); });
    mBlocksLayer->addScoredLable();
    addChild(mBlocksLayer, 1, nodeName::kBlocksLayer);
    mBlocksLayer->addSensitivity(true, fadeSensitivity);
}

void GameScene::onHardLayer() {
    const SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    if (!record) {
        Log::info("GameScene::onHardLayer missing current song");
        return;
    }
    // The record's saved difficulty becomes the player's current one, replacing whatever was set
    // for an earlier song.
    GameData::getInstance()->setLevelRankType(record->getHardChoose());
    mBlocksLayer->reductionGuide(false);
    mBlocksLayer->onUpdateLife(false, false);
    addChild(InterFaceLayer::create(LAYER_TYPE_HARD), kOverlayZ, "interfaceHard");
}

// Also answers kShowInterFaceUI, which can arrive at a time when no field exists, hence the check.
void GameScene::onInterFaceLayer() {
    if (!mBlocksLayer) return;
    mBlocksLayer->reductionGuide(false);
    addChild(InterFaceLayer::create(LAYER_TYPE_INTERFACE), kOverlayZ, "interfaceInterface");
    GameData::getInstance()->setIsShowInterface(true);
    GameData::getInstance()->setGameSceneInterface(kPromptSpent);
}

void GameScene::closeOverlays() {
    // By kind, not by name: the prompt can have opened a second loadout.
    for (Node* child : std::vector(getChildren())) {
        if (auto* overlay = dynamic_cast<InterFaceLayer*>(child)) overlay->removeForScene(true);
    }
}

// Counts an entry towards the prompt until the loadout has been shown. With the counter at 1 this
// call makes it 2 and asks for the loadout; being static, it has to do so by a notice.
void GameScene::countLoadoutPrompt() {
    GameData* player = GameData::getInstance();
    if (player->getIsShowInterface()) return;
    player->setGameSceneInterface(player->getGameSceneInterface() + 1);
    if (player->getGameSceneInterface() == kPromptOnEntry) postNotification(notice::kShowInterFaceUI);
}

// With a payload it shows the theme being looked at, without one the equipped theme. All three
// effects are removed by name first, so it needn't know which one was running and two never
// overlap.
void GameScene::changeTx(Ref* preview) {
    for (const ThemeEffect& effect : {kPetals, kSnow, kMotes}) removeChildByName(effect.name);

    const GameData* player = GameData::getInstance();
    const int theme = preview ? player->getLookTheme() : player->getCurTheme();
    // Theme 1 has petals and 2 has snow; every other number falls back to the motes.
    const ThemeEffect& effect = theme == 1 ? kPetals : theme == 2 ? kSnow : kMotes;
    addParticles(this, effect.file, winSize().at(0.5f, effect.y),
                 {.name = effect.name, .scale = effect.scale, .z = 11});
}

void GameScene::changeInterFaceUI() {
    showFieldNode(fieldNode::kBackBtn, true);
}

// Does nothing without a field or when the field has no node of that name.
void GameScene::showFieldNode(std::string_view name, bool visible) {
    if (Node* node = mBlocksLayer ? mBlocksLayer->getChildByName(name) : nullptr) node->setVisible(visible);
}

// The field draws whatever is equipped, so a preview equips its item for the length of one call.
void GameScene::changeGunUI(Ref* position) {
    const std::optional<int> order = IntRef::from(position);
    const GunModel* gun = order ? SongManager::getInstance()->getGunListOrder(*order) : nullptr;
    // Leaves before anything is equipped, so there is no path on which the previewed gun stays on.
    if (!gun || !mBlocksLayer) return;

    GameData* player = GameData::getInstance();
    const int equipped = player->getCurGun();
    player->setCurGun(gun->getGunId());
    showFieldNode(fieldNode::kCrosshair, true);
    mBlocksLayer->addCrosshairNode(nullptr, 0, true, false);
    // Only after the crosshair is drawn: restored earlier, the field would draw the equipped gun
    // instead of the preview.
    player->setCurGun(equipped);
}

void GameScene::changeSkinUI(Ref* position) {
    const auto& skins = SongManager::getInstance()->getSkinList();
    // Positions count from 1, so 3 means skins[2]. A payload without a number becomes 0 and fails
    // the range check below, as does a position past the end of the list.
    const int number = IntRef::from(position).value_or(0);
    if (number < 1 || number > std::ssize(skins) || !mBlocksLayer) return;

    GameData* player = GameData::getInstance();
    const int equipped = player->getCurSkin();
    player->setCurSkin(skins[number - 1]->getSkinId());
    showFieldNode(fieldNode::kCrosshair, true);
    mBlocksLayer->changeSkinNode();
    player->setCurSkin(equipped);
}
