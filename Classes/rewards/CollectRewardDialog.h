// The fly-in that every reward ends with: icons burst from a point and fly to the coin bar.
//     flyCoins(runningScene(), 100, "COIN_1", button->getWorldBounds().center(), 2001)->setFinishCallback(...);
//  - Coins are credited exactly once: when the last one lands, or when the fly-in leaves the stage before that. The
//    save holds them from the moment it enters, so a reward claimed in that frame is never stored without them.
//  - It swallows every touch and removes itself. The finish callback runs only after a whole flight.
//  - Its points, its delay and NeedShowTopBar are read when it enters.
#pragma once

#include "gui/NinePNGBaseDialog.h"

class TopBarLayer;

enum LOTTERY_REWARD_TYPE : int { kRewardCoins = 2, kRewardExperience = 3, kRewardStamina = 4 };

class CollectRewardDialog : public NinePNGBaseDialog {
public:
    static CollectRewardDialog* create(LOTTERY_REWARD_TYPE type, int count, const std::string& eventName) {
        return make<CollectRewardDialog>(type, count, eventName);
    }
    CollectRewardDialog(LOTTERY_REWARD_TYPE type, int count, const std::string& eventName);

    void initView() override;
    void onExit() override;

    PROPERTY(LOTTERY_REWARD_TYPE, RewardType);
    /// 0 only shows the flight.
    PROPERTY(int, RewardCount);
    /// The placement that analytics hear with the credit.
    PROPERTY(std::string, EventName);
    PROPERTY(bool, NeedSaveRewardResult, true);
    /// Where the icons appear, in world space.
    PROPERTY(Vec2, InitPos);
    /// Where experience flies to.
    PROPERTY(Vec2, EndPos);
    PROPERTY(float, DelayTimes, 0);
    PROPERTY(bool, NeedShowTopBar, false);
    /// Kept for the owner; no mask is drawn.
    PROPERTY(bool, HasBgMarsk, true);
    PROPERTY(DialogCallback, FinishCallback);
    /// Hears each icon land but the last.
    PROPERTY(DialogCallback, ProcessCallback);

private:
    void addOwnTopBar();
    void launchIcon(const char* picture, Vec2 offset, Vec2 target, float wait, bool isLast);
    void onProcess() { mProcessCallback(this); }
    void onFinished();
    void onDelayFinished();
    void settle();

    RefPtr<TopBarLayer> mOwnTopBar;
    bool mSettled = false;
    int mHeldCoins = 0;
};

/// Adds a fly-in of coins that start at `from`, in world space, to a full-screen parent.
CollectRewardDialog* flyCoins(Node* parent, int count, const std::string& eventName, Vec2 from, int zOrder,
                              float wait = 0);
