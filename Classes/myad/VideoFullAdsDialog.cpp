/*
 * Builds the offer, counts down in onCountingDown() and ends either in onCancelClick() or, at
 * zero, in onConfirmClick(), which hands two lambdas to VideoFullAdsHandler. The type picks one of
 * two layouts, which share the question, the countdown label and the decline button. The timer is
 * started by onEnter() and stopped by onExit(), so the count stands still while the dialog is not
 * on stage.
 */
#include "myad/VideoFullAdsDialog.h"

#include <cmath>

#include "gui/Kit.h"
#include "myad/VideoFullAdsHandler.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

constexpr int kBackdropOpacity = 204;
constexpr float kShortCount = 3;
constexpr float kFullCount = 5;
constexpr float kTextSize = 32;
constexpr Size kQuestionBox{500, 100};
constexpr float kCountDownGap = 15;
// At 0.2 s a picture, the two coin pictures repeat every 0.4 s and the ten gift pictures every 2
// s.
constexpr float kFrameSeconds = 0.2f;

constexpr Color kCountDownColor{55, 119, 149};
constexpr Color kTitleColor{186, 246, 255};
constexpr Color kDeclineColor{137, 134, 230};
constexpr int kDeclineOpacity = 204;
constexpr Size kDeclineArea{400, 150};
constexpr float kDeclineTextSize = 39;
constexpr float kUnderlineDrop = 25;

/// A white copy two to the right makes the letters bolder.
constexpr TextShadow kThickening{Color::White, {2, 0}};

}  // namespace

// The length of the count is settled here, 3 for a player who has watched before and 5 otherwise,
// so that the label can show it as soon as init() builds the view.
VideoFullAdsDialog::VideoFullAdsDialog(VIDEO_FULL_ADS_TYPE type, int completeScore, const std::string& eventName)
    : mVideoFullType(type),
      mCompleteScore(completeScore),
      mCountDownTime(GameData::getInstance()->getIsWatchRIVideo() ? kShortCount : kFullCount),
      mEventName(eventName) {}

// The handler outlives the dialog. Dropping its callbacks also cancels an outcome that is still
// waiting for its short delay.
VideoFullAdsDialog::~VideoFullAdsDialog() {
    VideoFullAdsHandler::getInstance()->cleanVideoFullCallbacks();
}

bool VideoFullAdsDialog::init() {
    swallowTouches();
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
    initView();
    return true;
}

void VideoFullAdsDialog::initView() {
    // Both layouts take their positions from the backdrop and add their parts to it, so it has to
    // exist first.
    mBackdrop =
        addNineSlice(this, "mask9.png", {2, 2, 2, 2}, winSize(), winSize().center(), {.opacity = kBackdropOpacity});
    if (mVideoFullType == kVideoFullGift) {
        addGiftOffer();
    } else {
        addPlainOffer();
    }
}

void VideoFullAdsDialog::addPlainOffer() {
    Sprite* coin = addSprite(mBackdrop, "RI_ANI/jb1.png", mBackdrop->at(0.5f, 0.67f));
    coin->runAction(ambient(repeatForever(animateNumbered("RI_ANI/jb%d.png", 1, 2, kFrameSeconds))));
    addQuestion("watchvideo", mBackdrop->at(0.5f, 0.42f));
    addDeclineButton("videoreject", mBackdrop->at(0.5f, 0.22f));
}

void VideoFullAdsDialog::addGiftOffer() {
    Sprite* title = addSprite(mBackdrop, "level12/H_sec_XZ.png", mBackdrop->at(0.5f, 0.82f));
    // A text 40 narrower than the title picture leaves at least 20 free on each side when centred.
    addLabel(title, "ri_ab1", kTextSize, title->center(),
             {.color = kTitleColor, .maxWidth = title->getWidth() - 40, .shadow = kThickening});
    Sprite* gift = addSprite(mBackdrop, "RI_ANI/1.png", mBackdrop->at(0.58f, 0.67f));
    gift->runAction(ambient(repeatForever(animateNumbered("RI_ANI/%d.png", 1, 10, kFrameSeconds))));
    addQuestion("ri_ab2", mBackdrop->at(0.5f, 0.38f));
    addDeclineButton("ri_ab4", mBackdrop->at(0.5f, 0.2f));
}

void VideoFullAdsDialog::addQuestion(std::string_view key, Vec2 position) {
    addLabel(mBackdrop, key, kTextSize, position,
             {.align = HAlign::Center, .box = kQuestionBox, .shadow = kThickening, .valign = VAlign::Center});
    // Under the box rather than under its middle, where a text of two lines would cover it.
    const Vec2 under = position - Vec2(0, kQuestionBox.height / 2 + kCountDownGap);
    // The label hangs by its top edge, so more text grows downwards. With a box 100 high and a gap
    // of 15, that edge lies 50 + 15 = 65 below the middle of the question.
    mCountDownLabel = addText(mBackdrop, "", kTextSize, under,
                              {.anchor = anchor::kTop, .color = kCountDownColor, .shadow = kThickening});
    // Fills the label at once; it would otherwise stay blank until the first tick.
    updateCountDown();
}

void VideoFullAdsDialog::addDeclineButton(std::string_view key, Vec2 position) {
    MySprite* area = addTouchArea(mBackdrop, kDeclineArea, position, [this](Node* button) { onCancelClick(button); },
                                  {.effect = EClickEffect::Shrink, .name = "decline"});
    Label* text = addCaption(area, key, kDeclineTextSize,
                             {.color = kDeclineColor, .opacity = kDeclineOpacity, .shadow = kThickening});
    Sprite* underline = addSprite(area, "level20/jstz_pic_4_2.png", area->center() - Vec2(0, kUnderlineDrop),
                                  {.opacity = kDeclineOpacity});
    // The underline follows the width as drawn, so the label's scale counts too. A text drawn 200
    // wide over a picture 50 wide gives a scale of 205 / 50 = 4.1. The check for a width above
    // zero avoids a division by zero.
    const float textWidth = text->getWidth() * text->getScaleX();
    if (underline->getWidth() > 0) underline->setScaleX((textWidth + 5) / underline->getWidth());
}

void VideoFullAdsDialog::onEnter() {
    Layer::onEnter();
    schedule(&VideoFullAdsDialog::onCountingDown);
}

void VideoFullAdsDialog::onExit() {
    unschedule(&VideoFullAdsDialog::onCountingDown);
    Layer::onExit();
}

void VideoFullAdsDialog::onCountingDown(float seconds) {
    mCountDownTime -= seconds;
    updateCountDown();
    if (mCountDownTime > 0) return;
    // The dialog stays up while the video runs, so without this each further tick would ask for
    // another video.
    unschedule(&VideoFullAdsDialog::onCountingDown);
    onConfirmClick(this);
}

void VideoFullAdsDialog::updateCountDown() {
    const char* key = mVideoFullType == kVideoFullGift ? "ri_ab3" : "countdown";
    // Rounded up, so 2.1 seconds left reads as 3 and 0 appears only when the time is used up. The
    // last tick usually overshoots below zero, which the lower bound hides.
    const int secondsLeft = std::max(0, static_cast<int>(std::ceil(mCountDownTime)));
    if (mCountDownLabel) mCountDownLabel->setString(Text::fill(getLocalString(key), secondsLeft));
}

void VideoFullAdsDialog::onConfirmClick(Ref*) {
    // The handler keeps both lambdas beyond this call. A weak pointer neither holds the dialog
    // alive nor lets a late outcome touch one that is gone.
    const WeakPtr<VideoFullAdsDialog> self(this);
    const auto rewarded = [self] {
        if (!self) return;
        GameData* data = GameData::getInstance();
        // From now on the constructor gives this player the shorter count.
        if (!data->getIsWatchRIVideo()) data->setIsWatchRIVideo(true);
        // The callback comes before the removal, which may free the dialog together with the
        // callback stored in it.
        self->mConfirmCallback(self);
        self->removeFromParent();
    };
    const auto cancelled = [self] {
        if (!self) return;
        self->mDismissCallback(self);
        self->removeFromParent();
    };
    VideoFullAdsHandler::getInstance()->showVideoFullAds(rewarded, cancelled, mEventName);
}

// The handler is not asked here. Removing the dialog leads to onExit(), which stops the countdown,
// so no video starts after a decline.
void VideoFullAdsDialog::onCancelClick(Ref*) {
    mDismissCallback(this);
    removeFromParent();
}
