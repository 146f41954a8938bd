#pragma once

#include "scene/Scene.h"

/// An invisible layer that takes every touch. It reports when it has been up for five seconds, but stays.
class FullTouchDialog : public Layer {
public:
    static FullTouchDialog* create() { return make<FullTouchDialog>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTimeoutCallback(const Callback<void(Ref* sender)>& callback) { mTimeoutCallback = callback; }
    void removeListener();

private:
    void initView();
    void initListener();
    void onProgressLoading(float seconds);

    float mSecondsLeft = 5;
    RefPtr<InputListener> mListener;
    Callback<void(Ref*)> mTimeoutCallback;
};
