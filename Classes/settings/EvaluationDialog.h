// Asks for one to five stars. Five open the store's rating page and mark the game as rated; fewer only get thanks.
// The layout is mirrored for Arabic.
#pragma once

#include "scene/Node.h"

class MySprite;

class EvaluationDialog : public Node {
public:
    static EvaluationDialog* create() { return make<EvaluationDialog>(); }

    void onEnter() override;

    /// Runs on every way out.
    PROPERTY(Callback<>, FinishCallback);

private:
    void initView();
    void addStars();
    void onWjxCallback(int stars);
    void onStarEvaluation();
    void onEvaluationCallback();
    void onGooglePlayCallback();
    void onSubmitCallback();
    void onQuitCallback();

    Node* mPanel = nullptr;
    MySprite* mRateButton = nullptr;
    int mStarCount = 0;
};
