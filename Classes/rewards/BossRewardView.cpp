/*
 * Finds the buttons and texts inside "comMiddle", wires the clicks, and runs the payout as a chain
 * of callbacks. Each click path ends in onClickGet, which flies mCoinNum coins; their landing
 * starts the exit transition, then the interstitial, then toOtherScene, which chooses by mType.
 * The amount and the type must therefore be set before the player can click.
 */
#include "rewards/BossRewardView.h"

#include "gamescene/GameScene.h"
#include "gui/Kit.h"
#include "home/HomeScene.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/RewardedVideo.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "songlist/TopBarLayer.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "ui/Package.h"

namespace {

constexpr int kVideoFactor = 3;
/// Quicker than other screens: the player is waiting to go on.
constexpr float kVideoPoll = 0.2f;
constexpr int kFlyInZ = 2001;

void trackClick(std::string_view type) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("bonus_pop_click", "bonus_pop_click_type", type);
}

/// Starts the song in a new game scene, as the result page would have; false when it is refused.
/// Ends the trial and the replay offer of the song before the boss, and tells which way the player went on.
void leaveSong(std::string_view event) {
    GameData* player = GameData::getInstance();
    player->setIsTrySong(false);
    player->setIsRePlayRIFinish(false);
    // Read before startSong runs, so the event names the song that is being left.
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        analytics().trackSingleEvent(event, "SONG_NAME_0914", song->getFileName());
    }
}

bool startSong(int songId, std::string_view enterType) {
    GameData::getInstance()->songEnterType = enterType;
    return SongRecordManager::getInstance()->startGamePlay(songId, false, true, true);
}

void goHome() {
    GameData::getInstance()->setBannterAdsVisible(false);
    HomeScene::open();
}

}  // namespace

void BossRewardView::onConstruct() {
    makeFullScreen();
    auto* middle = getChild<ui::Component>("comMiddle");
    // Without "comMiddle" nothing is wired and the member pointers stay null, which is why the
    // other methods test them.
    if (!middle) return;

    mGetButton = middle->getChild<ui::Button>("btnGet");
    middle->onChildClick("btnGet", [this] { onClickNormalGet(); });
    if (mGetButton) mGetButton->setTitle(getLocalString("get_Button"));

    mAdButton = middle->getChild<ui::Button>("btnAd");
    middle->onChildClick("btnAd", [this] { onClickGetAd(); });
    dressAdButton();

    mCloseButton = middle->getChild<ui::Button>("btnClose");
    middle->onChildClick("btnClose", [this] { onClickExitGet(); });

    mCoinText = middle->getChild<ui::Text>("textNum");
    middle->setChildText("textTitle", getLocalString("Obtain"));
    middle->setChildText("textTip", getLocalString("boss_pop_1"));

    TopBarLayer::addTo(this, 0)->setShowRewardCoins(true);
    addCelebration(*middle);
}

void BossRewardView::dressAdButton() {
    auto* face = mAdButton ? mAdButton->getChild<ui::Component>("comBtnAd") : nullptr;
    if (!face) return;
    face->setChildText("title", getLocalString("additional reward"));
    // The icon is hidden and the title takes the x of "n0". Each child is looked up on its own, so
    // a layout that lacks the icon still gets its title moved.
    if (ui::Object* mark = face->getChild("icon")) mark->setVisible(false);
    auto* title = face->getChild("title");
    const auto* middle = face->getChild("n0");
    if (title && middle) title->setX(middle->getX());
}

void BossRewardView::addCelebration(ui::Component& middle) {
    if (ui::Object* gold = middle.getChild("imgGold")) {
        addParticles(gold, "level5/jiesaun_tx_jinbi_1.plist", gold->center(), {.scale = 1.3f});
    }
    addParticles(&middle, "zhUi/js_tx_1.plist", middle.center());
    addParticles(this, "zhUi/caidai_texture.plist", at(0.5f, 1));
}

// Stores the amount that onClickGet pays and shows it: 45 reads "+45". The text keeps that figure
// even when a video later multiplies mCoinNum. Each call sends a "bonus_pop_enter" event, so call
// it once per pop-up.
void BossRewardView::setCoinNum(int coins) {
    mCoinNum = coins;
    if (mCoinText) mCoinText->setText(fmt::format("+{}", coins));
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("bonus_pop_enter", "bonus_coin",
                                                                     std::to_string(coins));
}

void BossRewardView::onClickNormalGet() {
    trackClick("cliam");
    disableBtns();
    onClickGet();
}

// Closing does not forfeit the coins: it pays what "btnGet" pays, and only the tracked click type
// differs.
void BossRewardView::onClickExitGet() {
    trackClick("close");
    disableBtns();
    onClickGet();
}

void BossRewardView::onClickGetAd() {
    trackClick("triple");
    // Both outcomes reach onClickGet, so a failed video still pays the plain amount. The
    // multiplication has to come first because onClickGet reads mCoinNum: 45 becomes 135 before
    // the flight starts.
    playRewardedVideo(this, {.scenario = "boss",
                             .placement = "boss;reward",
                             .onReward =
                                 [this] {
                                     mCoinNum *= kVideoFactor;
                                     onClickGet();
                                 },
                             .onFailure = [this] { onClickGet(); },
                             .pollInterval = kVideoPoll});
}

void BossRewardView::disableBtns() {
    for (ui::Button* button : {mAdButton, mCloseButton, mGetButton}) {
        if (button) button->setTouchable(false);
    }
}

void BossRewardView::onClickGet() {
    // Every way of paying pays once: a video's payout must not leave the other buttons live.
    disableBtns();
    // The fly-in does the crediting, so nothing here touches the gold. It hangs on the running
    // scene, not on this view, yet its callback uses `this`: the view has to stay alive until the
    // last coin lands.
    flyCoins(runningScene(), mCoinNum, "", winSize().center(), kFlyInZ)->setFinishCallback([this] { onClickExit(); });
}

void BossRewardView::onClickExit() {
    // The scene changes only after the transition has played and the interstitial has called back.
    playTransition("t1", [this] {
        GameData::getInstance()->showInterstitialAd([this] { toOtherScene(); }, "boss;bossRewardExit");
    });
}

void BossRewardView::toOtherScene() {
    SongRecordManager* records = SongRecordManager::getInstance();
    if (mType == GameScene::kExitReplay) {
        // Called ahead of startSong, so that the cleared flags and the event belong to the old
        // song and not to the one about to start.
        leaveSong("ENDPAGE_REPLAY_CLICK");
        const SongModel* song = SongManager::getInstance()->getSong();
        if (song && startSong(song->getID(), "replay")) return;
    } else if (mType == GameScene::kExitNextSong) {
        leaveSong("ENDPAGE_NEXT_CLICK");
        const SongRecordModel* current = records->getCurPlaySong();
        // With no current record there is nothing to follow, so `next` stays null and control
        // falls through to goHome.
        const SongRecordModel* next = current ? records->getNextSong(current->getID(), true, true) : nullptr;
        if (next && startSong(next->getID(), "next")) return;
    }
    // Home, and wherever a song was refused: the player must not be left on a finished bonus.
    goHome();
}
