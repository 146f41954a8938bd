// The frame around the pages.
#include "shop/TwistedEgg.h"

#include "gui/Kit.h"
#include "myad/VideoAdsHandler.h"
#include "player/GameData.h"
#include "scene/ScrollView.h"

namespace {

constexpr char kTabIcon[] = "mIconSp";
constexpr char kUpperBlocker[] = "mTouchUpBtn";
constexpr char kLowerBlocker[] = "mTouchDownBtn";
constexpr float kListBottom = 55;

struct Tab {
    TwistedEgg::Page page;
    const char* button;
    const char* highlight;
    int icon;
};

// The order here is the order on the screen. The page values are not consecutive, so a tab is
// found by its page and not by its index.
constexpr Tab kTabs[] = {
    {TwistedEgg::kGunPage, "gunBtn", "gunMc", 1},
    {TwistedEgg::kSkinPage, "skinBtn", "skinMc", 2},
    {TwistedEgg::kThemePage, "themeBtn", "themeMc", 3},
    {TwistedEgg::kCoinPage, "goldBtn", "goldMc", 5},
};

// Icon 1 gives scqx_pic_1.png, or scqx_pic_1_2.png when dim.
std::string iconOf(const Tab& tab, bool dim) {
    return fmt::format("level14/scqx_pic_{}{}.png", tab.icon, dim ? "_2" : "");
}

// Hides the selected button by opacity and not by visibility, because the highlight and the icon
// are its children and have to stay on show.
void setBtn(Node& row, const Tab& tab, bool selected) {
    Node* button = row.getChildByName(tab.button);
    button->setOpacity(selected ? 0 : 255);
    button->getChildByName(tab.highlight)->setVisible(selected);
    button->getChildByName<Sprite>(kTabIcon)->setPicture(iconOf(tab, !selected));
}

}  // namespace

bool TwistedEgg::init() {
    observe(notice::kOnAdGoldCallBack, &TwistedEgg::onAdGoldCallBack);
    observe(notice::kSetSongUnlock, &TwistedEgg::setSongUnlock);
    // Opens the guns page anew, whichever page is showing, so that its rows are built from the new
    // state.
    observe(notice::kOnGunUnLock, [this] { showNode(kGunPage); });
    initView();
    return true;
}

void TwistedEgg::onExit() {
    GameData::getInstance()->setBannterAdsVisible(false);
    // Drops the video callbacks, so that none of them runs for a shop that has left the stage.
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    Node::onExit();
}

void TwistedEgg::initView() {
    addBackdrop();
    addTabs();
    // Ticks every second on all pages, not just on the one with the coins.
    schedule(&TwistedEgg::onUpdateAdTime, 1);
}

void TwistedEgg::addBackdrop() {
    Node* backdrop = addScrim(this, 0);
    TouchHandlers& touch = backdrop->swallowTouches()->touch;
    touch.began = [this, backdrop](const Touch& press) {
        // Accepts one finger at a time: the exchange returns the old flag, so the first touch gets
        // in and sets it, and a second is refused while it is set. A point outside the backdrop
        // leaves the flag alone.
        return backdrop->containsWorldPoint(press.location) && !std::exchange(mIsTouching, true);
    };
    // A cancelled touch has to clear the flag as well, or onTab would ignore the tabs from then
    // on.
    touch.ended = touch.cancelled = [this] { mIsTouching = false; };
}

void TwistedEgg::addTabs() {
    constexpr float kTabSpacing = 144;
    mTabRow = addNode(this, {}, {.name = "mBtnNode", .z = 10});
    GameData::addNodeRunAction(mTabRow);

    // With a spacing of 144, the four tabs stand at -211, -67, 77 and 221 from the centre.
    Vec2 position = winSize().center() + Vec2(-211, 350);
    for (const Tab& tab : kTabs) {
        // Holding `tab` by reference is sound because it names an element of kTabs, which lives as
        // long as the program.
        Node* button = addButton(mTabRow, "level14/scqx_bt_2.png", position, [this, &tab] { onTab(tab.page); },
                                 {.effect = EClickEffect::None, .name = tab.button, .z = 10});
        Node* highlight = addCentered(button, "level14/scqx_bt_1.png", {.name = tab.highlight, .visible = false});
        addSprite(highlight, "level14/xz.png", highlight->at(0.5f, 1) + Vec2(0, 10), {.name = "mXz"});
        addSprite(button, iconOf(tab, false), button->at(0.5f, 0.55f), {.name = kTabIcon, .z = 10});
        position.x += kTabSpacing;
    }
}

// The click sounds on every tap, but the page changes only if no finger holds the backdrop and the
// tab's page is not already open.
void TwistedEgg::onTab(Page page) {
    GameData::showBtnMusic();
    if (!mIsTouching && !getPage(page)) showNode(page);
}

// Rebuilds the page even if it is the one showing, which callers use to refresh it; the check for
// an open page is in onTab.
void TwistedEgg::showNode(Page page) {
    resetLayer();
    switch (page) {
        case kGunPage: addGunNode(); break;
        case kSkinPage: addSkinNode(); break;
        case kCoinPage: addGoldNode(); break;
        case kThemePage: addThemeNode(); break;
    }
    for (const Tab& tab : kTabs) setBtn(*mTabRow, tab, tab.page == page);
}

// Not null only for the page that is showing, as resetLayer clears all four pointers before a new
// one is built.
Node* TwistedEgg::getPage(Page page) const {
    switch (page) {
        case kGunPage: return mGunPage;
        case kSkinPage: return mSkinPage;
        case kCoinPage: return mCoinPage;
        case kThemePage: return mThemePage;
    }
    return nullptr;
}

void TwistedEgg::resetLayer() {
    // The skin page leaves its blockers to the next page; they lie beneath its list, whose rows test their clipping.
    const bool takesBlockers = mGunPage || mCoinPage;
    for (const Node* list : {mGunPage, mSkinPage, mCoinPage}) {
        // These three are the contents of a scroll view, so the view around them is what has to
        // go. The theme page is removed directly.
        if (list) removeChild(list->getParent());
    }
    removeChild(mThemePage);
    mGunPage = mSkinPage = mCoinPage = mThemePage = nullptr;
    if (takesBlockers) {
        removeChildByName(kUpperBlocker);
        removeChildByName(kLowerBlocker);
    }
}

// Wraps a finished page in a scroll view that reaches from 55 above the bottom to 300 above the
// window's centre. `lastRowY` is the height of the top row's centre, and 90 more leaves room for
// its upper half.
void TwistedEgg::addScrollView(Node* page, const char* name, float lastRowY) {
    const float top = winSize().height / 2 + 300;
    auto* view =
        put(this, ScrollView::create({winSize().width, top - kListBottom}, page), {0, kListBottom}, {.name = name});
    view->setContentSize({winSize().width, lastRowY + 90});
    view->scrollToStart();
    GameData::addNodeRunAction(view);
    addTouchMc(top, kListBottom);
}

// Lays invisible buttons over the strips above and below the list, so that a touch there does not
// reach rows scrolled out of view.
void TwistedEgg::addTouchMc(float top, float bottom) {
    const auto block = [this](const char* name, float from, float to) {
        // A blocker left by the page before is used again instead of being doubled.
        if (getChildByName(name)) return;
        Node* blocker = addButton(this, "level14/gqdb.png", {winSize().width / 2, (from + to) / 2}, [] {},
                                  {.effect = EClickEffect::None, .name = name, .opacity = 0});
        // Stretches the picture over the strip: from 940 to 1280, a picture 170 high is scaled by
        // 2.
        blocker->setScaleY((to - from) / blocker->getHeight());
    };
    block(kUpperBlocker, top, winSize().height);
    block(kLowerBlocker, 0, bottom);
}
