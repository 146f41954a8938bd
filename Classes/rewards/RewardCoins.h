// The offer of free coins for a video, which a spender opens when the player is short. It builds itself when it enters
// and removes itself. The coins are credited by its fly-in.
#pragma once

#include "scene/Node.h"

class RewardCoins : public Node {
public:
    static RewardCoins* create() { return make<RewardCoins>(); }

    void onEnter() override;
    void onExit() override;
    void onQuitCallback();

    /// Runs once, however the offer closes.
    PROPERTY(Callback<void(Ref*)>, BackCallback);

private:
    void initView();
    void addMask();
    void addVideoOffer(int videos);
    void addApology(std::string_view key);
    void addHeader();
    void onGameCallback();
    void payForVideo();
    void onDelayFinished();

    Node* mPanel = nullptr;
    Node* mVideoButton = nullptr;
    bool mIsOpened = false;
    bool mIsRewarded = false;
};
