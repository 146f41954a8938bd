/*
 * Sets up a fully transparent mask and a touch listener in init(), and counts down only while the
 * layer is on stage: onEnter() starts the ticks and onExit() stops them.
 */
#include "myad/FullTouchDialog.h"

#include "myad/DimmingMask.h"

bool FullTouchDialog::init() {
    initView();
    initListener();
    return true;
}

void FullTouchDialog::initView() {
    if (Node* mask = create_9scale_mask(this, 0)) mask->setName("bg");
}

void FullTouchDialog::initListener() {
    mListener = swallowTouches();
}

void FullTouchDialog::removeListener() {
    if (const auto listener = std::exchange(mListener, nullptr)) listener->remove();
}

void FullTouchDialog::onEnter() {
    Layer::onEnter();
    schedule(&FullTouchDialog::onProgressLoading, 0.1f);
}

void FullTouchDialog::onExit() {
    unschedule(&FullTouchDialog::onProgressLoading);
    Layer::onExit();
}

void FullTouchDialog::onProgressLoading(float seconds) {
    // The tick that brings the time to 0 or below only counts; the next one, about 0.1 seconds
    // later, stops the ticks and reports.
    if (mSecondsLeft > 0) {
        mSecondsLeft -= seconds;
        return;
    }
    unschedule(&FullTouchDialog::onProgressLoading);
    mTimeoutCallback(this);
}
