// What the two looks of the newbie reward share: a gun, a song and some coins, granted by one free button.
//  - The claim is the only way out. It pays once and starts the song, or goes home when the song does not start.
#pragma once

#include <string>

#include "scene/Node.h"

class NewbeeRewardDialog : public Node {
public:
    static constexpr int kRewardSong = 2167;

    void onEnter() override;

    /// Kept for the owner; the dialog never calls it.
    PROPERTY(Callback<void(Ref*)>, FinishCallback);

protected:
    explicit NewbeeRewardDialog(int coins) : mCoins(coins) {}

    virtual void initView() = 0;
    void claim();

    /// Both are empty when there is no such reward.
    static std::string getGunName();
    static std::string getSongTitle();
    static void addGunArt(Node* icon);
    static void addCoinSparkle(Node* icon);

    const int mCoins;

private:
    bool mIsClaimed = false;
};
