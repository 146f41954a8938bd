/*
 * Builds the guide's view and starts the timers of its demonstration. The background, a clipped
 * panel, the frame, the button and the tip are laid in that order, and the tiles and the hand then
 * move inside the panel. The button removes the dialog, and leaving the scene stops the music and
 * the timers.
 */
#include "home/GuideDialog.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "scene/ClippingNode.h"
#include "songs/SongManager.h"

namespace {

constexpr char kFramePicture[] = "level5/xsyd_bg_1.png";

// Long tiles and unknown types share the newcomer text.
const char* tipKeyOf(int blocksType) {
    if (blocksType == GuideDialog::kSpeedTile) return "fast_guide";
    return blocksType == GuideDialog::kMeteorite ? "meteorite_guide" : "newcomer_Guide";
}

// Draws the text twice, two units apart, with the face last, so that the edge colour shows below
// it.
void addRaisedCaption(Node* parent, std::string_view key, float fontSize, Color face, Color edge) {
    const float maxWidth = parent->getWidth() - 70;
    addLabel(parent, key, fontSize, parent->center() + Vec2(0, -1), {.color = edge, .maxWidth = maxWidth});
    addLabel(parent, key, fontSize, parent->center() + Vec2(0, 1), {.color = face, .maxWidth = maxWidth});
}

}  // namespace

void GuideDialog::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(false);
    initView();
}

void GuideDialog::onExit() {
    Audio::stopMusic();
    // Also drops the next round that showGuide() has scheduled.
    unscheduleAll();
    Node::onExit();
}

// May come before or after the view is built. Before, there is no tip yet, and initView() adds the
// text because of the flag; after, the text changes at once.
void GuideDialog::setBlocksType(int type) {
    mBlocksType = type;
    mIsBlocksTypeSet = true;
    if (mTip) addTipText();
}

void GuideDialog::initView() {
    addBg();
    addModalMask(this, 170)->setName(nodeName::kBgLayer);
    Node* frame = addSprite(this, kFramePicture, winSize().center(), {.name = "bg2"});
    addPanel(frame->getContentSize());
    addGoButton(frame);
    mTip = addSprite(frame, "level5/xsyd_bg_2.png", frame->at(0.5f, 1) + Vec2(0, 50), {.name = "mTip"});
    if (mIsBlocksTypeSet) addTipText();

    mSpawnCount = 0;
    schedule(&GuideDialog::updateBlock);
    schedule(&GuideDialog::updateShou, 0.3f);
    schedule(&GuideDialog::showGuideNew, 0.75f);
}

void GuideDialog::addBg() {
    const Size window = winSize();
    stretchTo(addSprite(this, "NewUi/bj1.png", window.center(), {.z = -3}),
              {window.width * 1.1f, window.height * 1.1f});
    addSprite(this, "NewUi/1cj1.png", window.at(0.5f, 0), {.anchor = {0.5f, 0}, .name = "cjShan", .scale = 2, .z = -1});
}

void GuideDialog::addPanel(Size frameSize) {
    // The clipping shape is smaller than the frame, so tiles vanish inside its border: a frame of
    // 600 by 500 leaves 536 by 430.
    Node* stencil = addSprite(nullptr, kFramePicture, winSize().center());
    stencil->setContentSize({frameSize.width - 64, frameSize.height - 70});
    Node* window = put(this, ClippingNode::create(stencil), {});

    // Invisible itself, it is the parent of the tiles and the hand, and their positions are
    // measured in it.
    mPanelSprite = addSprite(window, kFramePicture, winSize().center(), {.name = "bg1", .opacity = 0});
    mHandSprite =
        addSprite(mPanelSprite, "level5/xsyd_ic_1.png", mPanelSprite->at(0.5f, kSightHeight) + kHandOffset, {.z = 3});
    // Undoes the hand's offset, so the sight sits in the middle of the panel at kSightHeight and
    // moves with the hand.
    mCrosshairSprite =
        addSprite(mHandSprite, "crosshair/11_1.png", mHandSprite->center() - kHandOffset, {.scale = kSightScale});
}

void GuideDialog::addGoButton(Node* frame) {
    Node* button = addButton(frame, "level5/xsyd_bt_1.png", {frame->getWidth() / 2, -40}, [this] { onBtn(); },
                             {.effect = EClickEffect::Grey, .z = 100});
    addRaisedCaption(button, "go_Button", 40, Color::White, {46, 116, 211});
    popIn(button, {{0.1f, 1}}, 1.5f);
}

void GuideDialog::addTipText() {
    // The type may be set again, and the old caption would stay underneath.
    mTip->removeAllChildren();
    addRaisedCaption(mTip, tipKeyOf(mBlocksType), 34, {251, 230, 255}, {139, 43, 129});
}

void GuideDialog::onBtn() {
    analytics().trackEvent("NEWGUIDE_CLICK_OK");
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("newuser_firstpage_start");
    removeFromParent();
}
