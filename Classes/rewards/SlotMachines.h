// The three-reel slot machine, over the home scene. It builds itself when it enters and removes itself.
//  - A spin costs coins (three times a day), a video, or the player's free spin, which always ends on an item.
//  - The outcome is drawn, and its item granted, when the spin starts. Its coins go into the save then too, so that a
//    spin that is quit or killed while the reels turn has paid; the player's total, the bar and analytics take them
//    only with the result, after the price.
//  - No button answers from the start of a spin until its reward has been shown.
//  - It raises the coin bar above itself while it is open, and puts it back as it was when it leaves.
#pragma once

#include <array>

#include "scene/Node.h"

class MySprite;

class SlotMachines : public Node {
public:
    /// In their order on a reel. An item takes three alike; coins are paid for each reel.
    enum Symbol : int { kNothing = 1, kSkin, kGun, kSong, kFewCoins, kManyCoins };
    static constexpr int kSymbolCount = 6;
    static constexpr int kSpinPrice = 200;
    static constexpr int kCoinSpinsPerDay = 3;

    static SlotMachines* create() { return make<SlotMachines>(); }

    void onEnter() override;
    void onExit() override;

    /// The symbol that reel 0, 1 or 2 shows, or will stop on.
    int getRewardNum(int reel) const { return mReels.at(reel).rewardNum; }
    /// From the start of a spin until its reward has been shown.
    bool isBusy() const { return mIsSpinning || mIsShowingResult || mIsClosing; }

private:
    static constexpr float kSymbolSpacing = 175;
    static constexpr int kNoPrize = -1;
    static constexpr char kBanner[] = "mRewardSp";
    static constexpr char kCloseGuard[] = "mRewardSpMc";
    static constexpr char kPrizePage[] = "mNodeMc";
    static constexpr Color kOnGold{190, 54, 1};

    struct Reel {
        /// Symbol 1 first.
        std::array<Node*, kSymbolCount> symbols{};
        /// Still to run in this spin.
        int steps = 0;
        /// The symbol that it shows, or will stop on.
        int rewardNum = kNothing;

        /// Runs `count` more steps, and so stops that many symbols further on.
        void addSteps(int count);
    };

    // The machine and its buttons.
    void initView();
    void raiseTopBar();
    void restoreTopBar() const;
    void addCabinet();
    void addReels();
    void addButtons();
    void addGoldButton();
    MySprite* addShiningButton(const char* name, const char* key, float x, Callback<> onClick);
    void onSetBtnVisible();
    void onSetBtnColor(bool spinning);
    void onCloseClick();
    void onGoldClick();
    void onVideoClick();
    void onFreeClick();

    // A spin.
    void onStarSlotMachines();
    void drawOutcome();
    void grantItem();
    bool grantSkin();
    bool grantGun();
    bool grantSong();
    void replaceReward();
    /// The symbol that all three reels share, else 0.
    int getTriple() const;
    void scheduleStep(int reel, float wait);
    void updateSlotMachines(int reel, float sinceLastStep);
    void onOverSlotMachines();

    // Its result.
    /// The coins that the reels show, in the save and not yet in the player's total.
    void holdCoins();
    /// Credits the held coins, for analytics to hear after the price; the bar hears of them when they have flown.
    void creditCoins();
    void onUpdateOverSlotMachines();
    void showCoinWin(int coins);
    void showItemWin(int item);
    void showNoWin();
    Node* addBanner(std::string_view picture);
    void onSlotMachinesReward();
    void showPrizeCard();
    void addPrize(Node* card) const;
    void onQuitBoxCallback();

    std::array<Reel, 3> mReels;
    Node* mMachineNode = nullptr;
    Node* mLever = nullptr;
    MySprite* mGoldButton = nullptr;
    MySprite* mVideoButton = nullptr;
    MySprite* mFreeButton = nullptr;

    bool mIsSpinning = false;
    bool mIsShowingResult = false;
    bool mIsClosing = false;
    bool mIsFreeSpin = false;
    int mPrizeSkinId = kNoPrize;
    int mPrizeGunId = kNoPrize;
    int mPrizeSongId = kNoPrize;
    int mHeldCoins = 0;

    int mTopBarZOrder = 200;
    bool mTopBarShowCoins = true;
};
