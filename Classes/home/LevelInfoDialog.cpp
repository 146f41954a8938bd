/*
 * Shows a snapshot. The constructor collects the level, the songs and the rewards of the level
 * above it, and sizes the panel from the number of songs, so all of that stands before initView
 * lays anything out. The header, experience row, rewards and song rows are placed from the top
 * edge of mBgSize, so a longer song list stretches the panel below them without shifting their
 * spacing. The experience is fetched separately, while the view is being built.
 */
#include "home/LevelInfoDialog.h"

#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "player/LevelInfoManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Color kExpColor{244, 192, 255};
constexpr Color kTipColor{138, 152, 255};
constexpr Color kTitleColor{48, 150, 255};

}  // namespace

LevelInfoDialog::LevelInfoDialog() {
    const LevelInfoManager* levels = LevelInfoManager::getInstance();
    mLevel = levels->getLevelNum();
    // Songs and rewards are both asked for mLevel + 1: at level 4 the dialog shows those of level
    // 5. Null records are dropped here, which lets addSongRows use each one unchecked and keeps
    // the panel's height in step with the rows drawn.
    for (SongRecordModel* record : SongRecordManager::getInstance()->getRecordsByLevel(mLevel + 1)) {
        if (record) mLevelSongs.emplace_back(record);
    }
    mRewardGold = levels->getLevelUpRewardGold(mLevel + 1);
    mRewardDiamond = levels->getLevelUpRewardDiamond(mLevel + 1);
    // Three songs give a height of 430 + 3 * 55 = 595.
    setBgSize({kWidth, kBaseHeight + kRowPitch * static_cast<float>(mLevelSongs.size())});
    setCancelPNG("level_info/cancel.png");
}

int LevelInfoDialog::percentOf(int current, int needed) {
    // Multiplying first keeps the fraction that integer division would lose: 50 of 120 gives 5000
    // / 120 = 41, whereas 50 / 120 alone is 0.
    return needed == 0 ? 0 : current * 100 / needed;
}

void LevelInfoDialog::initView() {
    addModalMask(this);
    addNineSlice(mPanel, "level_info/bg.png", {60, 60, 80, 80}, mBgSize, mBgSize.center(), {.z = -2});
    addHeader();
    addExperience();
    addRewards();
    addSongRows();
}

void LevelInfoDialog::addHeader() {
    Node* header =
        addSprite(mPanel, "img/dialog_levelinfo_top.png", mBgSize.at(0.5f, 1), {.anchor = anchor::kTop, .z = -1});
    scaleToWidth(header, mBgSize.width);
    Node* badge = addSprite(mPanel, "level_info/lv_bg.png", mBgSize.at(0.5f, 1) - Vec2(0, 20));
    addCaptionText(badge, fmt::format("{}", mLevel), 82, {.name = "levelNumber"});
}

void LevelInfoDialog::addExperience() {
    const LevelInfoManager* levels = LevelInfoManager::getInstance();
    const int current = levels->getNextLevelCurrentXP();
    const int needed = levels->getNextLevelTotalXP();

    Node* row = addNode(mPanel, mBgSize.at(0.5f, 1) - Vec2(0, 135));
    row->setContentSize({mBgSize.width, 50});
    row->setAnchorPoint(anchor::kCenter);
    Node* caption = addText(row, "EXP", 55, {}, {.anchor = anchor::kBottomRight, .color = kExpColor});
    auto* bar = vkrUIProgressBar::create("level_info/exp_front.png", "level_info/exp_bg.png");
    bar->setName("expBar");
    // Centres caption and bar as one group. The caption is anchored at its right edge, so it ends
    // at left, where the bar begins. With a row of 664, a caption of 100 and a bar of 400, left is
    // 182 and the group runs from 82 to 582, with 82 free on both sides.
    const float left = (row->getWidth() + caption->getWidth() - bar->getWidth()) / 2;
    caption->setPosition({left, 0});
    addText(caption, "EXP", 55, {caption->getWidth() / 2, 5}, {.anchor = anchor::kBottom, .color = kExpColor});
    put(row, bar, {left + bar->getWidth() / 2, bar->getHeight() / 2 + 10});
    bar->setPercentage(static_cast<float>(percentOf(current, needed)));
    addText(bar, fmt::format("{}/{}", current, needed), 34, {}, {.color = {46, 174, 255}, .name = "expText", .z = 1});
}

void LevelInfoDialog::addRewards() {
    addLabel(mPanel, "level_reward_tip", 34, {40, mBgSize.height - 230},
             {.anchor = anchor::kLeft, .color = kTipColor, .maxWidth = mBgSize.width - 80});
    addSprite(mPanel, "level_info/line_red.png", mBgSize.at(0.5f, 1) - Vec2(0, 260));
    Node* strip = addSprite(mPanel, "level_info/gold_bg.png", mBgSize.at(0.5f, 1) - Vec2(0, 322));
    const float middle = strip->getHeight() / 2;
    addSprite(strip, "level_info/diamond.png", {124, middle});
    addText(strip, fmt::format("+ {}", mRewardDiamond), 32, {175, middle},
            {.anchor = anchor::kLeft, .name = "diamonds"});
    addSprite(strip, "level_info/gold.png", {438, middle});
    addText(strip, fmt::format("+ {}", mRewardGold), 32, {480, middle}, {.anchor = anchor::kLeft, .name = "coins"});
}

void LevelInfoDialog::addSongRows() {
    // The last row stays 68 above the bottom edge whatever the count: each further song adds 55 to
    // the height and places the last row 55 lower.
    float top = mBgSize.height - 417;
    for (const SongRecordModel* record : mLevelSongs) {
        Node* row = addSprite(mPanel, "level_info/song_bg.png", {mBgSize.width / 2, top}, {.name = "songRow"});
        addText(row, record->getTitle(), 33, {65, row->getHeight() / 2},
                {.anchor = anchor::kLeft, .color = kTitleColor, .maxWidth = row->getWidth() - 90});
        top -= kRowPitch;
    }
}
