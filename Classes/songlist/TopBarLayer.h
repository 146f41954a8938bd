// The coin bar: the total, a button to the free-coin offer, and a button that pays for a video.
//  - The total follows "gold_up".
//  - Up to five videos are stored and one comes back every hour; any bar credits those that are due.
//  - Entering the stage makes it TopBarManager's bar, unless it is a template.
#pragma once

#include "scene/Node.h"

class MySelfLabelTTF;
class MySprite;
class Sprite;

class TopBarLayer : public Node {
public:
    static constexpr int kVideoReward = 100;

    static TopBarLayer* create() { return make<TopBarLayer>(); }
    /// Adds a bar named "mTopBarLayer" at its place along the top of a full-screen parent.
    static TopBarLayer* addTo(Node* parent, int zOrder);

    bool init() override;
    void onEnter() override;
    bool isTicking() const override { return true; }

    /// Switches both buttons too.
    void setVisible(bool visible) override;
    /// Shows or hides the whole bar, and allows or forbids the free-coin offer.
    void setShowRewardCoins(bool show);
    /// Switches the two buttons, and leaves the total in sight.
    void setGoldBgNewVisible(bool visible);
    /// The video button's scale; 0 puts it away.
    void setVideoSc(float scale);

    void updateView();
    void addVideoBtn();
    void onLevelCallback();

    MySelfLabelTTF* onGoldLabel() const { return mGoldLabel; }
    bool getIsOnEntered() const { return isOnStage(); }
    READONLY(RefPtr<Node>, GoldBg);
    READONLY(RefPtr<Sprite>, GoldIcon);
    /// A copy that a reward fly-in shows.
    PROPERTY(bool, IsTemplateTopbar, false);
    PROPERTY(bool, CurShowRewardCoins, true);
    // Kept for the owner; the bar calls neither.
    PROPERTY(Callback<bool()>, DiamondCallback);
    PROPERTY(Callback<bool()>, GoldCallback);

private:
    void initView();
    void enableButtons(bool enabled);
    void onGoldCallback();
    void onVideoCallback();
    void payForVideo();
    void onUpdateAdTime();
    void showCountdown();
    void setSongUnlock();

    RefPtr<MySelfLabelTTF> mGoldLabel;
    RefPtr<MySprite> mGoldButton;
    RefPtr<Sprite> mPlusBadge;
    RefPtr<MySprite> mVideoButton;
    RefPtr<MySelfLabelTTF> mVideoLabel;
    float mVideoScale = 1;
};
