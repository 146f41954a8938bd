// The multiplier dial after a home-stage game. A pointer swings over the zones x2, x3, x5, x3, x2: a video stops it
// and pays the reward, plus a bonus, times the zone; the link below pays the plain reward. It pays once, calls back
// and removes itself.
//  - A reward that its owner has booked already, so that no quit before a tap can lose it, is not paid again: the
//    video adds only what its multiple adds, and the link shows the coins flying to the bar.
#pragma once

#include <array>

#include "scene/Scene.h"

class Label;
class Sprite;

class RotaryRewardNode : public Layer {
public:
    static RotaryRewardNode* create(int reward) { return make<RotaryRewardNode>(reward); }
    explicit RotaryRewardNode(int reward) : mRewardNum(reward) {}

    bool init() override;
    void onExit() override;
    /// One step of the pointer, whatever the frame's length.
    void update(float seconds) override;

    /// The zone under the pointer, 1 to 5 from the right.
    int getLevel() const;
    int getCurMultiple() const;

    READONLY(int, RewardNum, 0);
    /// The reward is in the player's coins already.
    PROPERTY(bool, RewardBooked, false);
    /// The pointer's place, 0 to 46 from the right.
    READONLY(int, Step, 23);
    /// Called with the dial.
    PROPERTY(Callback<void(Ref*)>, ContinueCallback);

private:
    void initView();
    void addVideoButton(Vec2 position);
    void addContinueButton(Vec2 position);
    void updateUI();
    int videoReward() const;
    void onVideoCallback();
    void showVideo();
    void onContinueCallback();
    void pay(int coins, const char* eventName, const Node& from);
    void onFinishCallback();

    RefPtr<Sprite> mPointer;
    /// By level - 1.
    std::array<RefPtr<Sprite>, 5> mMultipleSprites;
    RefPtr<Sprite> mTagMultiple;
    RefPtr<Label> mRewardLabel;
    RefPtr<Node> mAdButton;
    RefPtr<Node> mContinueButton;
    bool mStepUp = true;
    /// A button has been taken; only a video that fails frees them again.
    bool mChosen = false;
};
