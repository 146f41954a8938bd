// The tab bar and the buttons in the corners.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "player/GameData.h"

namespace {

// Builds the tab buttons, the slot machine button and the settings corner, and keeps their icons
// and visibility in step with the open tab. kTabButtons is the single table behind both the
// building and changeIcon. The later methods find the buttons by name and rely on addBtnNode
// having run. Presses of the tabs, the slot machine and the settings button end in onGameBtn, and
// addBtnNode makes the first such press itself.
constexpr char kIconName[] = "songSp";
constexpr char kRedHint[] = "RedHint";
constexpr char kTabPicture[] = "level14/tab7.png";
constexpr float kTabY = 55.5f;

struct TabButton {
    const char* name;
    HomeScene::Tab tab;
    /// In button widths from the middle of the screen.
    int column;
    const char* icon;
    const char* selectedIcon;
    const char* titleKey;
    float titleX;
};

// A row ties a button name to its tab, place and pictures. The off-screen Home button has no row,
// so changeIcon does not touch it.
constexpr TabButton kTabButtons[] = {
    {homeButton::kSong, HomeScene::kSongTab, -1, "level14/yinyue1.png", "level14/yinyue2.png", "songs_Pag", 0.6f},
    {homeButton::kShop, HomeScene::kShopTab, 0, "level14/shop1.png", "level14/shop2.png", "Store", 0.6f},
    {homeButton::kCheckpoint, HomeScene::kCheckpointTab, 1, "level14/guaqia1.png", "level14/guaqia2.png", "stage_Pag",
     0.64f},
};

/// It hangs on the last button, so that it comes and goes with the tabs.
void addBarBackground(Node* lastButton) {
    Node* bar = addSprite(lastButton, "level14/tab.png", lastButton->at(1, 0.5f) + Vec2(120, -28),
                          {.anchor = anchor::kRight, .z = -1});
    Node* shadow = addSprite(bar, "level14/sy_bg_8.png", bar->at(1, 0), {.anchor = anchor::kBottomRight, .z = -2});
    stretchTo(shadow, {bar->getWidth(), shadow->getHeight()});
}

}  // namespace

void HomeScene::addBtnNode() {
    mButtons = addNode(this, {}, {.z = 101});
    addTabButtons();
    addSlotMachinesButton();
    // Has to come before the press below, because that press reaches setGameBtn, which looks up
    // the settings button on the scene.
    addCornerButtons();

    const bool isFirstGame = GameData::getInstance()->getIsFirstGame();
    // Keeps the opening press silent. onGameBtn sets the flag back to true, so the presses after
    // it make their sound.
    mPlaysClick = false;
    pressTab(isFirstGame ? homeButton::kHome : homeButton::kSong);
    // setGameBtn leaves the tab buttons alone for the Home tab, so a new player's are hidden here.
    if (isFirstGame) setBtnVisible(false);
}

void HomeScene::addTabButtons() {
    const Size window = winSize();
    const auto press = [this](Node* button) { onGameBtn(button); };

    std::vector<MultiLangLabelTTF*> titles;
    for (const TabButton& tab : kTabButtons) {
        // Opacity 0 hides only the button's own picture; the icon and title on it are still drawn.
        Node* button = addButton(mButtons, kTabPicture, {}, press,
                                 {.effect = EClickEffect::None, .name = tab.name, .opacity = 0, .z = 10});
        // Column 0 is the middle of the screen and -1 one button width to its left: in a window
        // 720 wide, a button of 200 stands at 360 - 200 = 160.
        button->setPosition(window.width / 2 + tab.column * button->getWidth(), kTabY);
        addSprite(button, tab.icon, button->at(0, 0.5f) - Vec2(45, 0),
                  {.anchor = anchor::kLeft, .name = kIconName, .z = 1});
        titles.push_back(addLabel(button, tab.titleKey, 30, button->at(tab.titleX, 0.45f) + Vec2(15, 0),
                                  {.maxWidth = 110, .name = "Title", .z = 2}));
    }
    shareFontSize(mButtons, titles);
    auto* checkpoint = mButtons->getChildByName<MySprite>(homeButton::kCheckpoint);
    // Replaces the shared handler, so that a tap records how the song was entered before the tab
    // opens. pressTab skips this and goes straight to onGameBtn.
    checkpoint->setCallback([this] { onClickCheckpointBtn(); });
    // Behind the other buttons too.
    checkpoint->setZOrder(9);
    addBarBackground(checkpoint);

    // Off screen: only the game itself presses it, for a new player.
    Node* home = addButton(mButtons, kTabPicture, window.at(-1, -1), press,
                           {.effect = EClickEffect::None, .name = homeButton::kHome, .z = 10});
    addSprite(home, "level4/sy_ic_8_2.png", {}, {.name = kIconName, .z = 1});
}

void HomeScene::addSlotMachinesButton() {
    constexpr char kPicture[] = "SlotMachines/zp_1.png";
    Node* button =
        addButton(mButtons, kPicture, {}, [this](Node* sender) { onGameBtn(sender); },
                  {.effect = EClickEffect::None, .name = nodeName::kSlotMachinesBtn, .opacity = 0, .z = 201});
    button->setPosition(button->getWidth() / 2 + 10, winSize().height - 245 - button->getHeight() / 2);
    addCentered(button, kPicture)
        ->runAction(ambient(repeatForever(animateNumbered("SlotMachines/zp_%d.png", 1, 3, 0.16f, true))));
}

void HomeScene::addCornerButtons() {
    const GameData* player = GameData::getInstance();
    Node* set = addButton(
        this, "level14/shezhi.png", winSize().at(1, 1) - Vec2(30, 25), [this](Node* sender) { onGameBtn(sender); },
        {.anchor = anchor::kTopRight, .effect = EClickEffect::None, .name = homeButton::kSet, .z = 99});
    // A child of the settings button, so it is hidden together with it on the other tabs.
    addButton(set, "level15/qidao.png", set->at(0, 0.5f) - Vec2(50, 0), [this] { onSignInBtn(); },
              {.effect = EClickEffect::None, .visible = player->adSwitch, .z = 99});
    if (player->getIsSettingRedHint()) {
        addSprite(set, "level14/sdjb_pic_3.png", set->at(0.75f, 0.75f), {.name = kRedHint, .scale = 0.65f});
    }
}

void HomeScene::clearSettingsHint() {
    // The removal tells whether the hint was there, so the stored flag is written only when there
    // was one to clear.
    if (getChildByName(homeButton::kSet)->removeChildByName(kRedHint)) {
        GameData::getInstance()->setIsSettingRedHint(false);
    }
}

void HomeScene::setGameBtn(Tab tab) {
    // Songs show the tab buttons and settings hide them; the shop, checkpoint and Home tabs keep
    // them as they were.
    if (tab == kSongTab || tab == kSetTab) setBtnVisible(tab == kSongTab);
    getChildByName(homeButton::kSet)->setVisible(tab == kSongTab);
    // The slot machine button needs both the right tab and adSwitch; setBtnVisible does not touch
    // it.
    mButtons->getChildByName(nodeName::kSlotMachinesBtn)
        ->setVisible((tab == kSongTab || tab == kShopTab) && GameData::getInstance()->adSwitch);
}

void HomeScene::changeIcon(Tab tab) {
    for (const TabButton& button : kTabButtons) {
        auto* icon = mButtons->getChildByName(button.name)->getChildByName<Sprite>(kIconName);
        // A tab without a row, such as Home, matches nothing, so all three buttons get their plain
        // icon.
        icon->setPicture(button.tab == tab ? button.selectedIcon : button.icon);
    }
}

void HomeScene::setBtnVisible(bool visible) {
    for (const char* name : {homeButton::kHome, homeButton::kSong, homeButton::kShop, homeButton::kCheckpoint}) {
        mButtons->getChildByName(name)->setVisible(visible);
    }
}
