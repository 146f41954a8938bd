/*
 * Builds the home scene and keeps its frame: the order of setup, the notices it listens to, the
 * shared UI root and the back key. init() refreshes the catalogue, builds the views, then starts
 * observing and may trigger a first upload. The level path and the account panels hang under one
 * lazily made root, mUiRoot, so closing a panel also drops the level path. The back key looks for
 * open overlays first, then for a field, and picks between pausing and the exit dialog.
 */
#include "home/HomeScene.h"

#include "app/Payloads.h"
#include "gameplay/BlocksLayer.h"
#include "gui/Kit.h"
#include "myad/FullAdsHandler.h"
#include "network/LoginView.h"
#include "network/PrivacyLayer.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"
#include "settings/ExitDialog.h"
#include "songlist/TopBarLayer.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "ui/Package.h"

namespace {

/// The back key closes the first of these that is open.
constexpr const char* kClosedByBackKey[] = {
    nodeName::kVideoMcSp, "battleLoading", "fullad", "quit", "unlock", "dialog_rate",
};

}  // namespace

void HomeScene::open() {
    Director::get().replaceScene(create());
}

// The flag is cleared before the rebuild, so one installed list costs one rebuild however many
// home scenes follow.
void HomeScene::reloadSongListConfig() {
    GameData* player = GameData::getInstance();
    if (!player->getNeedReloadSongListConfig()) return;
    player->setNeedReloadSongListConfig(false);
    SongManager::getInstance()->resetAll();
    SongRecordManager::getInstance()->resetAll();
    player->resetSongInfo();
}

bool HomeScene::init() {
    reloadSongListConfig();
    GameData::getInstance()->setIsEndOfNoviceBoot(false);
    initView();
    observeNotices();
    initCompatibleLogin();
    return true;
}

void HomeScene::initView() {
    GameData* player = GameData::getInstance();
    // A value of 19 or less drops by one with each home scene that is built: 19 becomes 18, while
    // 20 stays 20.
    if (player->getBpmNum() <= 19) player->setBpmNum(player->getBpmNum() - 1);
    player->setIsGameScene(false);

    // Has to come before showTcDialog(), whose sign-in dialog lifts mTopBar at once.
    mTopBar = TopBarLayer::addTo(this, kTopBarZ);
    addLayerTx();
    addBtnNode();
    showTcDialog();
    addTx();
}

void HomeScene::observeNotices() {
    observe(notice::kChangeMusic, changeMusic, this);
    observe(notice::kChangeThemeTx, &HomeScene::addLayerTx, this);
    observe(notice::kChangeChristmasLotto, &HomeScene::changeChristmasLotto, this);
    observe(notice::kChangePrivacyView, &HomeScene::showPrivacyView);
    observe(notice::kChangeLoginView, &HomeScene::showLoginView);
}

/// A save that the server does not know yet gets its player id from a first upload.
void HomeScene::initCompatibleLogin() {
    WrenloftClientLibrary* account = WrenloftClientLibrary::getInstance();
    if (account->getWrenLoftPlayerID() == WrenloftClientLibrary::kNoPlayer) account->uploadAllGameData();
}

void HomeScene::onEnter() {
    GameData::getInstance()->setBannterAdsVisible(false);
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    CSceneEx::onEnter();
}

void HomeScene::onExit() {
    // Stops the result page's count-up and the timer of its dial, which would otherwise act on a
    // scene that has left.
    unscheduleAll();
    CSceneEx::onExit();
}

void HomeScene::showPrivacyView(Ref* show) {
    if (BoolRef::from(show) == false) removeUiRoot();
    if (BoolRef::from(show) == true) ensureUiRoot(kPanelZ)->addChild(PrivacyLayer::create());
}

void HomeScene::showLoginView(Ref* show) {
    if (BoolRef::from(show) == false) removeUiRoot();
    if (BoolRef::from(show) == true) ensureUiRoot(kPanelZ)->addChild(LoginView::create());
}

// `zOrder` counts only when the root is made: a panel that joins a root made at 1 for the level
// path stays at 1, not at kPanelZ.
ui::Root* HomeScene::ensureUiRoot(int zOrder) {
    if (!mUiRoot) mUiRoot = ui::Root::create(this, zOrder);
    return mUiRoot;
}

void HomeScene::removeUiRoot() {
    if (mUiRoot) mUiRoot->removeFromParent();
    mUiRoot = nullptr;
    // The level path is a child of the root, so its pointer must go too; showLevelView() would
    // otherwise refresh a removed view.
    mLevelView = nullptr;
}

BlocksLayer* HomeScene::getField() const {
    return getChildByName<BlocksLayer>(nodeName::kBlocksLayer);
}

// One press closes at most one overlay, in the order of the list, and a text dialog makes the key
// do nothing.
void HomeScene::onkeyBack() {
    if (getChildByName(nodeName::kTextDialogMc)) return;
    for (const char* overlay : kClosedByBackKey) {
        if (removeFromScene(overlay)) return;
    }

    BlocksLayer* field = getField();
    if (!field) return toggleExitDialog();

    const bool hasStarted = field->getTouchScope();
    const bool hasEnded =
        field->getIsGameOver() || mIsGameOverHandled || field->getChildByName(nodeName::kPassRewardDialog);
    const bool isFirstGame = GameData::getInstance()->getIsFirstGame();
    // With touch scope on, a first game or an ended one matches neither branch, so the key is
    // ignored there.
    if (!hasStarted && (hasEnded || isFirstGame)) {
        toggleExitDialog();
    } else if (!isFirstGame && !hasEnded) {
        field->onZtCallback();
    }
}

void HomeScene::toggleExitDialog() {
    // The removal reports whether a dialog was there, so a second press closes what the first one
    // opened.
    if (!removeChildByName(nodeName::kExitDialog)) addChild(ExitDialog::create(), 10001, nodeName::kExitDialog);
}

void HomeScene::playClick() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}
