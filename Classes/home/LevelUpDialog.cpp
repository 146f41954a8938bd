/*
 * Gathers levels first and draws them afterwards. takeLevel runs for the current level in the
 * constructor and again for each level gained in climbLevels; the rewards add up, while the songs
 * and the panel size are replaced by those of the latest level. The first onEnter climbs and pays
 * before the base makes the panel, because initView lays out the finished level, songs and sums.
 * The entrance animations then run side by side, each on its own delays, and a play button finds
 * its song again through its tag.
 */
#include "home/LevelUpDialog.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "player/LevelInfoManager.h"
#include "player/SlashEffect.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Size kRowSize{610, 166};
constexpr float kIconHeight = 167;
constexpr float kPopSeconds = 0.15f;

/// A reward on the strip: its icon grows in and settles where the level information dialog shows it, while its
/// amount slides in from the left.
struct StripReward {
    const char* icon;
    const char* name;
    // The icon moves 43 to the right from here, so the coin goes from 395 to 438 and the diamond
    // from 81 to 124.
    float iconStartX;
    float amountStartX;
    float amountX;
};

constexpr StripReward kCoinReward{"level_info/gold.png", "coins", 395, 400, 480};
constexpr StripReward kDiamondReward{"level_info/diamond.png", "diamonds", 81, 80, 175};

// Icon and amount both wait 0.15 s. The icon starts 34 below the middle at a hundredth of its
// size, and the move by {43, 34} brings it back up to the middle while it overshoots to 1.2 before
// settling at 1. Changing the start offset means changing that move as well.
void flyInReward(Node* strip, const StripReward& reward, int amount) {
    const float middle = strip->getHeight() / 2;
    Node* sprite = addSprite(strip, reward.icon, {reward.iconStartX, middle - 34}, {.opacity = 0, .scale = 0.01f});
    sprite->runAction(
        sequence(delay(0.15f), fadeIn(0.01f), spawn(moveBy(0.15f, {43, 34}), scaleTo(0.15f, 1.2f)), scaleTo(0.15f, 1)));
    Node* text = addText(strip, fmt::format("+ {}", amount), 32, {reward.amountStartX, middle},
                         {.anchor = anchor::kLeft, .name = reward.name, .opacity = 0});
    text->runAction(sequence(delay(0.15f), spawn(fadeIn(0.2f), moveTo(0.2f, {reward.amountX, middle}))));
}

}  // namespace

LevelUpDialog::LevelUpDialog() {
    const LevelInfoManager* levels = LevelInfoManager::getInstance();
    mLevel = levels->getLevelNum();
    // Counts the current level's rewards before any climb and gives the panel a valid size even if
    // no further level is gained.
    takeLevel(mLevel);
    setCancelPNG("level_info/cancel.png");
}

// Adds to the sums but replaces the list. Built at level 4 and climbing to 6, with 100, 120 and
// 150 gold for levels 4, 5 and 6, the dialog ends with 370 gold and only the songs of level 6. Two
// songs there make the panel 410 + 2 * 180 = 770 high.
void LevelUpDialog::takeLevel(int level) {
    const LevelInfoManager* levels = LevelInfoManager::getInstance();
    mLevel = level;
    mLevelSongs.clear();
    for (SongRecordModel* record : SongRecordManager::getInstance()->getRecordsByLevel(level)) {
        // Null records are left out, so addSongRow can use its record unchecked and the height
        // matches the rows.
        if (record) mLevelSongs.emplace_back(record);
    }
    mRewardGold += levels->getLevelUpRewardGold(level);
    mRewardDiamond += levels->getLevelUpRewardDiamond(level);
    setBgSize({kWidth, kBaseHeight + kRowPitch * static_cast<float>(mLevelSongs.size())});
}

// Entering again with the panel already made neither climbs nor pays a second time.
void LevelUpDialog::onEnter() {
    // Before the base makes the panel, whose size follows the songs of the level reached.
    if (!mPanel) climbLevels();
    NinePNGBaseDialog::onEnter();
}

void LevelUpDialog::climbLevels() {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    for (;;) {
        // Adding 0 brings no new experience; the call is made for its answer, whether the level
        // rose. With two levels to gain it runs three times, and the last answer ends the loop.
        const bool rose = levels->addLevelXPValue(0);
        postNotification(notice::kLevelUp);
        if (!rose) break;
        takeLevel(levels->getLevelNum());
    }
    payRewards();
}

// Runs after the climb, on the full sums. Each balance is widened to 64 bits before the addition,
// so the sum does not wrap in an int. The notifications follow both writes, so a listener that
// reads the balances finds the new ones.
void LevelUpDialog::payRewards() const {
    GameData* player = GameData::getInstance();
    // A level's reward is no purchase and no placement: it sends no coin event.
    player->setGoldNum(std::int64_t{player->getGoldNum()} + mRewardGold);
    player->setDiamondNum(std::int64_t{player->getDiamondNum()} + mRewardDiamond);
    postNotification(notice::kGoldUp);
    postNotification(notice::kDiamondUp);
}

void LevelUpDialog::onExit() {
    // Stops the pop started by celebrate, whose later steps would still add particles and show the
    // badge.
    if (mPanel) mPanel->stopAllActions();
    NinePNGBaseDialog::onExit();
}

void LevelUpDialog::initView() {
    addModalMask(this);
    addNineSlice(mPanel, "level_info/bg.png", {60, 60, 80, 80}, mBgSize, mBgSize.center(), {.z = -2});
    addSprite(mPanel, "img/dialog_levelinfo_top.png", mBgSize.at(0.5f, 1), {.anchor = anchor::kTop, .z = -1});
    addTitle();
    addRewardStrip();
    addSprite(mPanel, "level_info/line_red.png", mBgSize.at(0.5f, 1) - Vec2(0, 328));
    addSongRows();
    celebrate();
    allElementsFadeIn();
    // Has to follow allElementsFadeIn: an action running on the button by then is ended, and the
    // opacity stays at 128, about half.
    mCancelButton->stopAllActions();
    mCancelButton->setOpacity(128);
    // Without songs there is no last row to bring the button back, so it must show from the start.
    mCancelButton->setVisible(mLevelSongs.empty());
}

void LevelUpDialog::addTitle() {
    const Vec2 top = mBgSize.at(0.5f, 1);
    constexpr Color kPink{244, 192, 255};
    // The title is drawn twice; the white copy comes second and 5 higher, which leaves the pink
    // one showing as a lower edge.
    addText(mPanel, "LEVEL UP", 75, top - Vec2(0, 145), {.color = kPink, .outline = {kPink, 1}});
    addText(mPanel, "LEVEL UP", 75, top - Vec2(0, 140), {.outline = {Color::White, 1}});

    // Stays hidden until celebrate reveals it, so this must have run before celebrate's second
    // step uses mBadge.
    mBadge = addSprite(mPanel, "level_info/lv_bg.png", top - Vec2(0, 18), {.name = "levelBadge", .visible = false});
    const std::string number = fmt::format("{}", mLevel);
    addText(mBadge, number, 89, mBadge->center() - Vec2(0, 4), {.color = {228, 114, 165}, .maxWidth = 130});
    addText(mBadge, number, 89, mBadge->center(), {.maxWidth = 130, .name = "levelNumber"});
}

void LevelUpDialog::addRewardStrip() {
    Node* strip = addSprite(mPanel, "level_info/gold_bg.png", mBgSize.at(0.5f, 1) - Vec2(0, 265));
    flyInReward(strip, kCoinReward, mRewardGold);
    flyInReward(strip, kDiamondReward, mRewardDiamond);
}

void LevelUpDialog::addSongRows() {
    for (int k = 0; k < static_cast<int>(mLevelSongs.size()); ++k) {
        Node* row = addSongRow(mLevelSongs[k], k);
        const bool last = k + 1 == static_cast<int>(mLevelSongs.size());
        // Rows start 0.3 s apart and slide for 0.2 s. With three songs the last one starts at 0.6
        // + 0.6 = 1.2 s, and the close button returns at 1.4 s.
        row->runAction(sequence(delay(0.6f + 0.3f * k), easeOut(moveTo(0.2f, {mBgSize.width / 2, row->getPositionY()})),
                                call([this, last] {
                                    if (last) mCancelButton->setVisible(true);
                                })));
    }
}

Node* LevelUpDialog::addSongRow(SongRecordModel* record, int index) {
    // This is the row's top edge, as the node is anchored there. The last row's top is 243 above
    // the panel's bottom for any number of songs, which leaves 77 below a row 166 high.
    const float top = mBgSize.height - 347 - kRowPitch * index;
    Node* row = addNode(mPanel, {-mBgSize.width, top}, {.anchor = anchor::kTop, .name = "songRow"});
    row->setContentSize(kRowSize);
    addNineSlice(row, "bg_grey.9.png", {20, 20, 10, 10}, kRowSize, row->center(), {.opacity = 128})
        ->setColor({219, 246, 255});

    Node* icon = addSprite(row, GameData::getInstance()->getSongIconIndex(record->getIconType()), {0, 83},
                           {.anchor = anchor::kLeft});
    // Brings icons of different sizes to one height: a picture 334 high is scaled by 0.5. The
    // check avoids dividing by zero when the picture has no height.
    if (icon->getHeight() > 0) icon->setScale(kIconHeight / icon->getHeight());
    addText(row, record->getTitle(), 29, {200, 133},
            {.anchor = anchor::kLeft, .color = {83, 115, 173}, .maxWidth = kRowSize.width - 220});
    addPlayButton(row, index);
    return row;
}

void LevelUpDialog::addPlayButton(Node* row, int index) {
    // The index goes into the tag, which is how onSongPlayed knows the row. It must match the
    // song's place in mLevelSongs.
    MySprite* play = addButton(row, "level_info/btn_play.png", {507, 44},
                               [this](Node* sender) { onSongPlayed(sender); }, {.name = "btnPlay", .tag = index});
    addCentered(play, "level_info/btn_play_light.png")->runAction(ambient(loop(fadeOut(1.3f), fadeIn(1.3f))));
    createSlashOnNode(play, {.stencilImage = "level_info/btn_play.png",
                             .shineImage = "level_info/btn_play_slash.png",
                             .moveTime = 0.6f,
                             .fadeTime = 0.01f,
                             .repeat = true,
                             .endDelay = 2,
                             .startDelay = 0.01f,
                             .fitHeight = true});
    addCaption(play, "btn_play", 32, {.z = 2});
}

void LevelUpDialog::celebrate() {
    // An earlier run is stopped first, so two sequences never scale the panel at once. The panel
    // grows past its size to 1.15 in 0.15 s, throws the particles, and is back at 1 after 0.3 s,
    // when the badge pops in.
    mPanel->stopAllActions();
    mPanel->setScale(0.1f);
    mPanel->runAction(sequence(scaleTo(kPopSeconds, 1.15f), call([this] {
                                   addParticles(mPanel, "particle/levelup_blocks.plist",
                                                mBgSize.at(0.5f, 1) - Vec2(0, 208), {.z = 3});
                               }),
                               scaleTo(kPopSeconds, 1), call([this] {
                                   mBadge->setVisible(true);
                                   mBadge->setScale(0.1f);
                                   mBadge->runAction(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.5f, 1)));
                                   addParticles(mPanel, "particle/go_sjxx_2.plist", mBadge->getPosition(), {.z = 3});
                               })));
}

void LevelUpDialog::onSongPlayed(Node* sender) {
    // The tag is the song's place in the list.
    const int index = sender ? sender->getTag() : -1;
    // A missing sender arrives here as -1 and is turned away together with tags outside the list.
    if (index < 0 || index >= static_cast<int>(mLevelSongs.size())) return;
    mSongSelectCallback(this, mLevelSongs[index].get());
}
