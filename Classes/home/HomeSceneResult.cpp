// The page after a lost stage: the score counts up, then the dial multiplies the run's coins. The coins and the box's
// points are booked at game over, as a song's result books them, so that no quit or kill on this page can lose them.
#include "home/HomeScene.h"

#include <algorithm>

#include "core/Log.h"
#include "gameplay/BlocksLayer.h"
#include "gamescene/GameReliveDialog.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "rewards/RotaryRewardNode.h"
#include "songlist/TopBarLayer.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"

namespace {

constexpr char kScoreLabel[] = "scoreLabel";
constexpr int kCoinPerk = 6;
/// Touches count again once no more than this is left to count up.
constexpr int kRestForTouches = 499;

// The gun's bonus is a percentage, and the result is cut to a whole number: 33 with 10 percent is
// 36.3 and gives 36. Without a gun the score is unchanged.
int scoreWithBonus(int score, const GunModel* gun) {
    if (!gun) return score;
    const auto raw = static_cast<float>(score);
    return static_cast<int>(raw + raw * static_cast<float>(gun->getAddGunScore()) / 100);
}

// The cap covers only the score's share, reached at 1000 points; the gun's reward comes on top. A
// score of 5000 with a reward of 20 gives 120.
int coinsFor(int score, const GunModel* gun) {
    return std::min(score / 10, 100) + (gun && gun->getGunTap() == kCoinPerk ? gun->getGunReward() : 0);
}

float secondsUntilDial(int score) {
    return score < 10 ? 0.9f : score < 100 ? 1.4f : 1.9f;
}

}  // namespace

int HomeScene::getExpForLevel(int level) {
    const std::int64_t n = level;
    // Works out 6n³ + 27n² + 21n - 54 in 64 bits, then cuts off the fraction of the division.
    // Level 20 gives 59166 / 10000, so 5; level 10 gives 8856 / 10000, so 0.
    const auto experience = static_cast<int>((((6 * n + 27) * n + 21) * n - 54) / 10000);
    Log::info("Level = {},Exp = {}", level, experience);
    return experience;
}

int HomeScene::getExpForMoney(int amount, int numerator, int denominator) {
    // Multiplying before dividing keeps precision: 7 * 3 / 2 is 10, where 3 / 2 first would give
    // 7. A zero denominator gives 0.
    const auto money = denominator == 0 ? 0 : static_cast<int>(std::int64_t{amount} * numerator / denominator);
    Log::info("mMoney = {}", money);
    return money;
}

int HomeScene::onPercentage() {
    const GameData* player = GameData::getInstance();
    // The box is full at 400 times its reward: with a reward of 25, a count of 5000 gives 50 and
    // 10000 gives 100. The reward must not be 0.
    return std::min(player->getCurCountBx() / (player->getCurRewardBx() * 4), 100);
}

void HomeScene::gameOver() {
    GameData* player = GameData::getInstance();
    player->setIsEndOfNoviceBoot(false);
    player->setBannterAdsVisible(true);
    addScoreNode();
    if (auto* offer = findInScene<GameReliveDialog>(nodeName::kGameReliveDialog)) offer->onRemove();
    removeFromScene(nodeName::kBgLayer);
    // Refilled here for the next stage.
    mRelivedTimes = kRevivesPerRun;
    Audio::stopMusic();

    BlocksLayer* field = getField();
    if (field) field->overHide();
    // Must precede the page and the timers below, which depend on the mTotalScore and mRewardCoins
    // that it sets. A missing field counts as a score of 0.
    bookScore(field ? field->getCurScore() : 0);
    addResultPage();

    // With a score of 0 there is no count-up, and so nothing that would take the mask away again.
    if (mTotalScore > 0) {
        addMc();
        scheduleOnce(&HomeScene::delayScoreReduce, 0.4f);
    }
    scheduleOnce(&HomeScene::delayRotaryRewardNode, secondsUntilDial(mTotalScore));

    trackEarlyGame("overpage", "song_star", "0");
    analytics().trackMultiEvent("FINISH_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914;FINISH_STATE_0914;START_LIFE_0914",
                                fmt::format("{};LEVEL_{};FLASE;{}", getSongName(), player->getCurCheckpoint(),
                                            field ? field->getLifeVal() : 0));
}

void HomeScene::bookScore(int score) {
    GameData* player = GameData::getInstance();
    // The record compares the score without the gun's bonus, while the coins and the gift box
    // below use the score with it.
    if (score > player->getPreAllBestScore()) player->setCurAllBestScore(score);
    if (!player->getDieFirstCheckpoint()) player->setDieFirstCheckpoint(true);

    const GunModel* gun = SongManager::getInstance()->getGunListId(player->getCurGun());
    mCurScore = mTotalScore = scoreWithBonus(score, gun);
    mRewardCoins = coinsFor(mTotalScore, gun);
    // The bar shows the coins when the dial's fly-in lands.
    if (const int coins = mRewardCoins + mGoldPickedCount; coins > 0) {
        // Widened before the addition, so that a large balance cannot overflow an int.
        player->setGoldNum(std::int64_t{player->getGoldNum()} + coins, "COIN_GAIN_TYPE", "ROTARY_NOMAL");
    }
    if (mTotalScore > 0) player->setCurCountBx(player->getCurCountBx() + mTotalScore);
}

void HomeScene::addResultPage() {
    Node* page =
        addSprite(this, "level18/js3_bg_0.jpg", winSize().center(), {.name = nodeName::kOverPrompt, .z = kResultZ});
    page->swallowTouches();
    mTopBar->setShowRewardCoins(true);

    const std::string title = fmt::format("LEVEL {}", GameData::getInstance()->getCurCheckpoint());
    const Vec2 scorePlace = page->center() + Vec2(0, 320);
    reveal(addText(page, title, 58, page->center() + Vec2(0, 420), {.color = {239, 240, 255}}), 0.2f);
    reveal(addBitmapText(page, "level9/js_sz_2.fnt", "0", scorePlace, {.name = kScoreLabel}), 0.4f);
    reveal(addSprite(page, "level18/js_pic_2.png", scorePlace + Vec2(0, 60), {.name = "scoreTop"}), 0.4f);
}

void HomeScene::addMc() {
    addTouchBlocker(this, 10000, nodeName::kTouchPrompt);
}

void HomeScene::addRewardExpEnd() {
    removeChildByName(nodeName::kTouchPrompt);
}

void HomeScene::delayScoreReduce() {
    schedule(&HomeScene::onScoreReduce, 0.03f);
    // A score of 499 or less frees touches as the count starts; only higher ones keep the mask for
    // some steps.
    if (mCurScore <= kRestForTouches) addRewardExpEnd();
}

void HomeScene::onScoreReduce() {
    // Each step takes a tenth of the rest but at least 2, so the count slows down yet still ends.
    // From 500 it goes to 450; from 1 the step would give -1, which is held at 0 so that the timer
    // stops.
    mCurScore = std::max(mCurScore - std::max(mCurScore / 10, 2), 0);
    if (mCurScore <= kRestForTouches) addRewardExpEnd();
    if (mCurScore == 0) unschedule(&HomeScene::onScoreReduce);

    // The count goes on without a page or label; only the display is skipped.
    const Node* page = getChildByName(nodeName::kOverPrompt);
    if (auto* label = page ? page->getChildByName<BitmapLabel>(kScoreLabel) : nullptr) {
        label->setString(std::to_string(mTotalScore - mCurScore));
    }
}

void HomeScene::delayRotaryRewardNode() {
    auto* dial = RotaryRewardNode::create(mRewardCoins + mGoldPickedCount);
    // bookScore() has already added this same sum to the player's coins, and the dial is told so.
    dial->setRewardBooked(true);
    dial->setContinueCallback([this] { homeCallback(); });
    addChild(dial, kPanelZ);
}
