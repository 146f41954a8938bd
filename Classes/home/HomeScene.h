// The hub. Every other screen returns to it by building a fresh one.
//  - It builds itself before it enters, so nothing that it calls while building may rely on the running scene.
//  - Pages and dialogs are children under fixed names (app/Names.h), by which they are found and closed.
//  - Every change of tab goes through onGameBtn(), which acts on the name of the button.
//  - The checkpoints of the level path ("stages") are played on a field inside this scene.
#pragma once

#include "app/CSceneEx.h"

class BlocksLayer;
class LevelLayer;
class LevelView;
class TopBarLayer;
namespace ui {
class Root;
}

/// The names of the tab bar's buttons.
namespace homeButton {
inline constexpr char kHome[] = "Home";
inline constexpr char kSong[] = "Song";
inline constexpr char kShop[] = "Shop";
inline constexpr char kCheckpoint[] = "Checkpoint";
inline constexpr char kSet[] = "Set";
}  // namespace homeButton

class HomeScene : public CSceneEx {
public:
    enum Tab { kNoTab = -1, kHomeTab = 0, kSongTab = 1, kSetTab = 3, kCheckpointTab = 6, kShopTab = 10 };
    static constexpr int kRevivesPerRun = 3;

    static HomeScene* create() { return make<HomeScene>(); }
    /// Replaces the running scene with a new home scene.
    static void open();
    /// Rebuilds the catalogue if a remote song list has been installed since it was loaded.
    static void reloadSongListConfig();
    /// True for the first call of a new day, which setting the clock back and forth does not make.
    static bool getRefreshSlotMachines();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onkeyBack() override;

    READONLY(Tab, CurTab, kNoTab);
    /// As if the tab bar's button of that name had been pressed.
    void pressTab(std::string_view button);

    /// The revives left in the current stage.
    PROPERTY(int, RelivedTimes, kRevivesPerRun);

    // Reward formulas that no screen shows at present.
    static int getExpForLevel(int level);
    static int getExpForMoney(int amount, int numerator, int denominator);
    /// How full the gift box is.
    static int onPercentage();

    /// The start dialog of new-user checkpoint `level`, unless one is open. Nothing in the game opens it.
    void showStarGameDialog(int level);
    /// Shows a page of new-user checkpoints on the Home tab, or one past the last, which says that more are coming.
    /// Nothing in the game shows them.
    void onCurLabel(int page);

private:
    static constexpr int kResultZ = 99;
    static constexpr int kTopBarZ = 200;
    static constexpr int kPanelZ = 1000;
    static constexpr int kDialogZ = 1100;

    // The frame (HomeScene.cpp).
    void initView();
    void observeNotices();
    void initCompatibleLogin();
    void showPrivacyView(Ref* show);
    void showLoginView(Ref* show);
    /// The root of the UI packages' views; a missing one is made at `zOrder`.
    ui::Root* ensureUiRoot(int zOrder);
    /// Takes the level path and any account panel with it.
    void removeUiRoot();
    void toggleExitDialog();
    BlocksLayer* getField() const;
    static void playClick();

    // The tab bar (HomeSceneTabBar.cpp).
    void addBtnNode();
    void addTabButtons();
    void addSlotMachinesButton();
    void addCornerButtons();
    void clearSettingsHint();
    void setGameBtn(Tab tab);
    void changeIcon(Tab tab);
    void setBtnVisible(bool visible);

    // Changing tabs (HomeSceneTabs.cpp). Each open function gives false when its tab is showing already.
    void onGameBtn(Node* sender);
    void onClickCheckpointBtn();
    bool openCheckpointTab();
    bool openHomeTab();
    bool openSongTab();
    bool openShopTab();
    bool openSetTab();
    void leaveLevelPath();
    void addSongList();
    void removeSongList();
    void onSongListCallBack();
    void addShop();

    // Settings (HomeSceneSettings.cpp).
    void addSetLayer();
    void onExitItemClick();
    void onLanguageBack();
    void onRatingClick();
    void onFeedbackClick();

    // Side offers (HomeSceneOffers.cpp).
    void showTcDialog();
    void onSignInBtn();
    void addSignInDialog(Callback<> onFinish);
    void addShowBadgeHint();
    void changeChristmasLotto();
    void addSlotMachines(std::string_view event);
    /// Keeps the coin total in sight above a dialog that pays, with its buttons switched off.
    void liftTopBar(bool lifted);
    static void changeMusic();

    // Backdrops and decorations (HomeSceneDecorations.cpp).
    void addSongBg(bool songTab);
    void addNewHomeBg(bool show);
    void addLayerTx();
    void addTx();

    // The preview of the equipped sight (HomeScenePreview.cpp).
    void addGunNode(bool visible, bool reposition, bool themeLook);
    void onGunCallBack() { refreshSights(false); }
    void onThemeCallBack() { refreshSights(true); }
    void onSkinCallBack();
    void refreshSights(bool themeLook);

    // A stage (HomeSceneStage.cpp).
    void onLevelPlayStart();
    /// Builds the field; goes back to the level path when the checkpoint's song does not start.
    void addSongLayerNew();
    /// Brings back the level path and the tab buttons, after a stage or in place of one.
    void returnToLevelPath();
    static void addScoreNode();
    void onGameStart();
    void onGoldCallBack() { ++mGoldPickedCount; }
    void onGameOver();
    void addGameReliveDialog();
    void onReliveConfirmed();
    void onReliveCanceled();
    void homeCallback();
    static std::string getSongName();
    static void trackSongEntry(std::string_view event);
    /// Reports a step of a player's second or third game.
    static void trackEarlyGame(std::string_view step, std::string_view parameter, std::string_view value);

    // A stage's result page (HomeSceneResult.cpp).
    void gameOver();
    void bookScore(int score);
    void addResultPage();
    // The mask that keeps the dial from being touched while a high score counts up.
    void addMc();
    void addRewardExpEnd();
    void delayScoreReduce();
    void onScoreReduce();
    void delayRotaryRewardNode();

    // The level path and a new player's first run (HomeScenePath.cpp).
    void showLevelView(bool show);
    /// True starts the current checkpoint; false removes the field.
    void setBlockLabelVisible(bool show);
    void addCheckpointNewLayer();
    void addSensitivity(bool visible);
    void onSensitivityClick();
    void addStarGame(int index, bool rewarded);
    void onRemoveDialog();
    /// A tip above the right-hand tab that says when songs unlock; any touch closes it.
    void addSongUnLayer(const Node& anchor);

    // The start dialog of a new-user checkpoint (HomeSceneStarGame.cpp).
    /// Either of its buttons, by name.
    void onStarGameCallback(Node* sender);
    /// Fetches the checkpoint's song first when it is missing.
    void startStarGame(int level, bool rewarded);

    // The pages of new-user checkpoints (HomeSceneStarBrowser.cpp).
    void onLeftBtn();
    void onRightBtn();
    void addStarNode(int page);
    void onStarGameStart(Node* sender);
    /// The rings that pulse around the highest level reached.
    static void addStarTx(Node* button);
    /// A sparkle on a passed level.
    static void addStarTxQt(Node* button);
    void onUpdateTxQt();

    // All of these are children of the scene, or of mUiRoot, and are forgotten as they are removed.
    TopBarLayer* mTopBar = nullptr;
    Node* mButtons = nullptr;
    LevelLayer* mSongList = nullptr;
    ui::Root* mUiRoot = nullptr;
    LevelView* mLevelView = nullptr;

    bool mPlaysClick = true;
    int mStarPage = 0;

    /// From the first drag until the return to the level path; the tab bar does nothing meanwhile.
    bool mIsHomeGameRunning = false;
    bool mIsGameOverHandled = false;
    int mGoldPickedCount = 0;
    int mRewardCoins = 0;
    int mTotalScore = 0;
    /// What the result page has still to count up.
    int mCurScore = 0;
};
