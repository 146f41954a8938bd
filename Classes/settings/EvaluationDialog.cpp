/*
 * Collects a star rating and branches on it. A tap on a star stores the count in mStarCount,
 * enables the rate button and repaints headline and stars, and can be repeated until the player
 * confirms. Confirming hides the first panel and leads either to the store or to a second panel
 * with thanks. Each path that closes the dialog runs the finish callback before removing the node.
 */
#include "settings/EvaluationDialog.h"

#include "app/MultiLanguageManager.h"
#include "gui/Click.h"
#include "gui/Kit.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"

namespace {

// From three stars up, headline and stars take the look of a good rating. The store still asks for
// all five.
constexpr int kMostStars = 5, kFewestGoodStars = 3;
constexpr char kHeadline[] = "psLabel";
constexpr char kRateLabel[] = "mEvaluationBtnLabel";
constexpr char kEmptyStar[] = "zhUi/wjx1.png";
constexpr float kTextWidth = 570;

constexpr Color kHeadlineGrey{108, 108, 108}, kTipGrey{136, 136, 136};
constexpr Color kActiveText{18, 160, 129}, kInactiveText{124, 205, 185};
constexpr Color kLowRating{255, 60, 95}, kHighRating{46, 173, 138};

/// The panel's centre plus `offset`, whose x runs in the direction of reading.
Vec2 placeOn(const Node* panel, Vec2 offset) {
    const bool isMirrored = MultiLanguageManager::getInstance()->getCurLanguageType() == language::kArabic;
    return panel->center() + Vec2(isMirrored ? -offset.x : offset.x, offset.y);
}

Node* addPanel(Node* dialog, std::string_view name, float height, Vec2 position) {
    Node* panel = addNineSlice(dialog, "zhUi/hp_di.png", {24, 24, 2, 2}, {624, height}, position, {.name = name});
    popIn(panel);
    return panel;
}

void showHeadline(Node* panel, std::string_view key, float fontSize, Color color) {
    // The headline changes with each tap, so the old one is removed by name first, or the texts
    // would pile up. On the first call there is none.
    panel->removeChildByName(kHeadline);
    addLabel(panel, key, fontSize, panel->at(0.5f, 1) - Vec2(0, 45),
             {.align = HAlign::Center,
              .anchor = anchor::kTop,
              .color = color,
              .maxWidth = kTextWidth,
              .name = kHeadline,
              .z = 10});
}

/// A small pale pill with its word on it.
MySprite* addWordButton(Node* panel, std::string_view key, Vec2 offset, ClickCallback onClick,
                        std::string_view labelName = {}) {
    MySprite* button = addButton(panel, "zhUi/hp_anniu.png", placeOn(panel, offset), std::move(onClick), {.z = 10});
    const Node* word = addLabel(button, key, 27, button->center(),
                                {.color = kActiveText, .maxWidth = 116, .name = labelName, .z = 10});
    // The touch area follows the translated word, 25 beyond it on each side, and not the picture
    // of the pill.
    button->setTouchAreaSize({word->getWidth() + 50, word->getHeight() + 50});
    return button;
}

}  // namespace

void EvaluationDialog::onEnter() {
    Node::onEnter();
    initView();
}

void EvaluationDialog::initView() {
    Node* mask = addModalMask(this);
    mask->setName(nodeName::kBgLayer);
    mPanel = addPanel(this, "bg1", 428, mask->center() + Vec2(0, 30));
    showHeadline(mPanel, "thank_for_title", 27, kHeadlineGrey);
    addLabel(mPanel, "rate_tip", 22, placeOn(mPanel, {0, -70}),
             {.align = HAlign::Center, .color = kTipGrey, .maxWidth = kTextWidth, .z = 10});
    addStars();
    addWordButton(mPanel, "close_button", {100, -160}, [this] { onQuitCallback(); });

    mRateButton = addWordButton(
        mPanel, "rate_button", {230, -160}, [this] { onEvaluationCallback(); }, kRateLabel);
    mRateButton->setName("mEvaluationBtn");
    // Stays disabled until a star is chosen, so onEvaluationCallback() does not run with a count
    // of zero.
    mRateButton->setEnabled(false);
    mRateButton->getChildByName(kRateLabel)->setColor(kInactiveText);
}

void EvaluationDialog::addStars() {
    for (int star = 1; star <= kMostStars; ++star) {
        // Star 3 sits in the middle, with stars 1 and 5 at -210 and 210, or the other way round
        // when mirrored. The tag is the star's number, by which onStarEvaluation() finds it again.
        addButton(mPanel, kEmptyStar, placeOn(mPanel, {105.0f * static_cast<float>(star - 3), 35}),
                  [this, star] { onWjxCallback(star); }, {.name = "star", .tag = star});
    }
}

void EvaluationDialog::onWjxCallback(int stars) {
    mStarCount = stars;
    mRateButton->setEnabled(true);
    mRateButton->getChildByName(kRateLabel)->setColor(kActiveText);
    onStarEvaluation();
}

void EvaluationDialog::onStarEvaluation() {
    const bool isGood = mStarCount >= kFewestGoodStars;
    showHeadline(mPanel, fmt::format("rate_text_{}", mStarCount), 46, isGood ? kHighRating : kLowRating);
    const char* filledStar = isGood ? "zhUi/wjx3.png" : "zhUi/wjx2.png";
    // All five are repainted, because a rating can also go down: after 5 and then 2, stars 3 to 5
    // must be emptied again.
    for (int star = 1; star <= kMostStars; ++star) {
        mPanel->getChildByTag<Sprite>(star)->setPicture(star <= mStarCount ? filledStar : kEmptyStar);
    }
}

void EvaluationDialog::onEvaluationCallback() {
    // Hidden and not removed, since this runs from a button on that very panel and mPanel keeps
    // pointing to it.
    mPanel->setVisible(false);
    mStarCount == kMostStars ? onGooglePlayCallback() : onSubmitCallback();
}

void EvaluationDialog::onGooglePlayCallback() {
    GameData::getInstance()->setEvaluationState(false);
    GameData::getInstance()->setIsRate(true);
    FunctionLibrary::getInstance()->doRate();
    // Called before the removal, which may destroy the dialog and the callback with it.
    mFinishCallback();
    removeFromParent();
}

// The finish callback does not run yet. It waits for the button on this second panel, which closes
// the dialog the same way as the close button on the first.
void EvaluationDialog::onSubmitCallback() {
    Node* panel = addPanel(this, "bg4", 386, winSize().center() + Vec2(0, 10));
    addLabel(panel, "thanks_for_feedback", 31, placeOn(panel, {0, 10}),
             {.color = kHeadlineGrey, .maxWidth = kTextWidth, .z = 10});
    addWordButton(panel, "determine_button", {230, -140}, [this] { onQuitCallback(); });
}

void EvaluationDialog::onQuitCallback() {
    mFinishCallback();
    playClick();
    removeFromParent();
}
