// Shows a new player how to play: tiles fall through a panel, and a hand slides the sight under each of them.
//  - It takes every touch until its button removes it, and changes nothing of the player's.
//  - Its tiles fall by the update, not by the second.
#pragma once

#include <vector>

#include "scene/Node.h"

class GuideDialog : public Node {
public:
    /// The special tile that is taught, on every fifth beat.
    enum BlocksType { kLongTile = 0, kSpeedTile = 1, kMeteorite = 2 };

    static GuideDialog* create() { return make<GuideDialog>(); }

    void onEnter() override;
    void onExit() override;

    /// Also gives the tip its text.
    void setBlocksType(int type);
    /// Plays a fixed passage to its music, again and again.
    void showGuide(float wait);

private:
    /// From the sight to the hand that carries it.
    static constexpr Vec2 kHandOffset{70, -100};
    static constexpr float kSightScale = 0.72f;
    /// As a share of the panel's height.
    static constexpr float kSightHeight = 0.317f;

    // The view (GuideDialog.cpp).
    void initView();
    void addBg();
    void addPanel(Size frameSize);
    void addGoButton(Node* frame);
    void addTipText();
    void onBtn();

    // The demonstration (GuideDialogTiles.cpp).
    void showGuideNew();
    void dropLongTile(float x, int look);
    void dropSpeedTile(float x, int look);
    void dropMeteorite();
    void updateBlock();
    void updateShou();
    void burst(Node* tile);
    void onNextGuide() { showGuide(0); }

    Node* mTip = nullptr;
    Node* mPanelSprite = nullptr;
    Node* mCrosshairSprite = nullptr;
    Node* mHandSprite = nullptr;
    int mBlocksType = kLongTile;
    bool mIsBlocksTypeSet = false;
    int mSpawnCount = 0;
    std::vector<RefPtr<Node>> mFallingBlocks;
    /// These fall through without bursting.
    std::vector<RefPtr<Node>> mMeteorBlocks;
};
