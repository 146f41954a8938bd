// The guide that shows while no finger is down, the pause panel, and the sensitivity button.
#include "gameplay/BlocksLayer.h"

#include "app/DeviceManager.h"
#include "gameplay/FieldLayout.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "home/HomeScene.h"
#include "io/Audio.h"
#include "player/GameData.h"
#include "settings/SensitivityDialog.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"

namespace {

constexpr int kGuideZOrder = 11;
constexpr char kGuideLabel[] = "mGuideLabel";

void addStartLabel(Node* parent, std::string_view name, float y) {
    std::vector<ActionPtr> steps;
    // The turns add up to 0, so the label is upright again at the end of each round and doesn't
    // drift as the loop repeats.
    for (const float degrees : {10, -10, -10, 10, 10, -10}) steps.push_back(rotateBy(0.1f, degrees));
    // Narrow enough to stay clear of the difficulty tabs.
    addLabel(parent, "Start the Game", 35, {winSize().width / 2, y},
             {.align = HAlign::Center,
              .box = {300, 90},
              .name = name,
              .outline = kFieldTextOutline,
              .valign = VAlign::Center,
              .z = kGuideZOrder})
        ->runAction(loop(sequence(std::move(steps)), delay(1)));
}

ActionPtr swingHand() {
    std::vector<ActionPtr> steps;
    // The moves add up to 0, so the hand comes back to where it began. It swings 110 to either
    // side, and the step of -40, which crosses the middle from 20 to -20, takes twice as long as
    // the others.
    for (const int x : {20, 30, 60, -60, -30, -40, -30, -60, 60, 30, 20}) {
        steps.push_back(moveBy(x == -40 ? 0.3f : 0.15f, {x, 0}));
    }
    return repeatForever(sequence(std::move(steps)));
}

/// Opacity does not cascade.
void forGuidePieces(Node* guide, const Callback<void(Node*)>& change) {
    if (!guide) return;
    change(guide);
    // Reaches the guide's direct children only. A piece put deeper in the guide would not fade
    // with the rest.
    for (Node* piece : guide->getChildren()) change(piece);
}

void addPauseButton(Node* panel, std::string_view picture, std::string_view key, float height, Callback<> onClick) {
    Node* button = addButton(panel, picture, panel->at(0.5f, height), [onClick] { onClick(); });
    addCaption(button, key, 45, {.shadow = {{60, 20, 40, 110}, {0, -2}}});
    popIn(button);
}

void fadeAway(Node* node) {
    if (!node) return;
    // A loop that is still running, such as a pulse, could bring the opacity up again after the
    // fade. The node remains a child, only unseen.
    node->stopAllActions();
    node->runAction(fadeOut(0.15f));
}

void click() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}

}  // namespace

// Goes through all descendants at any depth, but leaves the opacity of the node itself alone.
void setChildrenOpacity(Node* node, int opacity) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setChildrenOpacity(child, opacity);
    }
}

void BlocksLayer::addGuide(bool withSecondLabel) {
    const float x = winSize().width / 2;
    // The guide's pieces are placed from the line and the sight's offset, so they move along when
    // either changes.
    const float lookHeight = mLineHeight + kSightOffset;
    Node* guide = addNineSlice(this, "guide/yd_bg_1.png", {1, 1, 1, 1}, winSize(), winSize().center(),
                               {.name = nodeName::kGuideBg, .z = kGuideZOrder});
    addSprite(guide, "guide/xinshou_xuxian.png", {x, lookHeight},
              {.name = nodeName::kGuidexian, .opacity = 0, .z = kGuideZOrder})
        ->runAction(loop(fadeIn(0.5f), delay(0.8f), fadeOut(0.5f), delay(0.4f)));
    addSprite(guide, "level16/guide.png", {x, mLineHeight - 60}, {.name = "mGuideTiao", .z = kGuideZOrder});
    addSprite(guide, "NewUi/xinshou_shou.png", {x + 23, mLineHeight - 118}, {.name = "mGuideShou", .z = kGuideZOrder})
        ->runAction(swingHand());
    addStartLabel(guide, kGuideLabel, lookHeight + 112);

    mHasSecondGuideLabel = withSecondLabel;
    if (!withSecondLabel) return;
    // The second label outlasts a host that hides the guide. It says the same, so the first waits for its turn.
    addStartLabel(this, fieldNode::kGuideLabel2, lookHeight + 200);
    // The first finger down hides the second label for good, and when the finger lifts,
    // touchGuide() fades in all the guide's pieces, this label among them.
    guide->getChildByName(kGuideLabel)->setOpacity(0);
}

void BlocksLayer::reductionGuide(bool visible) {
    setChildVisible(nodeName::kGuideBg, visible);
    setChildVisible(nodeName::kTouchPrompt, false);
}

void BlocksLayer::touchGuide(bool fingerDown) {
    if (mIsTargetReached) return;
    setChildVisible(fieldNode::kGuideLabel2, false);
    Node* guide = getChildByName(nodeName::kGuideBg);
    // The flag is used up only by a finger that goes down, as the exchange isn't reached
    // otherwise. That first touch clears the guide at once; later ones fade it over half a second.
    if (fingerDown && std::exchange(mHasSecondGuideLabel, false)) {
        forGuidePieces(guide, [](Node* piece) { piece->setOpacity(0); });
    } else {
        forGuidePieces(guide, [=](Node* piece) { piece->runAction(fadeTo(0.5f, fingerDown ? 0 : 255)); });
    }
}

void BlocksLayer::upStopGame() {
    if (mIsGameOver || mIsGameStart || mIsTargetReached) return;
    // The guide is made on the first call that finds none. After that it is only faded in again,
    // and a repeated call does nothing while mIsTouchHeld stays set.
    if (!getChildByName(nodeName::kGuideBg)) {
        addGuide(false);
        forGuidePieces(getChildByName(nodeName::kGuideBg), revealDisplay);
    } else if (!std::exchange(mIsTouchHeld, true)) {
        touchGuide(false);
    }
}

void BlocksLayer::onZtCallback() {
    if (mLifeVal < 1 || !runningScene()) return;
    // closePausePanel() acts only while this is set, so it has to be set for the panel to be
    // closed again.
    mIsPausedNew = true;
    if (mIsStarted) stopGame();
    click();
    GameData::getInstance()->setBannterAdsVisible(true);

    // A panel that is already open is replaced, so two calls don't leave one panel on top of
    // another.
    removeFromScene(nodeName::kBgLayer);
    Node* panel = addScrim(runningScene(), 160, {.name = nodeName::kBgLayer, .z = 1000});
    // Keeps touches on the panel from reaching the field beneath it.
    panel->swallowTouches();
    // The panel is the scene's, and may outlive the field.
    const WeakPtr field(this);
    // If the field is gone by the time of the tap, the button still takes the panel away, which
    // would otherwise go on swallowing touches.
    addPauseButton(panel, "level7/js_bt_4_4.png", "Continue", 0.6f, [field] {
        field ? field->onJixuCallback() : static_cast<void>(removeFromScene(nodeName::kBgLayer));
    });
    addPauseButton(panel, "level7/mrqd_bt_1.png", "game_over", 0.4f, [field] {
        if (field) field->onBackCallback();
    });
}

void BlocksLayer::onJixuCallback() {
    click();
    closePausePanel();
}

void BlocksLayer::closePausePanel() {
    // Clearing the flag in the same step makes a second call do nothing.
    if (!std::exchange(mIsPausedNew, false)) return;
    auto* data = GameData::getInstance();
    // The banner stays only if all four conditions hold; a single one that fails hides it.
    const bool keepsBanner = data->getIsBannerShownAtStart() && DeviceManager::getInstance()->isAllAdGame() &&
                             data->isBannerAdLoaded() && mIsPressStart;
    if (!keepsBanner) data->setBannterAdsVisible(false);
    removeFromScene(nodeName::kBgLayer);
}

void BlocksLayer::onBackCallback() {
    // Closes the panel first, with its click, while the field is still there to do it.
    onJixuCallback();
    // The loop, and whatever the reward stage has yet to do.
    unscheduleAll();
    mIsInvincible = false;
    // From here on upStopGame() returns at once, so the guide can't come back over a finished run.
    mIsGameOver = true;
    Audio::pauseMusic();
    SongRecordManager::getInstance()->finishGamePlay(0, 0);
    SongRecordManager::getInstance()->setIsGamePlaying(false);

    // Outside the home stage, or without a parent, the owner's callback gets the field and nothing
    // further is done here.
    if (mMode != Mode::HomeStage || !getParent()) return mHomeCallback(this);
    // Set before onGameOver(), and skipped when the parent is some other kind of node.
    if (auto* home = dynamic_cast<HomeScene*>(getParent())) home->setRelivedTimes(0);
    onGameOver();
}

void BlocksLayer::overHide() {
    // Only the first call clears the field; later ones return until mIsInterfaceCleared is reset.
    if (std::exchange(mIsInterfaceCleared, true)) return;
    // No star comes any more, and the page that follows has the memory of the skies' mix.
    mSkiesForMix.clear();
    for (int i = 0; i < kLifeIconCount; ++i) fadeAway(getChildByTag(kFirstLifeTag + i));
    // Stars not yet earned, and flying stars that have removed themselves, are simply not found,
    // and fadeAway() ignores null.
    for (int star = 1; star <= 6; ++star) {
        fadeAway(getChildByName(fmt::format("mStar{}", star)));
        fadeAway(getChildByName(fmt::format("newStar{}", star)));
    }
    for (const char* name : {fieldNode::kBackBtn, fieldNode::kSensitivity}) {
        auto* button = getChildByName<MySprite>(name);
        fadeAway(button);
        // Fading changes only the opacity, so without this an unseen button could still be
        // pressed.
        if (button) button->setEnabled(false);
    }
    setChildVisible(nodeName::kTouchPrompt, false);
    fadeAway(mScoreLabel);
    fadeAway(mNewRecordLabel);
    if (mProgressBar) {
        // The bar's opacity doesn't reach its children, so each piece is faded by itself. The
        // ornaments on the pieces vanish at once.
        for (Node* piece : mProgressBar->getChildren()) {
            fadeAway(piece);
            for (Node* ornament : piece->getChildren()) ornament->setVisible(false);
        }
    }
    clearRows();
}

void BlocksLayer::addSensitivity(bool visible, bool fade) {
    // There is one button for the field. A later call only shows or hides it, and its fade
    // argument has no effect.
    if (getChildByName(fieldNode::kSensitivity)) return setChildVisible(fieldNode::kSensitivity, visible);

    auto* button = addButton(
        this, "thanks/gd.png", winSize().at(1, 1) - Vec2(30, 35 + notchHeight()), [this] { onSensitivityClick(); },
        {.anchor = anchor::kTopRight, .name = fieldNode::kSensitivity, .visible = visible, .z = 100});
    // The area that takes touches is 40 wider than the picture, with the same height.
    button->setTouchAreaSize({button->getWidth() + 40, button->getHeight()});
    if (fade) revealDisplay(button);
}

void BlocksLayer::onSensitivityClick() {
    // Opened on the running scene, so the dialog is not a child of the field.
    SensitivityDialog::open(runningScene());
}
