// The first scene: asks for consent where that is needed, then runs the start-up steps behind a progress bar.
//  - Each tick runs one step and adds one percent. A step starts its work and reports nothing back.
//  - Start-up does not wait for the hot update, and a failed one does not stop it: the update keeps the old data whole.
#pragma once

#include <vector>

#include "app/CSceneEx.h"

class Label;
class MySprite;
class vkrUIProgressBar;

class SplashScene : public CSceneEx {
public:
    static SplashScene* create() { return make<SplashScene>(); }
    SplashScene();

    void onEnter() override;
    void onKeyReleased(Key) override {}

private:
    void addDialog();
    void addArtwork();
    void addProgressBar();
    void showProgress();

    // The queue.
    void initView();
    void initStepsFunc();
    void updateProgress(float seconds);
    void startGame();
    void onHotUpdateCallBack(Ref* state);

    // Consent. True when start-up has to wait for the dialog.
    bool onGDPR();
    void showGDPR();
    void onAy(MySprite* checkBox, MySprite* okButton);
    void onGoURL();
    void onOk();

    std::vector<Callback<>> mSteps;
    std::size_t mStepIndex = 0;
    bool mStepsDone = false;
    bool mIsAdGateOpen = false;
    float mElapsed = 0;
    int mProgress = 0;
    RefPtr<vkrUIProgressBar> mProgressBar;
    RefPtr<Label> mProgressLabel;
    RefPtr<Node> mBarLight;
};
