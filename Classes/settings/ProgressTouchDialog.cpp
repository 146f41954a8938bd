/*
 * Spins a ring on a 0.1 second timer that also counts down the time left. Entering the stage
 * starts the countdown and leaving stops it, so an owner may remove the spinner early without the
 * timeout callback being called.
 */
#include "settings/ProgressTouchDialog.h"

#include "app/Names.h"
#include "gui/Place.h"
#include "myad/DimmingMask.h"
#include "scene/Director.h"

void ProgressTouchDialog::show(int timeoutSeconds, Callback<void(Node*)> onTimeout) {
    if (!runningScene()) return;
    auto* spinner = create();
    spinner->setTimeoutSeconds(timeoutSeconds);
    spinner->setTimeoutCallback(std::move(onTimeout));
    // Added last, since onEnter() copies the timeout into the countdown.
    runningScene()->addChild(spinner, 99999, nodeName::kDialogProgress);
}

bool ProgressTouchDialog::init() {
    initView();
    swallowTouches();
    return true;
}

void ProgressTouchDialog::initView() {
    create_9scale_mask(this, 135);
    mRing = addSprite(this, "circle_progress.png", winSize().center());
}

void ProgressTouchDialog::onEnter() {
    Layer::onEnter();
    mRemainingSeconds = static_cast<float>(mTimeoutSeconds);
    schedule(&ProgressTouchDialog::onProgressLoadingAni, 0.1f);
}

void ProgressTouchDialog::onExit() {
    unschedule(&ProgressTouchDialog::onProgressLoadingAni);
    Layer::onExit();
}

void ProgressTouchDialog::onProgressLoadingAni(float seconds) {
    mRing->setRotation(mRing->getRotation() + 20);
    // The test comes before the subtraction, so a timeout of 0 still lasts one tick.
    if (mRemainingSeconds > 0) {
        mRemainingSeconds -= seconds;
        return;
    }
    // Stopped before the callback, so that the timeout is reported once.
    unschedule(&ProgressTouchDialog::onProgressLoadingAni);
    mTimeoutCallback(this);
    removeFromParent();
}
