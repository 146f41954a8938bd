// The page of themes, which shows one at a time.
#include "shop/TwistedEgg.h"

#include "gui/Kit.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

constexpr int kVideoTheme = 3;
constexpr char kPanel[] = "mThemeDi";
constexpr char kPreview[] = "mThemeSp";
constexpr char kSelected[] = "mThemeSelected";
constexpr char kPlate[] = "mThemeNameDi";
constexpr char kName[] = "mThemeName";
constexpr char kUseButton[] = "mUser";
constexpr char kInUseMark[] = "mCurUser";
constexpr char kVideoButton[] = "mAdUnlockBtn";

// Theme 3 gives level4/theme3.jpg here and the text key theme_3 below, so a new theme needs a
// picture and a text that follow this pattern.
std::string previewOf(int theme) {
    return fmt::format("level4/theme{}.jpg", theme);
}

std::string nameKeyOf(int theme) {
    return fmt::format("theme_{}", theme);
}

// Creates the parts that showTheme later looks up by name. A renamed or dropped part would break
// that lookup, which has no null checks.
void addPreview(Node* panel, int theme) {
    addCentered(panel, previewOf(theme), {.name = kPreview});
    addCentered(panel, "level4/sd_pf_pic_1.png", {.name = kSelected});
    Node* plate =
        addSprite(panel, "level4/sd_pf_bg_1.png", panel->at(0.5f, 0), {.anchor = anchor::kBottom, .name = kPlate});
    addCaption(plate, nameKeyOf(theme), 45, {.name = kName, .z = 10});
    addSprite(plate, "level4/sd_pf_bg_2.png", plate->center() + Vec2(0, 20));
}

}  // namespace

// Opens on the theme in use. The panel is built once with all its buttons, and showTheme, which
// needs them all in place, then decides what is visible.
void TwistedEgg::addThemeNode() {
    mThemeIndex = GameData::getInstance()->getCurTheme();
    mThemePage = addNode(this, {}, {.z = 10});
    Node* panel =
        addSprite(mThemePage, "level4/sd_pf_bg_3.png", winSize().center() - Vec2(0, 30), {.name = kPanel, .z = 1});
    addPreview(panel, mThemeIndex);
    addThemeArrow(panel, "themeLeftBtn", -1);
    addThemeArrow(panel, "themeRightBtn", 1);
    addThemeButtons(panel);
    showTheme();
    mThemeGunCallback(nullptr);
}

// The step also sets the side and the mirroring: -1 stands 290 left of the centre as drawn, 1
// stands 290 right and flipped. With adSwitch off the arrows are hidden and the page stays on the
// theme it opened with.
void TwistedEgg::addThemeArrow(Node* panel, const char* name, int step) {
    addButton(panel, "level14/sdpf_bt_2.png", panel->center() + Vec2(290.0f * step, 0),
              [this, step] { stepTheme(step); }, {.name = name, .visible = GameData::getInstance()->adSwitch})
        ->setFlippedX(step > 0);
}

void TwistedEgg::addThemeButtons(Node* panel) {
    // The use button, the in-use mark and the video button all stand on this spot, which works
    // because showTheme shows at most one of them.
    const Vec2 place = panel->at(0.5f, 0) - Vec2(0, 100);
    Node* use = addButton(panel, "level18/js_bt_2.png", place, [this] { onThemeUser(); }, {.name = kUseButton});
    addCaption(use, "use", 46, {.color = {170, 253, 255}, .z = 10})->setPosition(use->center() + Vec2(0, 5));

    addSprite(panel, "level14/sdpf_bt_1.png", place, {.name = kInUseMark});

    Node* video = addButton(panel, "level14/jsF_bt_1.png", place, [this] { onThemeTry(); }, {.name = kVideoButton});
    addCaption(video, "use", 46, {.color = {2, 97, 87}, .z = 10});
    addCentered(video, "level14/jsF_bt_1_2.png", {.visible = false});
}

// Redraws the panel from mThemeIndex and the stored player data. A locked theme 3 shows the video
// button, another locked theme shows none of the three, and an available one shows either the mark
// or the use button.
void TwistedEgg::showTheme() {
    const GameData* player = GameData::getInstance();
    const bool isCurrent = mThemeIndex == player->getCurTheme();
    const bool isAvailable = player->getThemeUnlock(mThemeIndex);

    const Node* panel = mThemePage->getChildByName(kPanel);
    panel->getChildByName<Sprite>(kPreview)->setPicture(previewOf(mThemeIndex));
    panel->getChildByName(kSelected)->setVisible(isCurrent);
    panel->getChildByName(kPlate)->getChildByName<MultiLangLabelTTF>(kName)->updateView(nameKeyOf(mThemeIndex));
    panel->getChildByName(kVideoButton)->setVisible(mThemeIndex == kVideoTheme && !isAvailable);
    panel->getChildByName(kUseButton)->setVisible(isAvailable && !isCurrent);
    panel->getChildByName(kInUseMark)->setVisible(isAvailable && isCurrent);
}

void TwistedEgg::onThemeLRbtnCallback() {
    // The page may not have been built yet; the callback is made all the same.
    if (mThemePage) showTheme();
    mThemeGunCallback(this);
}

void TwistedEgg::stepTheme(int step) {
    // The count is added first because % keeps the sign of a negative number. With 4 themes,
    // stepping left from 0 gives (0 - 1 + 4) % 4 = 3, and right from 3 gives 0.
    mThemeIndex = (mThemeIndex + step + GameData::kThemeCount) % GameData::kThemeCount;
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    onThemeLRbtnCallback();
}

void TwistedEgg::onThemeUser() {
    GameData* player = GameData::getInstance();
    if (player->getTryThemeNum(mThemeIndex)) {
        player->setTryThemeNum(mThemeIndex, true);
    } else {
        player->setCurTheme(mThemeIndex);
    }
    // Comes after the player data has changed, because the redraw reads the current theme from
    // there.
    onThemeLRbtnCallback();
    postNotification(notice::kChangeThemeTx);
}

void TwistedEgg::onThemeTry() {
    playRewardedVideo(
        this, {.scenario = "THEME_NEW", .placement = "themenew;skin", .onReward = [this] { unlockVideoTheme(); }});
}

// Names theme 3 itself and not the index on show, so the reward cannot land on another theme. Both
// values are stored before the redraw, which then swaps the video button for the in-use mark.
void TwistedEgg::unlockVideoTheme() {
    GameData* player = GameData::getInstance();
    player->setCurTheme(kVideoTheme);
    player->setThemeUnlock(kVideoTheme, true);
    onThemeLRbtnCallback();
    postNotification(notice::kChangeThemeTx);
}
