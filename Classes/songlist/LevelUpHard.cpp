/*
 * Puts the pop-up together in the constructor and hands the song to the game when its button is
 * tapped. The panel is made first, since the strip, the label and the button hang on it and the
 * mask's touch handler asks it for its bounds. The record is checked for null before building and
 * again before starting. Tapping the button sets up the shared GameData and then asks
 * SongRecordManager to start.
 */
#include "songlist/LevelUpHard.h"

#include "gui/Kit.h"
#include "myad/DimmingMask.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Color kLilac{228, 186, 255};
constexpr int kHard = 1;

}  // namespace

LevelUpHard::LevelUpHard(SongRecordModel* record) : mRecord(record) {
    initView();
}

void LevelUpHard::onExit() {
    unscheduleAll();
    Node::onExit();
}

void LevelUpHard::initView() {
    if (!mRecord) return;
    mPanel = addSprite(this, "NewUi/hard/jstc_bg_1.png", winSize().at(0.5f, 0.53f), {.scale = 0.01f});
    addMask();
    // The panel grows from 0.01 to 1 in 0.3 s (0.2 + 0.1); until then a tap outside it does
    // nothing, so the tap that opened the pop-up can't close it half grown.
    mPanel->runAction(sequence(scaleThrough({{0.2f, 1.2f}, {0.1f, 1}}), call([this] { mIsReady = true; })));
    addStrip();
    addLabel(mPanel, "unlock", 43, mPanel->at(0.5f, 0.71f), {.color = kLilac, .maxWidth = mPanel->getWidth() - 60});
    addChallengeButton();
}

void LevelUpHard::addMask() {
    create_9scale_mask(this)->swallowTouches()->touch.ended = [this](const Touch& touch) {
        if (mIsReady && !mPanel->containsWorldPoint(touch.location)) removeFromParent();
    };
}

void LevelUpHard::addStrip() {
    Sprite* strip = addSprite(mPanel, "NewUi/hard/jstc_bg_2.png", mPanel->at(0.5f, 0.3f));
    const float middle = strip->getHeight() / 2;
    addSprite(strip, GameData::getInstance()->getSongIconIndex(mRecord->getIconType()), {0, middle},
              {.anchor = anchor::kLeft});
    // The title starts at 155 and may take the strip's width less 300, so it ends at least 145
    // short of the right edge, where the label of up to 120 sits.
    addText(strip, mRecord->getTitle(), 30, {155, middle},
            {.anchor = anchor::kLeft, .maxWidth = strip->getWidth() - 300});
    addLabel(strip, "hard_Page", 37, strip->at(0.97f, 0.5f),
             {.anchor = anchor::kRight, .color = kLilac, .maxWidth = 120});
}

void LevelUpHard::addChallengeButton() {
    Node* button = addButton(mPanel, "level7/sddy2_bt_1.png", mPanel->at(0.5f, -0.23f), [this] { onGameCallback(); });
    addCaption(button, "challenge", 40);
}

void LevelUpHard::onGameCallback() {
    if (!mRecord) return;
    GameData* player = GameData::getInstance();
    player->setLevelRankType(kHard);
    player->songEnterType = "normal";
    SongRecordManager::getInstance()->startGamePlay(mRecord->getID(), false, true, false);
}
