// The strip of the five checkpoints around the current one, with the coins that each pays.
//  - With `grant` it pays for the current checkpoint as it is built, and offers the same again for a video. At the end
//    it slides away and calls back, but stays in the tree: its owner removes it.
//  - Without, it only shows, and removes itself.
#pragma once

#include "scene/Node.h"

class PassRewardDialog : public Node {
public:
    static PassRewardDialog* create() { return make<PassRewardDialog>(); }

    /// `wait` postpones the entrance, in seconds.
    void initView(bool grant, float wait);
    void onEnter() override;
    void onExit() override;
    /// The buttons' handler; null closes at once.
    void onReceive(Node* sender);

    /// Called with the dialog.
    PROPERTY(Callback<void(Ref*)>, FinishCallback);

private:
    void addPanel(float wait);
    Node* addSlot(int index, int checkpoint);
    Node* addMainButton(const char* name);
    void addClaimButtons(float wait);
    void doubleByVideo(Vec2 from);
    void flyReward(int coins, const char* eventName, Vec2 from);
    void upReward();

    RefPtr<Node> mMask;
    RefPtr<Node> mPanel;
    int mSlotReward = 0;
    bool mPressed = false;
};
