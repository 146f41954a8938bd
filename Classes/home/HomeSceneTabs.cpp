// What each tab opens and closes.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "shop/TwistedEgg.h"
#include "songlist/LevelLayer.h"
#include "songlist/TopBarLayer.h"
#include "songs/SongRecordManager.h"

// Switches tabs: a press, whether by the player or by code through here, goes to onGameBtn, which
// picks an opener by the button's name. The opener sets mCurTab, clears away what other tabs left
// on the scene and adds its own. If it returns true, onGameBtn brings buttons, icons, background
// and top bar in line with mCurTab; false, for a tab that is already open, skips that. Something
// new on one tab therefore needs its removal in the other openers.
void HomeScene::pressTab(std::string_view button) {
    onGameBtn(mButtons->getChildByName(button));
}

void HomeScene::onClickCheckpointBtn() {
    GameData* player = GameData::getInstance();
    // trackSongEntry reads both fields when it reports how a song was entered.
    player->songEnterPlacement = "level";
    player->songEnterType = "Level";
    pressTab(homeButton::kCheckpoint);
}

void HomeScene::onGameBtn(Node* sender) {
    static constexpr std::pair<std::string_view, bool (HomeScene::*)()> kOpeners[] = {
        {homeButton::kCheckpoint, &HomeScene::openCheckpointTab},
        {homeButton::kHome, &HomeScene::openHomeTab},
        {homeButton::kSong, &HomeScene::openSongTab},
        {homeButton::kShop, &HomeScene::openShopTab},
        {homeButton::kSet, &HomeScene::openSetTab},
    };
    if (!sender || mIsHomeGameRunning) return;
    if (std::exchange(mPlaysClick, true)) playClick();

    // The slot machine button shares the handler but is no tab, so mCurTab stays as it is.
    if (sender->getName() == nodeName::kSlotMachinesBtn) return addSlotMachines("BIGWIN_ICON_CLICK");
    for (const auto& [name, openTab] : kOpeners) {
        // The name is tested first, so an opener runs only for its own button.
        if (name != sender->getName() || !(this->*openTab)()) continue;
        setGameBtn(mCurTab);
        // The settings have no icon in the bar, so the icons keep marking the tab that was open
        // before.
        if (mCurTab != kSetTab) changeIcon(mCurTab);
        addNewHomeBg(mCurTab == kSongTab);
        mTopBar->setVideoSc(mCurTab == kSongTab ? 1 : 0);
    }
}

bool HomeScene::openCheckpointTab() {
    if (mCurTab == kCheckpointTab) return false;
    mCurTab = kCheckpointTab;
    GameData::showBtnMusic();
    GameData::getInstance()->setIsEnterSongsGame(kCheckpointTab);
    mTopBar->setShowRewardCoins(false);
    removeChildByName(nodeName::kTwistedEgg);
    removeChildByName(nodeName::kStarLayer);
    removeSongList();
    showLevelView(true);
    return true;
}

bool HomeScene::openHomeTab() {
    if (mCurTab == kHomeTab) return false;
    mCurTab = kHomeTab;
    GameData::getInstance()->setIsEnterSongsGame(kHomeTab);
    mTopBar->setShowRewardCoins(false);
    removeChildByName(nodeName::kTwistedEgg);
    removeSongList();
    leaveLevelPath();
    addCheckpointNewLayer();
    addSongBg(false);
    SongRecordManager::getInstance()->setIsGamePlaying(true);
    return true;
}

bool HomeScene::openSongTab() {
    GameData* player = GameData::getInstance();
    // Stands before the early return, so a press on the song tab while it is open still sets the
    // placement back to home.
    player->songEnterPlacement = "home";
    if (mCurTab == kSongTab) return false;
    mCurTab = kSongTab;
    player->setIsEnterSongsGame(kSongTab);
    if (!player->getClickSong()) player->setClickSong(true);
    SongRecordManager::getInstance()->setIsGamePlaying(false);
    mTopBar->setShowRewardCoins(true);
    removeChildByName(nodeName::kTwistedEgg);
    removeChildByName(nodeName::kStarLayer);
    leaveLevelPath();
    addSongBg(true);
    addSongList();
    return true;
}

bool HomeScene::openShopTab() {
    // Looks for the shop itself and not at mCurTab, so a shop still on the scene is not added
    // twice.
    if (getChildByName(nodeName::kTwistedEgg)) return false;
    mCurTab = kShopTab;
    GameData::showBtnMusic();
    mTopBar->setShowRewardCoins(true);
    removeChildByName(nodeName::kStarLayer);
    leaveLevelPath();
    removeSongList();
    addShop();
    // The slot machines open by themselves along with the shop when a refresh is due and adSwitch
    // is on.
    if (getRefreshSlotMachines() && GameData::getInstance()->adSwitch) addSlotMachines("BIGWIN_ICON_SHOW_STORE");
    return true;
}

bool HomeScene::openSetTab() {
    mCurTab = kSetTab;
    GameData::showBtnMusic();
    SongRecordManager::getInstance()->setIsGamePlaying(false);
    addSetLayer();
    leaveLevelPath();
    addGunNode(false, false, false);
    removeSongList();
    clearSettingsHint();
    return true;
}

void HomeScene::leaveLevelPath() {
    // onLevelPlayStart shows the label again; the view comes back with openCheckpointTab or
    // returnToLevelPath.
    setBlockLabelVisible(false);
    showLevelView(false);
}

void HomeScene::addSongList() {
    GameData::showBtnMusic();
    mSongList = LevelLayer::create();
    mSongList->setBackCallback([this] { onSongListCallBack(); });
    addChild(mSongList, 10);
}

void HomeScene::removeSongList() {
    // The pointer is cleared before the layer is removed, so it does not outlive the list, and a
    // second call does nothing.
    if (mSongList) std::exchange(mSongList, nullptr)->removeFromParent();
}

void HomeScene::onSongListCallBack() {
    // A call from the list after another tab has been opened is ignored, or it would pull the
    // player away to Home.
    if (mCurTab != kSongTab) return;
    pressTab(homeButton::kHome);
    // Has to follow the press: setGameBtn has just hidden the settings button, as it does for tabs
    // other than the songs.
    getChildByName(homeButton::kSet)->setVisible(true);
}

void HomeScene::addShop() {
    auto* shop = TwistedEgg::create();
    // openSongTab removes the shop, so going back needs no cleaning up here.
    shop->setBackCallback([this] { pressTab(homeButton::kSong); });
    shop->setGunCallback([this] { onGunCallBack(); });
    shop->setSkinCallback([this] { onSkinCallBack(); });
    shop->setThemeGunCallback([this] { onThemeCallBack(); });
    addChild(shop, 100, nodeName::kTwistedEgg);
    shop->showNode(TwistedEgg::kGunPage);
}
