// The tap game between a result page and what the player chose there: eight seconds, and a coin for every tap.
//  - Its screen is "comBossView" of the UI package "boss". Taps count from the end of that view's intro.
//  - The boss falls or the time runs out, never both; then BossRewardView pays and leads on.
//  - The back key does nothing.
#pragma once

#include "app/BaseScene.h"

namespace ui {
class Component;
class Loader;
class ProgressBar;
class Text;
class Transition;
}  // namespace ui

class BossScene : public BaseScene {
public:
    static BossScene* create() { return make<BossScene>(); }
    BossScene();

    void continueInit() override;
    void onExit() override;

    /// What follows the reward: a GameScene::ExitType.
    PROPERTY(int, Type, 0);
    /// Runs once, when the scene leaves.
    PROPERTY(Callback<>, CloseCallback);

private:
    static constexpr int kMaxHp = 45;

    void beginCount();
    void updateCount(float seconds);
    void onClickBoss(Vec2 fromTopLeft);
    void addBossClickEffect(float x, float y);
    void updateBoss();
    void updateProgress();
    void updateCoin();
    void updateTime();
    void showReward();

    ui::Component* mBossView = nullptr;
    ui::Text* mCoinText = nullptr;
    ui::Text* mTimeText = nullptr;
    ui::Loader* mBossLoader = nullptr;
    ui::ProgressBar* mHpBar = nullptr;
    ui::Transition* mHitTransition = nullptr;

    int mHp = kMaxHp;
    int mCoinNum = 0;
    float mTimeLeft = 8;
    bool mIsCounting = false;
};
