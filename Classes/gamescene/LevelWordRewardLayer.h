// Shows the word of the day and its reward after a game. Once the word is complete, the main button and "no thanks"
// both grant the reward; the main button also asks the owner to try a won song or gun at once. Any button closes it.
#pragma once

#include "gui/NinePNGBaseDialog.h"

class LevelWordRewardLayer : public NinePNGBaseDialog {
public:
    static LevelWordRewardLayer* create() { return make<LevelWordRewardLayer>(); }

    void initView() override;

    PROPERTY(Callback<void(int songId)>, TrySongCallback);
    PROPERTY(Callback<void(int gunId)>, TryGunCallback);

private:
    void addTitle();
    void addRewardPanel();
    void addLetters();
    void addButtons();
    void tryNow(bool tryAtOnce);
    void claimReward(bool tryAtOnce);
};
