/*
 * Draws the revive offer and steers the player's answer through two views. initView() builds the
 * first and starts the countdown; running out of time and pressing no both end in onCancelClick(),
 * which swaps in the last chance unless the next no is final. mRingSprite points to the ring of
 * the view built last, so addProgress() relies on addCounter() having run before it. mIsClosed is
 * the latch shared by the three ways out (revive, final no, withdrawal): whichever sets it first
 * wins, and the others then do nothing.
 */
#include "gamescene/GameReliveDialog.h"

#include <algorithm>

#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

constexpr char kFirstView[] = "topPNG";
constexpr char kCounter[] = "counterBg";
constexpr char kReviveButton[] = "videoBtn";
constexpr int kMaskOpacity = 178;

std::string digitPicture(int digit) {
    return fmt::format("RI_ANI/daojishi_{}.png", digit);
}

// Both buttons take their height from here: 80 units below the point at 30% of the mask's height.
Vec2 buttonRow(const Node& mask) {
    return mask.at(0.5f, 0.3f) - Vec2(0, 80);
}

void trackWithSong(const char* event) {
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, "song_name", song->getFileName());
    }
}

}  // namespace

GameReliveDialog::GameReliveDialog(GAME_RELIVE_TYPE type, bool doubleCheck, bool keepBanner)
    : mIsDoubleCheck(doubleCheck), mReliveType(type), mDontHideBanner(keepBanner) {
    setCancelPNG("");
}

// Past 100% one lap is taken off, so a second lap counts from zero again: 30 of 120 tiles give 25,
// and 150 of 120 give 125, hence 25 too. Exactly one lap stays 100. The fraction is cut off, not
// rounded.
int GameReliveDialog::percentPlayed(int playedTiles, int tileCount) {
    if (tileCount <= 0) return 0;
    const double percent = 100.0 * playedTiles / tileCount;
    return static_cast<int>(percent > 100 ? percent - 100 : percent);
}

void GameReliveDialog::initView() {
    removeFromScene(nodeName::kBgLayer);
    analytics().trackSingleEvent("Reward_Ads_Pop", "Scenario", "REVIVAL_1");

    // The name matters later: initDoubleReliveView() hides this view by it, and onRemove() finds
    // the two parts to slide out through it.
    Node* mask = addScrim(this, kMaskOpacity, {.name = kFirstView});
    addCounter(mask, "level12/H_sec_4.png", "not_giveup", 20);
    mDigitSprite = addCentered(mRingSprite->getParent(), digitPicture(kSeconds));
    // Starts at scale 0 because the pulse from addReviveButton() is already running: its first
    // step grows the button to 1.025 within 0.3 s.
    addReviveButton(mask, 150)->setScale(0);
    bounceIn(addNoButton(mask), 2);
    schedule(&GameReliveDialog::onCountingDown);
    trackWithSong("revival_enter");
}

// The first no leads here. The countdown has been unscheduled by then and is not started again, so
// the last chance waits for an answer without a time limit. Setting mIsDoubleCheck makes the next
// no final.
void GameReliveDialog::initDoubleReliveView() {
    analytics().trackSingleEvent("Reward_Ads_Pop", "Scenario", "REVIVAL_2");
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
    mIsDoubleCheck = true;
    // Hidden rather than removed, so mDigitSprite and the first ring stay in the tree behind the
    // second view.
    if (Node* firstView = getChildByName(kFirstView)) firstView->setVisible(false);

    Node* mask = addScrim(this, kMaskOpacity, {.name = "topPNG1"});
    addCounter(mask, "level12/H_sec_2.png", "last_chance", 0);
    addProgress();
    addReviveButton(mask, 50);
    addNoButton(mask);
}

void GameReliveDialog::addCounter(Node* mask, const char* ring, const char* headingKey, float headingShift) {
    Node* counter = addSprite(mask, "NewUi/fuhuo/fh_pic_1.png", mask->at(0.5f, 0.57f),
                              {.name = kCounter, .opacity = 0, .scale = 0.3f});
    counter->runAction(scaleThrough({{0.1f, 1.2f}, {0.1f, 0.8f}, {0.1f, 1}}));
    mRingSprite = addCentered(counter, ring, {.opacity = 0});
    addLabel(mRingSprite, headingKey, 60, mRingSprite->at(0.5f, 1) + Vec2(headingShift, 120),
             {.maxWidth = 620, .shadow = {Color::White, {2, 0}}});
}

void GameReliveDialog::addProgress() {
    constexpr Color kYellow{253, 250, 152};
    // A finished lap would read 100%, and a third lap more than that; the cap keeps the text below
    // completion.
    mCompleteScore = std::min(mCompleteScore, 99);
    Node* picture = addSprite(mRingSprite, "RI_ANI/jindu_0.png", mRingSprite->at(0.5f, 0.45f));
    picture->runAction(ambient(repeatForever(animateNumbered("RI_ANI/jindu_%d.png", 0, 1, 0.5f))));
    addText(picture, fmt::format("{}%", mCompleteScore), 100, picture->at(0.75f, 0.28f),
            {.color = kYellow, .shadow = {kYellow.withAlpha(50), {5, -8}}});
    addLabel(mRingSprite, "lose_progress", 28, mRingSprite->at(0.5f, 1) + Vec2(0, 60),
             {.align = HAlign::Center, .box = {450, 52}, .opacity = 188, .valign = VAlign::Center});
}

Node* GameReliveDialog::addReviveButton(Node* mask, int glowOpacity) {
    Node* button = addButton(mask, "level12/fuhuo_btn.png", buttonRow(*mask), [this] { onVideoBtnCallback(); },
                             {.name = kReviveButton});
    button->runAction(ambient(repeatForever(scaleThrough({{0.3f, 1.025f}, {0.3f, 1}, {0.3f, 0.975f}, {0.3f, 1}}))));
    addCentered(button, "level12/fuhuo_guang.png", {.opacity = glowOpacity})
        ->runAction(ambient(repeatForever(fadeThrough({{0.3f, 255}, {0.6f, 50}, {0.3f, 150}}))));
    addCaption(button, "Resurrection", 50, {.color = {190, 54, 1}});
    return button;
}

Node* GameReliveDialog::addNoButton(Node* mask) {
    return addButton(mask, "level20/fhVIP_bt_1.png", buttonRow(*mask) - Vec2(275, 0), [this] { noBtnCallback(); },
                     {.name = "noBtn"});
}

// Beeps and digits run on separate marks, both from 5 down. The first call only shows the 5; its
// beep comes a call later, once mTimeLeft is really below 5. Marks 5 to 2 use one sound and mark 1
// the other. A single call moves each mark by at most one, so after a long frame they catch up
// over the next calls.
void GameReliveDialog::onCountingDown(float seconds) {
    if (mNextBeepMark > 0 && mTimeLeft < mNextBeepMark) {
        SongManager::getInstance()->playEffect(mNextBeepMark > 1 ? "mp3/daojishi1.mp3" : "mp3/daojishi5.mp3");
        --mNextBeepMark;
    }
    mTimeLeft -= seconds;
    // Tested before the digit changes, so a picture for 0 is never asked for.
    if (mTimeLeft <= 0) return noBtnCallback();
    if (mTimeLeft <= mCountdownDigit) mDigitSprite->setPicture(digitPicture(mCountdownDigit--));
}

void GameReliveDialog::noBtnCallback() {
    // Set for the no button and for a countdown that ran out, as both come through here; a direct
    // call of onCancelClick() leaves the flag as it was.
    mIsCanceledManually = false;
    onCancelClick(this);
}

void GameReliveDialog::onCancelClick(Node* sender) {
    if (mIsClosed) return;
    // Must stop before the second view opens, or the old countdown would go on and decline the
    // last chance as well.
    unschedule(&GameReliveDialog::onCountingDown);
    if (!mIsDoubleCheck) return initDoubleReliveView();
    mIsClosed = true;
    NinePNGBaseDialog::onCancelClick(sender);
}

void GameReliveDialog::onVideoBtnCallback() {
    if (std::exchange(mIsClosed, true)) return;
    trackWithSong("revival_tap");

    // It is free, but counts as a video that was watched.
    GameData* data = GameData::getInstance();
    // Set before the confirm callback, so that the owner can already read it there.
    mReliveUsedType = kReliveByVideo;
    data->trackReliveEvent();
    mConfirmCallback(this);
    data->setReliveGoldNum(data->getReliveGoldNum() + 1);
    data->setShowVideoNum(data->getShowVideoNum() + 1);
    data->removeVideoMc();
    trackWithSong("revival_success");
    // Comes last because the parent may hold the last reference to the dialog; no member may be
    // touched after it.
    removeFromParent();
}

void GameReliveDialog::onRemove() {
    constexpr float kLeaveSeconds = 0.15f;
    // Setting the latch here is what keeps both callbacks from running during the 0.15 s in which
    // the view still slides away.
    if (std::exchange(mIsClosed, true)) return;
    unschedule(&GameReliveDialog::onCountingDown);
    if (const Node* view = getChildByName(kFirstView)) {
        // Half the view's height: the counter leaves upwards by that much and the button downwards
        // by the same.
        const Vec2 up = view->at(0, 0.5f);
        view->getChildByName(kCounter)->runAction(moveBy(kLeaveSeconds, up));
        view->getChildByName(kReviveButton)->runAction(moveBy(kLeaveSeconds, up * -1));
    }
    runAction(sequence(delay(kLeaveSeconds), removeSelf()));
}
