// The song list's tab bar, which can be dragged where the screen is too narrow for it.
#include "songlist/LevelLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gui/Kit.h"
#include "player/GameData.h"

namespace {

// The name is also the button's node name, by which onChangeBtnState() finds it again; the title
// key goes to the caption.
struct TabButton {
    SongTab tab;
    const char* name;
    const char* titleKey;
    float fontSize;
};

/// From the left.
constexpr std::array<TabButton, 5> kTabs{{{SongTab::All, "AllSong", "all", 33},
                                          {SongTab::Hot, "HotSong", "hot_Button", 36},
                                          {SongTab::New, "NewSong", "new", 33},
                                          {SongTab::Vip, "VipSong", "VIP", 33},
                                          {SongTab::Liked, "Like", "collection_Page", 33}}};

constexpr Size kTabSize(162, 84);
// Five tabs of 162 make 810, more than the design width of 720, so a window of 720 already needs
// dragging.
constexpr float kBarWidth = kTabSize.width * kTabs.size();
constexpr float kBarHeight = 78;
constexpr float kDesignWidth = 720;
/// A longer drag is no click.
constexpr float kClickSlop = 20;
constexpr Color kQuietTitle(172, 176, 217);

bool isBarScrollable() {
    return winSize().width < kBarWidth;
}

/// The bar's x when its left end shows.
float leftLimit() {
    return (kDesignWidth - winSize().width) / 2;
}

// The bar's x when its right end shows. A window 720 wide gives limits of 0 and -90; one 640 wide
// gives 40 and -130, where the bar's right end lies at 680, the window's right edge in design
// coordinates.
float rightLimit() {
    return kDesignWidth - kBarWidth - leftLimit();
}

}  // namespace

void LevelLayer::addTabBar(float bottom) {
    mTabBar =
        addNode(this, {isBarScrollable() ? leftLimit() : (kDesignWidth - kBarWidth) / 2, bottom}, {.name = "songTabs"});
    mTabBar->setContentSize({getWidth(), kBarHeight});

    // Where the first tab begins inside the bar. At a width of 720 off the iPad this is 0, and the
    // tabs' centres run from 81 to 729 in steps of 162.
    const float indent = getWidth() / 2 - (GameData::getInstance()->getIsIpad() ? 480 : kDesignWidth / 2);
    Vec2 position(indent + kTabSize.width / 2, kBarHeight / 2);
    for (const TabButton& tab : kTabs) {
        // Capturing the tab by reference is sound because it refers to an element of the static
        // table, which outlives the button.
        auto* button = addTouchArea(mTabBar, kTabSize, position, [this, &tab] { onChangeSongs(tab.tab); },
                                    {.effect = EClickEffect::None, .name = tab.name});
        addCentered(button, "level15/xz.png", {.name = "Sprite"});
        addSprite(button, "level14/xz.png", button->at(0.5f, 1) - Vec2(0, 2), {.name = "mSpXz"});
        addCaption(button, tab.titleKey, tab.fontSize, {.name = "Title"});
        position.x += kTabSize.width;
    }
    if (isBarScrollable()) addTabDragArea();
    // Comes last, since it looks up all the buttons by name and uses what it finds without a test.
    onChangeBtnState(currentSongTab());
}

void LevelLayer::addTabDragArea() {
    // The area is a child of the list, not of the bar, so it stays in place while the bar moves
    // under the finger.
    Node* area = addNode(this, {0, mTabBar->getPositionY()}, {.name = "mBtnNodeTouch", .z = 101});
    area->setContentSize(mTabBar->getContentSize());

    TouchHandlers drag;
    drag.began = [this, area](const Touch& touch) {
        if (!area->containsWorldPoint(touch.location)) return false;
        mBarDrag = 0;
        return true;
    };
    drag.moved = [this](const Touch& touch) {
        mTabBar->setPositionX(mTabBar->getPositionX() + touch.delta().x);
        // Adds distances without their sign: 15 to the right and 15 back make 30, which is past
        // the click limit although the bar is where it began.
        mBarDrag += std::abs(touch.delta().x);
    };
    drag.ended = drag.cancelled = [this] { onTouchBtnEnd(); };
    area->addTouchListener(drag);
}

void LevelLayer::onTouchBtnEnd() {
    // The bar may be pulled past its ends during a drag and slides back here: with limits of 0 and
    // -90, a bar dropped at 35 goes to 0 and one at -120 to -90. A touch that did not move it
    // starts no slide.
    if (mBarDrag > 0) slideTabBar(std::max(rightLimit(), std::min(mTabBar->getPositionX(), leftLimit())));
}

void LevelLayer::slideTabBar(float x) {
    if (!isBarScrollable()) return;
    // Ends an earlier slide, so that two moves do not pull at the bar together.
    mTabBar->stopAllActions();
    mTabBar->runAction(moveTo(0.1f, {x, mTabBar->getPositionY()}));
}

// The search has no button, so selecting it leaves all five in the quiet look. The middle tab,
// New, does not move the bar.
void LevelLayer::onChangeBtnState(SongTab selected) {
    for (const TabButton& tab : kTabs) {
        const bool isSelected = tab.tab == selected;
        const Node* button = mTabBar->getChildByName(tab.name);
        button->getChildByName("mSpXz")->setVisible(isSelected);
        button->getChildByName<Sprite>("Sprite")->setPicture(isSelected ? "level15/xz.png" : "level15/xz2.png");
        button->getChildByName("Title")->setColor(isSelected ? Color::White : kQuietTitle);
    }
    if (selected == SongTab::All || selected == SongTab::Hot) slideTabBar(leftLimit());
    if (selected == SongTab::Vip || selected == SongTab::Liked) slideTabBar(rightLimit());
}

void LevelLayer::onChangeSongs(SongTab tab) {
    // The exchange clears the drag whether or not the tab changes, so an old drag cannot block the
    // next click. A drag of exactly 20 still counts as a click.
    if (std::exchange(mBarDrag, 0) <= kClickSlop && tab != currentSongTab()) switchTo(tab);
}

void LevelLayer::onBtnCallBack() {
    // This press comes from a row, so a drag left over from the bar must not make onChangeSongs()
    // refuse it.
    mBarDrag = 0;
    onChangeSongs(SongTab::All);
}

void LevelLayer::onSearchSong() {
    // Skips the test for the current tab in onChangeSongs(), so a second search lists its new
    // results too.
    switchTo(SongTab::Search);
}

void LevelLayer::switchTo(SongTab tab) {
    GameData::showBtnMusic();
    onChangeBtnState(tab);
    // Must run before the current tab changes, because it files the offset under that tab. It must
    // also precede forgetOffset(): in a repeated search it would otherwise write the old offset
    // back.
    rememberOffset();
    // New results are read from the top.
    if (tab == SongTab::Search) forgetOffset(tab);
    GameData::getInstance()->setCurSelectType(static_cast<int>(tab));
    initLevelItems(true);
}
