/*
 * Builds one of two overlays, picked at construction: the difficulty tabs, or a column of buttons
 * at the right edge with a carousel below. Switching the carousel's tab repaints the three tab
 * buttons and rebuilds the panel from mInterFaceState, so nothing is carried over from the tab
 * before. The item and info nodes hang below mPanel and are dropped with it, while the timers of a
 * drag are stopped in the same step. removeForScene tells the rest of the game by notification
 * before it takes the overlay off.
 */
#include "gamescene/InterFaceLayer.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/RewardedVideo.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr float kButtonBaseY = 640;
constexpr int kTopBarZ = 111;

}  // namespace

InterFaceLayer::InterFaceLayer(LAYER_TYPE type) : mLayerType(type), mCenterX(winSize().width / 2) {}

bool InterFaceLayer::init() {
    if (!Layer::init()) return false;
    // The difficulty chooser never creates the side buttons, so their pointers stay null and
    // updateUIState must not be called in that mode.
    if (mLayerType == LAYER_TYPE_HARD) {
        createHard();
    } else {
        initView();
    }
    return true;
}

void InterFaceLayer::initView() {
    mLifeBtn = addSideButton("newhardskinchoose/ad1_pp.png", 0.78f, 160, [this] { onChangeLifeBtn(); });
    mLifeBtn->runAction(ambient(loop(repeat(scaleThrough({{1.5f, 0.9f}, {1.5f, 1}}), 2), delay(5))));
    mGunTabBtn = addSideButton("newhardskinchoose/gun1.png", -0.78f, 190, [this] { openTab(BTN_STATE_GUN); });
    mSkinTabBtn = addSideButton("newhardskinchoose/skin1.png", -0.78f, 95, [this] { openTab(BTN_STATE_SKIN); });
    mThemeTabBtn = addSideButton("newhardskinchoose/box1.png", -0.78f, 0, [this] { openTab(BTN_STATE_THEME); });
    // Comes last because it repaints all three tab buttons and then builds the first carousel.
    updateUIState();
}

/// At the right edge, `lift` and `heights` times its own height above the column's base.
MySprite* InterFaceLayer::addSideButton(const char* picture, float heights, float lift, Callback<> onClick) {
    MySprite* button = addButton(this, picture, {}, onClick, {.touchScale = 1.3f});
    // Placed after creation because the sum needs the picture's size. With a height of 100, 0.78
    // and a lift of 160 put the centre at 640 + 78 + 160 = 878.
    button->setPosition(winSize().width - button->getWidth() / 2 - 10,
                        kButtonBaseY + heights * button->getHeight() + lift);
    return button;
}

void InterFaceLayer::openTab(INTERFACE_BTN_STATE tab) {
    // The exchange stores the new tab and yields the old one, so a tap on the open tab does not
    // rebuild the carousel and throw its position back.
    if (std::exchange(mInterFaceState, tab) != tab) updateUIState();
}

void InterFaceLayer::updateUIState() {
    const auto paint = [this](MySprite* button, const char* stem, INTERFACE_BTN_STATE tab) {
        button->setPicture(fmt::format("newhardskinchoose/{}{}.png", stem, tab == mInterFaceState ? 2 : 1));
    };
    paint(mGunTabBtn, "gun", BTN_STATE_GUN);
    paint(mSkinTabBtn, "skin", BTN_STATE_SKIN);
    paint(mThemeTabBtn, "box", BTN_STATE_THEME);
    createInterFace();
}

void InterFaceLayer::resetTouchBg() {
    removeChild(mPanel);
    // The item and info nodes are children of the panel, so their pointers are cleared along with
    // it.
    mPanel = mItemNode = mInfoNode = nullptr;
    stopPage();
}

void InterFaceLayer::stopPage() {
    Audio::stopMusic();
    unschedule(&InterFaceLayer::updateEndTime);
    unschedule(&InterFaceLayer::updateCoverMove);
    // updateCoverMove, which would have cleared this, has just been unscheduled. Left true, it
    // would keep the next press from counting as a tap.
    mIsMoving = false;
}

void InterFaceLayer::addPanel(Size size, Vec2 position, Vec2 anchorPoint) {
    mPanel = addNode(this, position, {.anchor = anchorPoint, .z = 10});
    mPanel->setContentSize(size);
    mItemNode = addNode(mPanel);
}

int InterFaceLayer::currentSongId() {
    const SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    // 0 stands for no current song in the placement strings of the videos.
    return record ? record->getID() : 0;
}

void InterFaceLayer::onChangeLifeBtn() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    playRewardedVideo(this, {.scenario = "ADD_LIFE",
                             .placement = fmt::format("game;game_bonus_health;{}", currentSongId()),
                             .onReward = [this] {
                                 removeForScene(true);
                                 postNotification(notice::kChangeLifeNotification);
                             }});
}

void InterFaceLayer::removeForScene(bool postClosed) {
    if (postClosed) postNotification(notice::kChangeInterFaceUI);
    postNotification(notice::kSetCurThemeCallback);
    stopPage();
    if (TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer()) {
        bar->setZOrder(kTopBarZ);
        bar->setShowRewardCoins(false);
    }
    removeFromParent();
}
