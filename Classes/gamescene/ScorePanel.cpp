/*
 * Lays out the result once, in the constructor, and gives each part a delay so that they appear
 * one after another. addCrowns works out mScoreDelay from the number of crowns it pops, so it must
 * run before addScore and addCoins, which wait for that moment. Afterwards the owner only changes
 * the score's text and, for a record, shows the label beside it.
 */
#include "gamescene/ScorePanel.h"

#include "gamescene/GameResult.h"
#include "gui/Kit.h"
#include "songs/SongManager.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFirstCrownDelay = 0.4f;
constexpr float kCrownSeconds = 0.31f;
constexpr int kSlots = GameResult::kCrownsPerLap;

void popCrown(Node* crown, float wait) {
    const ActionPtr chime = call([] { SongManager::getInstance()->playEffect("mp3/gsxx.mp3"); });
    // Scale 0 hides the crown while it waits. The pop then overshoots to 2 and settles at 1 within
    // kCrownSeconds, so the next crown starts after this one has landed.
    crown->setScale(0);
    crown->runAction(sequence(delay(wait), chime, scaleThrough({{0.05f, 2}, {0.25f, 1}})));
}

}  // namespace

ScorePanel::ScorePanel(const GameResult& result, int coins, Vec2 top) {
    setName(kName);
    addTitle(result.title, top - Vec2(0, 130));
    addCrowns(result.crowns, top - Vec2(0, 240));
    addScore(result.isNewRecord, top - Vec2(0, 360));
    addCoins(coins, top + Vec2(92, -372));
}

void ScorePanel::addTitle(std::string_view title, Vec2 position) {
    reveal(addSprite(this, "level18/js3_bg_2.png", position), kFadeSeconds, 0.2f);
    reveal(addText(this, title, 46, position, {.color = {186, 246, 255}, .maxWidth = 560}), kFadeSeconds, 0.2f);
}

void ScorePanel::addCrowns(int crowns, Vec2 position) {
    // A full first lap still counts as the first. With 3 slots, 5 crowns are a second lap with 2
    // filled, and the score waits 0.4 + 2 * 0.31 = 1.02 seconds; 3 crowns fill all the slots and
    // give 1.33.
    const bool isSecondLap = crowns > kSlots;
    const int filled = isSecondLap ? crowns - kSlots : crowns;
    mScoreDelay = kFirstCrownDelay + kCrownSeconds * filled;

    for (int i = 0; i < kSlots; ++i) {
        const bool isMiddle = i == 1;
        // The slots stand at -110, 0 and 110 from the centre, the middle one raised and slightly
        // larger.
        Sprite* slot = addSprite(this, isSecondLap ? "level9/js_ic_7_1.png" : "level9/js_ic_3_1.png",
                                 position + Vec2(110 * (i - 1), isMiddle ? 18 : 0), {.scale = isMiddle ? 1 : 0.9f});
        reveal(slot, kFadeSeconds, kFirstCrownDelay);
        // Slots beyond the filled ones keep only their empty picture.
        if (i >= filled) continue;
        popCrown(addCentered(slot, isSecondLap ? "level9/js_ic_7.png" : "level9/js_ic_3.png"),
                 kFirstCrownDelay + kCrownSeconds * i);
    }
}

void ScorePanel::addScore(bool isNewRecord, Vec2 position) {
    mScoreLabel = addBitmapText(this, "level9/js_sz_2.fnt", "0", position, {.name = "scoreLabel"});
    reveal(mScoreLabel, kFadeSeconds, mScoreDelay);
    // The label exists only for a record and starts hidden; showNewRecord takes a null label to
    // mean that there is none.
    if (isNewRecord) {
        mNewRecordLabel = addLabel(this, "new_record", 26, position,
                                   {.anchor = anchor::kLeft,
                                    .color = {255, 209, 85},
                                    .maxWidth = 240,
                                    .name = "newReocrdLabel",
                                    .visible = false});
    }
    reveal(addSprite(this, "level18/js_pic_2.png", position + Vec2(0, 60), {.name = "scoreTop"}), kFadeSeconds,
           mScoreDelay);
}

void ScorePanel::addCoins(int coins, Vec2 left) {
    // Made first because the icon is placed by the width of this text.
    Node* amount =
        addText(this, fmt::format("+{}", coins), 39, left, {.anchor = anchor::kLeft, .color = {133, 127, 238}});
    Node* icon = addSprite(this, "rotaryreward/coin_cion.png", left + Vec2(amount->getWidth() + 10, 0),
                           {.anchor = anchor::kLeft, .scale = 0.6f});
    for (Node* node : {amount, icon}) reveal(node, kFadeSeconds, mScoreDelay);
}

void ScorePanel::showScore(int score) {
    if (mScoreLabel) mScoreLabel->setString(std::to_string(score));
}

void ScorePanel::showNewRecord() {
    if (!mScoreLabel || !mNewRecordLabel) return;
    // Placed now, not when it was made, because the offset is half the score's current size. Call
    // this after the final showScore, or more digits will leave the label in the wrong place.
    mNewRecordLabel->setPosition(mScoreLabel->getPosition() + mScoreLabel->center() - Vec2(10, 10));
    mNewRecordLabel->setVisible(true);
    reveal(mNewRecordLabel, kFadeSeconds, 0.31f);
}
