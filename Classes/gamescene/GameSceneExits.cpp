// The result page's buttons and its list, and where they lead.
#include "gamescene/GameScene.h"

#include "gameplay/BlocksLayer.h"
#include "gamescene/GameEvents.h"
#include "gamescene/OverLayer.h"
#include "gamescene/ScorePanel.h"
#include "gui/Kit.h"
#include "home/HomeScene.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "rewards/BossScene.h"
#include "songs/SongManager.h"

namespace {

constexpr char kNextButton[] = "mNextSongBtn";
constexpr char kReplayButton[] = "mResetBtn";
constexpr char kHomeButton[] = "mHomeSceneBtn";
constexpr char kSongList[] = "OverLayer";
constexpr char kDock[] = "resultDock";

constexpr float kButtonY = 190;
/// As a player's second game, this song brings the boss a game early.
constexpr int kEarlyBossSong = 2144;

/// Winds up against `direction`, 1 for up or -1 for down, and leaves the window.
void flyOff(Node* node, float direction) {
    // Lets callers pass the result of a lookup by name without checking it.
    if (!node) return;
    node->runAction(sequence(moveBy(0.15f, {0, -100 * direction}), moveBy(0.5f, {0, winSize().height * direction})));
}

}  // namespace

void GameScene::onContinueCallback() {
    Node* page = getChildByName(nodeName::kOverPrompt);
    if (!page) {
        // Without a result page there is nowhere to put the buttons, so the player goes home. The
        // null button tells onHomeReceive() that nobody pressed one.
        onHomeReceive(nullptr);
        return;
    }
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");

    // Converted from window coordinates, so the row sits 190 above the window's lower edge
    // wherever the page itself lies.
    const Vec2 row = page->convertToNodeSpace({winSize().width / 2, kButtonY});
    const auto addExit = [&](const char* name, const char* picture, float x, ClickCallback onClick) {
        Node* button = addButton(page, picture, row + Vec2(x, 0), std::move(onClick), {.name = name, .z = 1});
        popIn(button, {{0.2f, 1.2f}, {0.1f, 0.9f}, {0.1f, 1}}, 2);
        return button;
    };
    const Node* next = addExit(kNextButton, "level12/jie_suan_Next.png", 0, [this] { onNextSongCallback(); });
    addExit(kReplayButton, "level12/chong_wan.png", 220, [this] { onResetCallback(); });
    addExit(kHomeButton, "level12/fan_hui_ZY.png", -220, [this](Node* button) { onHomeReceive(button); });

    // The floor under the buttons. The list lies over it, so that its last row shows whole when scrolled to the end.
    addSprite(page, "result/dock.png", row - Vec2(0, kButtonY), {.anchor = anchor::kBottom, .name = kDock});
    // The list gets what the fixed parts and half a button leave over, cut to whole units: a
    // window of 1280 and a button 100 high give 1280 - 575.5 - 50 = 654.5, so 654.
    OverLayer* list = OverLayer::create(static_cast<int>(winSize().height - 575.5f - next->getHeight() / 2));
    list->setGameSceneCallback([this] { onNewSongGameAgain(); });
    put(page, list, page->center() - Vec2(0, 107.5f), {.name = kSongList});

    GameData::getInstance()->songEnterPlacement = "settlement";
}

void GameScene::onNextSongCallback() {
    checkNeedShowBoss() ? showBossScene(kExitNextSong) : startNextSong();
}

void GameScene::onResetCallback() {
    checkNeedShowBoss() ? showBossScene(kExitReplay) : restartGame();
}

// A real press is reported as a click, the way home without a page as its own event. Both then
// pass the same boss check as the other two buttons.
void GameScene::onHomeReceive(Node* button) {
    button ? gameEvent::trackClick("ENDPAGE_BACK_CLICK") : analytics().trackEvent("ENDPAGE_HOME_BTN_CLICK");
    checkNeedShowBoss() ? showBossScene(kExitHome) : exitToHome();
}

// mOverGameNum starts again at each boss, so 3 is the usual trigger and 0 never is. The one
// exception is 2 games in both counters, where the current song alone decides.
bool GameScene::checkNeedShowBoss() const {
    const GameData* player = GameData::getInstance();
    const int games = player->mOverGameNum;
    if (games == 2 && player->getGamePlayNum() == 2)
        return SongManager::getInstance()->getCurSongID() == kEarlyBossSong;
    return games != 0 && games % kBossInterval == 0;
}

void GameScene::showBossScene(int type) {
    GameData::getInstance()->mOverGameNum = 0;
    BossScene* boss = BossScene::create();
    if (!boss) return;
    // The type must be set before the scene is shown, as it tells the boss scene which of the
    // three exits to take up afterwards.
    boss->setType(type);
    Director::get().replaceScene(boss);
}

void GameScene::exitToHome() {
    addMc();
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    SongManager::getInstance()->reset();
    // The field is stopped here but stays in the tree, since the scene remains visible until the
    // home scene opens 0.7 s later.
    mBlocksLayer->reset();
    delayHomeCallback();
    GameData::getInstance()->setIsShowGoldDialog(true);
}

// The score panel flies up, the rest of the page down. A page without some of these nodes is fine,
// and without any page only the wait remains.
void GameScene::delayHomeCallback() {
    if (const Node* page = getChildByName(nodeName::kOverPrompt)) {
        flyOff(mScorePanel, 1);
        for (const char* name : {kNextButton, kReplayButton, kHomeButton, kSongList, kDock}) {
            flyOff(page->getChildByName(name), -1);
        }
    }
    // The flight takes 0.15 + 0.5 = 0.65 s, so 0.7 s lets it end before the scene changes.
    // onExit() unschedules this if the scene goes earlier.
    scheduleOnce(&GameScene::delayHomeCallbackNew, 0.7f);
}

void GameScene::delayHomeCallbackNew() {
    HomeScene::open();
}
