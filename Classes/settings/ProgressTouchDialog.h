#pragma once

#include "scene/Scene.h"

/// The wait spinner: dims the screen and swallows every touch until its owner removes it or its time runs out.
class ProgressTouchDialog : public Layer {
public:
    static ProgressTouchDialog* create() { return make<ProgressTouchDialog>(); }
    /// Puts a spinner on top of the running scene, named "dialog_progress". It does not look for an earlier one.
    static void show(int timeoutSeconds = 10, Callback<void(Node*)> onTimeout = nullptr);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Counted from entering the stage.
    PROPERTY(int, TimeoutSeconds, 10);
    /// Called just before the spinner removes itself.
    void setTimeoutCallback(Callback<void(Node*)> callback) { mTimeoutCallback = std::move(callback); }

private:
    void initView();
    void onProgressLoadingAni(float seconds);

    RefPtr<Node> mRing;
    float mRemainingSeconds = 0;
    Callback<void(Node*)> mTimeoutCallback;
};
