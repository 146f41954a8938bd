/*
 * Keeps a fixed frame of backdrop, mask and touch blockers, and swaps the view inside it.
 * showView() is the way from one view to another: it records the view, clears what the last one
 * left, and adds a close button and the new content. Notices about the account or downloaded data
 * rebuild the main rows in place, without passing through showView().
 */
#include "settings/SettingLayer.h"

#include "gui/Click.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "gui/vkrUITableView.h"
#include "player/GameData.h"
#include "settings/SettingItem.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr char kScrollView[] = "mScrollView";
constexpr char kCloseButton[] = "setBtn";
constexpr float kTopMargin = 130, kBottomMargin = 150;
constexpr float kRowPitch = 87;
constexpr int kListZ = 10;

}  // namespace

SettingLayer::SettingLayer() {
    observe(notice::kFacebookLogin, &SettingLayer::onAccountChanged);
    observe(notice::kNotificationDownloadGameData, &SettingLayer::onAccountChanged);
}

// Defined here, where the table and song types that the header only declares are complete and the
// RefPtr members can release them.
SettingLayer::~SettingLayer() = default;

void SettingLayer::onEnter() {
    Layer::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    initView();
}

void SettingLayer::onExit() {
    Layer::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

void SettingLayer::initView() {
    addPageBackdrop(this);
    addModalMask(this, 0);
    addTouchBlockers();
    showView(View::MainList);
}

/// They lie above every list, so that rows which have scrolled out of sight take no taps.
void SettingLayer::addTouchBlockers() {
    const auto addBlocker = [this](std::string_view name, float y, float height) {
        Node* blocker = addButton(
            this, "level10/qx_bg_2.png", {winSize().width / 2, y}, [] {},
            {.anchor = anchor::kBottom, .effect = EClickEffect::None, .name = name, .opacity = 0, .z = kListZ + 1});
        stretchTo(blocker, {winSize().width, height});
    };
    // Both strips have z 11, above the list's 10 but below the close button's 100, so the button
    // in the top strip can still be tapped.
    addBlocker("mTouchUpBtn", winSize().height - kTopMargin, kTopMargin);
    addBlocker("mTouchDownBtn", 0, kBottomMargin);
}

// The blockers stay through every change of view; just the close button, the list and the songs
// are replaced.
void SettingLayer::showView(View view) {
    mView = view;
    removeChildByName(kCloseButton);
    removeChildByName(kScrollView);
    removeSongList();

    // The view is read at the tap: the main list closes the page, while the other two lead back to
    // the main list.
    const auto close = [this] { mView == View::MainList ? onBackCallback() : onFanhuiCallback(); };
    addButton(this, "NewUi/guanbi.png", at(1, 1) - Vec2(25, 25), close,
              {.anchor = anchor::kTopRight, .effect = EClickEffect::None, .name = kCloseButton, .z = 100});
    switch (view) {
        case View::MainList: return addScrollView(true);
        case View::About: return addAbout();
        case View::Downloads: return addSongList();
    }
}

void SettingLayer::addScrollView(bool animated) {
    addList(createMainRows(), 137, animated);
}

void SettingLayer::addAbout() {
    addList(createAboutRows(), 317, true);
}

void SettingLayer::addList(const Rows& rows, float lowestY, bool animated) {
    const Size window = winSize();
    // Rows are given from the top, but y grows upward, so the first gets the highest place. The
    // four about rows run from 317 + 3 * 87 = 578 down to 317, in a content 622 high. There must
    // be at least one row, as size() - 1 is unsigned and would wrap.
    const float highestY = lowestY + kRowPitch * static_cast<float>(rows.size() - 1);
    auto* list = ScrollView::create({window.width, window.height - kTopMargin - kBottomMargin});
    list->setContentSize({window.width, highestY + 44});
    list->scrollToStart();

    float y = highestY;
    for (SettingItem* row : rows) {
        put(list->getContainer(), row, {window.width / 2, y});
        if (animated) GameData::addNodeRunAction(row);
        y -= kRowPitch;
    }
    put(this, list, {0, kBottomMargin}, {.name = kScrollView, .z = kListZ});
}

/// Whatever is on show, the account's rows come back: the about page gives way to the main list, under the close
/// button that was there. The download manager's songs keep the screen, and the player meets the new rows as that
/// close button leads back to them.
void SettingLayer::onAccountChanged() {
    if (mView == View::Downloads) return;
    removeChildByName(kScrollView);
    // Not animated, so that a refresh does not replay the rows' entrance.
    addScrollView(false);
}

void SettingLayer::onBackCallback() {
    // The opener is told while the page is still in the scene, before the removal that may release
    // it.
    mBackCallback(this);
    removeFromParent();
}

void SettingLayer::onFanhuiCallback() {
    playClick();
    showView(View::MainList);
}
