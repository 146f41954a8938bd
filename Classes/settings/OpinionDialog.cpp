/*
 * Lets the player pick at most one topic and sends it once the panel has closed. mTopic holds the
 * choice, and showChoice() derives the ticks and the state of the send button from it, so each
 * change of mTopic must be followed by that call. Both ways out go through closeAfter(), which
 * plays the closing animation, runs the last step and removes the dialog.
 */
#include "settings/OpinionDialog.h"

#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"

namespace {

constexpr Color kNoteText{218, 150, 255}, kTopicText{141, 206, 255};
constexpr Color kReadyText{180, 58, 1}, kWaitingText{241, 176, 19};

// Topic 3 gives "mail3", which serves both as the row's title and as the text handed to the
// e-mail.
std::string keyOfTopic(int topic) {
    return fmt::format("mail{}", topic);
}

void sendMail(int topic) {
    FunctionLibrary::getInstance()->doSendEmail(topic, getLocalString(keyOfTopic(topic)));
    analytics().trackSingleEvent("MAIL_MESSAGE", "MAIL_MESSAGE", std::to_string(topic));
}

}  // namespace

bool OpinionDialog::init() {
    swallowTouches();
    addScrim(this, 160, {.z = -1});
    mPanel = addNineSlice(this, "opinion/bg_mail.png", {50, 50, 2, 2}, {685, 1044}, center());
    popIn(mPanel, {{0.2f, 1.1f}, {0.1f, 1}});
    addHeader();
    addTopics();
    addLabel(mPanel, "mailRemark", 24, mPanel->at(0.5f, 0.2f), {.color = kNoteText, .maxWidth = 620});
    addSubmitButton();
    // Comes last because it touches the ticks, the button and its label, which the calls above
    // create.
    showChoice();
    return true;
}

void OpinionDialog::addHeader() {
    Node* title = addSprite(mPanel, "opinion/title_mail.png", mPanel->at(0.5f, 0.999f), {.anchor = anchor::kTop});
    addButton(title, "opinion/close_mail.png", title->at(0.95f, 0.85f), [this] { onHide(); }, {.touchScale = 3});
    addLabel(mPanel, "mailsubtitle", 32, mPanel->at(0.5f, 0.785f), {.color = kNoteText, .maxWidth = 620});
}

void OpinionDialog::addTopics() {
    Node* area = addNineSlice(mPanel, "opinion/pick_bg.png", {34, 34, 2, 2}, {634, 530}, mPanel->center());
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Topic 1 sits at 0.875 of the area's height and topic 7 at 0.125. The pitch is 0.125 *
        // 530 = 66.25, so rows 65 high do not overlap.
        Node* row =
            addTouchArea(area, {620, 65}, area->at(0.5f, 1 - 0.125f * static_cast<float>(topic)),
                         [this, topic] { onConfirmClick(topic); }, {.effect = EClickEffect::Grey, .tag = topic});
        addSprite(row, "opinion/pick_fm.png", row->at(0.07f, 0.5f));
        mTicks[topic - 1] = addSprite(row, "opinion/pick_yes.png", row->at(0.07f, 0.5f));
        addLabel(row, keyOfTopic(topic), 36, row->at(0.18f, 0.5f),
                 {.anchor = anchor::kLeft, .color = kTopicText, .maxWidth = 495});
    }
}

void OpinionDialog::addSubmitButton() {
    mSubmitButton = addButton(mPanel, "opinion/button.png", mPanel->at(0.5f, 0.1f), [this] { onSubmit(); });
    mSubmitLabel = addLabel(mSubmitButton, "contactus", 40, mSubmitButton->at(0.5f, 0.52f), {.maxWidth = 330});
}

void OpinionDialog::showChoice() {
    for (int topic = 1; topic <= kTopicCount; ++topic) mTicks[topic - 1]->setVisible(topic == mTopic);
    const bool isReady = mTopic != kNoTopic;
    // A disabled button keeps onSubmit() from running with kNoTopic, for which there is no text.
    mSubmitButton->setEnabled(isReady);
    mSubmitButton->setColor(isReady ? Color::White : Color::Grey);
    mSubmitLabel->setColor(isReady ? kReadyText : kWaitingText);
}

void OpinionDialog::onConfirmClick(int topic) {
    // A second tap on the ticked topic clears the choice.
    mTopic = topic == mTopic ? kNoTopic : topic;
    showChoice();
}

void OpinionDialog::onHide() {
    closeAfter(nullptr);
}

void OpinionDialog::onSubmit() {
    // The topic is copied at the tap, so a row tapped while the panel shrinks cannot change what
    // is sent.
    closeAfter([topic = mTopic] { sendMail(topic); });
}

void OpinionDialog::closeAfter(Callback<> lastStep) {
    // An action still running is either the opening or an earlier close; going on would start a
    // second close and could run the last step twice.
    if (mPanel->getNumberOfRunningActions() > 0) return;
    const auto finish = [this, lastStep] {
        lastStep();
        removeFromParent();
    };
    mPanel->runAction(sequence(scaleThrough({{0.1f, 1.1f}, {0.2f, 0}}), call(finish)));
}
