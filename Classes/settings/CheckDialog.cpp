/*
 * Runs a repeating demonstration whose timing the player adjusts while it plays. After a short
 * pause updateStar() has showGame() place two tiles and restart the track, then updateBlock()
 * moves them each frame until both have reached the line and the next cycle is scheduled. The
 * delay being tried lives in mDelay: changeDelay() alters it and shifts the tiles already falling,
 * and showGame() uses it for new ones. It reaches the player state only through onOKCallback(),
 * which also tells the field to apply it again.
 */
#include "settings/CheckDialog.h"

#include <algorithm>
#include <cmath>

#include "gui/Click.h"
#include "gui/Drift.h"
#include "gui/Kit.h"
#include "gui/ShootingStars.h"
#include "io/Audio.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"

namespace {

constexpr char kTrack[] = "level2/check.mp3";
constexpr float kStep = 0.05f;
constexpr float kPauseBetweenCycles = 0.5f;

/// The tiles fall one window a second.
float blockSpeed() {
    return winSize().height;
}

// The height at which tiles burst. The dashed line, the effect and the controls are all placed
// from it, so they move together.
Vec2 lineCenter() {
    return winSize().at(0.5f, 0.3f) + Vec2(0, 100);
}

}  // namespace

void CheckDialog::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(false);
    initView();
}

void CheckDialog::onExit() {
    // Needed because initView() mutes the music: a dialog left before the first cycle would
    // otherwise keep it silent.
    Audio::setMusicVolume(1);
    GameData::getInstance()->setBannterAdsVisible(true);
    Node::onExit();
}

void CheckDialog::initView() {
    // Muted before it starts, so this first run is not heard. showGame() restarts the track at
    // full volume along with the tiles.
    Audio::setMusicVolume(0);
    Audio::playMusic(kTrack);
    // Read before the controls are built, as addControls() already prints it.
    mDelay = GameData::getInstance()->getCheckTime();
    postNotification(notice::kRestoreBlocksPosY);

    const Size window = winSize();
    addModalMask(this, 0);
    addSprite(this, "level2/jzjz_bg_1.jpg", window.center());
    addLabel(this, "delay_Description", 40, window.at(0.5f, 0.87f),
             {.align = HAlign::Center, .box = {500, 196}, .valign = VAlign::Center, .z = 10});
    addParticles(this, "NewUi/music/zjm_guang2.plist", window.center(), {.z = 11});
    addLine();
    addControls();
    addLx();
    scheduleOnce(&CheckDialog::updateStar, kPauseBetweenCycles);
}

void CheckDialog::addLine() {
    Node* line = addSprite(this, "guide/xinshou_xuxian.png", lineCenter(),
                           {.name = nodeName::kGuidexian, .opacity = 0, .z = 10});
    line->runAction(ambient(loop(fadeIn(0.5f), delay(0.8f), fadeOut(0.5f), delay(0.4f))));
    drift(addCentered(line, "crosshair/11_1.png", {.name = "crosshair1"}), line->center());
}

void CheckDialog::addControls() {
    const Vec2 middle = lineCenter() - Vec2(0, 200);
    const auto addControl = [&](std::string_view picture, std::string_view name, Vec2 offset, ClickCallback onClick) {
        return addButton(this, picture, middle + offset, std::move(onClick),
                         {.effect = EClickEffect::Grey, .name = name, .z = 100});
    };
    // One arrow picture serves both directions, flipped for the earlier one.
    addControl("level2/jzjz_bt_1.png", "earlier", {-200, 0}, [this] { changeDelay(-kStep); })->setFlippedX(true);
    addControl("level2/jzjz_bt_1.png", "later", {200, 0}, [this] { changeDelay(kStep); });
    addCaption(addControl("level2/jzjz_bt_2.png", "confirm", {0, -110}, [this] { onOKCallback(); }), "OK", 48,
               {.z = 10});
    mDelayLabel = addCaptionText(addSprite(this, "level2/jzjz_bg_2.png", middle, {.z = 100}), "", 48, {.z = 10});
    showDelay();
}

void CheckDialog::addLx() {
    // Each launch returns the wait until the next, so the stars go on for as long as the dialog is
    // open.
    scheduleOnce(&CheckDialog::addLx, launchShootingStars(this));
}

void CheckDialog::updateStar() {
    showGame();
    schedule(&CheckDialog::updateBlock);
}

void CheckDialog::showGame() {
    // A tile falls one window height a second, so heights read as seconds. With a delay of 0.1 the
    // lag is 0.3 windows: the first tile starts at 2.6, the second at 4.1, and they land 1.5 s
    // apart.
    const Vec2 lag(0, blockSpeed() * (mDelay + 0.2f));
    for (const auto& [name, height] : {std::pair{"mBlock1", 2.3f}, {"mBlock2", 3.8f}}) {
        mBlocks.emplace_back(addSprite(this, "gameSc/1_yx_pic_1.png", winSize().at(0.5f, height) + lag,
                                       {.name = name, .scale = 1.5f, .z = 1}));
    }
    Audio::playMusic(kTrack);
    Audio::setMusicVolume(1);
}

void CheckDialog::updateBlock(float seconds) {
    setBlockPos(seconds);
    // A loop, since a long frame or a shift by the player can carry both tiles past the line at
    // once. The front one is always the lowest.
    while (!mBlocks.empty() && mBlocks.front()->getPositionY() < lineCenter().y) {
        showTx();
        mBlocks.front()->removeFromParent();
        mBlocks.erase(mBlocks.begin());
    }
    if (!mBlocks.empty()) return;
    unschedule(&CheckDialog::updateBlock);
    scheduleOnce(&CheckDialog::updateStar, kPauseBetweenCycles);
}

void CheckDialog::showTx() {
    FunctionLibrary::getInstance()->doShake(GameData::getInstance()->getGunShake());
    addParticles(this, "gameSc/tx/13_tx_bai.plist", lineCenter(), {.scale = 1.3f});
}

void CheckDialog::setBlockPos(float seconds) {
    for (Node* block : mBlocks) block->setPositionY(block->getPositionY() - blockSpeed() * seconds);
}

void CheckDialog::changeDelay(float seconds) {
    playClick();
    // Whole hundredths, so that many steps end exactly on zero and on the limits.
    const float rounded = static_cast<float>(std::lround((mDelay + seconds) * 100)) / 100;
    const float wanted = GameData::kCheckTimeRange.bring(rounded);
    // A longer delay gives a negative argument, which raises the tiles: from 0.10 to 0.15 they go
    // up by 0.05 s of fall. At a limit the difference is zero and nothing moves.
    setBlockPos(mDelay - wanted);
    mDelay = wanted;
    showDelay();
}

void CheckDialog::showDelay() {
    mDelayLabel->setString(fmt::format("{:.2f}s", mDelay));
}

void CheckDialog::onOKCallback() {
    GameData* player = GameData::getInstance();
    if (mDelay != player->getCheckTime()) player->setCheckTime(mDelay);
    postNotification(notice::kChangeBlocksPosY);
    onQuitCallback();
}

void CheckDialog::onQuitCallback() {
    playClick();
    Audio::stopMusic();
    // The test track plays whatever the sound setting, so the setting is consulted before the
    // usual music comes back.
    if (GameData::getInstance()->getIsVoiceEnable()) GameData::getInstance()->PlayBackgroundMusic();
    removeFromParent();
}
