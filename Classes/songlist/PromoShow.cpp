/*
 * Builds the poster on the first entry and runs the offer from there. The try button leads to a
 * rewarded video, and the reward, not the tap, starts the song or its download. The quit button
 * leads through onDelayFinished, which stops the music, tells the owner and then removes the
 * dialog if it still may. The mask doubles as the sign that the dialog has been built.
 */
#include "songlist/PromoShow.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/DimmingMask.h"
#include "myad/FunctionLibrary.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "songlist/DownLoadLayer.h"
#include "songs/SongIds.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

/// Turns by `degrees` every 0.8 s and beats, for ever.
void addTurningRays(Node* panel, std::string_view picture, Vec2 position, float degrees) {
    Sprite* rays = addSprite(panel, picture, position, {.scale = 0.8f});
    rays->runAction(ambient(repeatForever(rotateBy(0.8f, degrees))));
    // A beat takes 0.7 s and ends at 0.8, the scale the sprite starts with, so the loop repeats
    // without a jump. It runs beside the rotation, as the two change different properties.
    rays->runAction(ambient(repeatForever(scaleThrough({{0.1f, 1}, {0.3f, 0.86f}, {0.3f, 0.8f}}))));
}

}  // namespace

void PromoShow::onEnter() {
    // A second entry finds the mask and keeps the old children, so nothing is added twice and the
    // music is not started again.
    if (!mMask) initView();
    Node::onEnter();
}

void PromoShow::onExit() {
    unscheduleAll();
    removeAllListeners();
    if (mMask) mMask->removeAllListeners();
    Node::onExit();
}

void PromoShow::setIsRemove(bool remove) {
    mIsRemove = remove;
    // There is no mask before the first entry; a call made earlier just stores the flag.
    if (!remove && mMask) mMask->setOpacity(0);
}

void PromoShow::initView() {
    Audio::playMusic("cv/2087r.mp3", true);
    Audio::setMusicVolume(1);
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    mMask = create_9scale_mask(this);
    mMask->swallowTouches();
    addTryButton(addPoster());
    addQuitButton();
}

Node* PromoShow::addPoster() {
    Sprite* panel = addSprite(this, "level4/1xgtc_bg_1.png", winSize().center() + Vec2(0, 20), {.name = "di"});
    popIn(panel, {{0.15f, 1.05f}, {0.07f, 1}});
    const float width = panel->getWidth(), height = panel->getHeight();
    const Vec2 heart(width / 2, height - 422);
    // The two layers turn at different speeds and so drift apart: 4 degrees per 0.8 s is a full
    // turn in 72 s, 5 degrees one in 57.6 s.
    addTurningRays(panel, "level4/1xgtc_pic_1.png", heart, 4);
    addTurningRays(panel, "level4/1xgtc_pic_2.png", heart, 5);

    Sprite* headline = addSprite(panel, "level4/xgtc_t_1.png", {width / 2, height - 5});
    headline->runAction(ambient(repeatForever(scaleThrough({{0.1f, 1.01f}, {0.3f, 1.003f}, {0.3f, 1}}))));
    addParticles(panel, "level4/xgtc_1.plist", headline->getPosition(), {.z = 2});
    // With no record for the song, the headline stays without a title and the rest of the poster
    // is still built.
    if (const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(songId::kAlwaysOpen)) {
        addText(headline, song->getTitle(), 46, headline->at(0.5f, 0.57f),
                {.maxWidth = 340, .shadow = {{90, 10, 60, 160}, {0, -3}}});
    }
    addSprite(panel, "level4/1xgtc_t_2.png", {width / 2, height - 105});
    addSprite(panel, "level4/1xgtc_pic_3.png", heart);
    addLabel(panel, "experience_Promo", 35, {width / 2, height / 2 - 165},
             {.align = HAlign::Center, .box = {width - 80, 0}, .color = {216, 130, 250}});
    return panel;
}

void PromoShow::addTryButton(Node* panel) {
    // Raised, the button sits 340 below the panel's centre instead of 400, so 60 higher.
    const Vec2 place = panel->center() - Vec2(0, mIsRaised ? 340 : 400);
    Node* button = addButton(panel, "level4/xgtc_bt_4.png", place, [this] { onTryCallback(); }, {.name = "try"});
    Node* icon =
        addSprite(button, "level4/sy_bt_8_1.png", {}, {.anchor = anchor::kRight, .scale = 1.3f, .visible = false});
    Node* label = addLabel(button, "demo", 50, {}, {.anchor = anchor::kLeft, .maxWidth = button->getWidth() - 130});
    // The hidden icon keeps its place beside the word.
    centerRow({icon, label}, button->center(), 15);
}

void PromoShow::addQuitButton() {
    Node* quit = addButton(this, "level4/xgtc_bt_3.png", {}, [this] { onQuitCallback(); },
                           {.effect = EClickEffect::None, .name = "quit", .scale = 0, .z = 100});
    const Size window = winSize();
    const float notch = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 70 : 0;
    // Keeps a margin of 25 to the right and top edges, plus 70 at the top on a notched screen. In
    // a window 720 wide, a button 60 wide has its centre at 720 - 25 - 30 = 665.
    quit->setPosition(window.width - 25 - quit->getWidth() / 2, window.height - 25 - quit->getHeight() / 2 - notch);
    quit->runAction(sequence(delay(2), scaleTo(0.1f, 1)));
}

void PromoShow::onTryCallback() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    playRewardedVideo(this, {.scenario = "PROMO_2", .placement = "game;promo", .onReward = [this] { startSong(); }});
}

void PromoShow::startSong() {
    GameData* player = GameData::getInstance();
    player->setLevelRankType(0);
    player->setIsTrySong(true);
    player->setSongUnlockTrack(songId::kAlwaysOpen, "ad");
    // When the audio is still to be fetched, the download layer takes over and the game is not
    // started here. The rank, the try flag and the unlock track are already set by then; the entry
    // type is not.
    if (player->IsNeedDownLoad(songId::kAlwaysOpen)) {
        DownLoadLayer::open(songId::kAlwaysOpen);
        return;
    }
    player->songEnterType = "ad";
    SongRecordManager::getInstance()->startGamePlay(songId::kAlwaysOpen, false, !player->getIsGameScene(), true);
}

void PromoShow::onQuitCallback() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    onDelayFinished();
}

void PromoShow::onDelayFinished() {
    // The callback may drop the last reference to the dialog; without this one, mIsRemove would
    // then be read from a destroyed object.
    RefPtr<PromoShow> keep(this);
    Audio::stopMusic();
    if (mFinishCallback) mFinishCallback(this);
    // Read after the callback, so an owner that calls setIsRemove from within it still decides
    // whether the dialog goes.
    if (mIsRemove) removeFromParent();
}
