// The field: rows of tiles scroll down to the line at 30 % of its height, where the sight that the player drags
// shoots them.
//  - The host selects the song, creates the field in exactly one mode, sets its callbacks and adds it.
//  - A touch starts the run, and resumes it after any stop. The start callback is used up by the first start.
//  - Time is the song clock: rows move by summed frame times, and only a resume seeks the music. While the song is
//    heard, the frame times follow it (SongClock.h).
//  - The hit boxes are pictures: a tile's inner picture and the invisible "crosshair". The look on it only shows.
//  - A field serves one run; a replay builds a new one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/FieldTheme.h"
#include "gameplay/FieldTypes.h"
#include "gameplay/SongClock.h"
#include "scene/Node.h"

class BitmapLabel;
class BlockNode;
class BlockRow;
class CheckpointNewModel;
class DifficultyModel;
class Hazard;
class SongModel;
class SongNoteModel;
class vkrUIProgressBar;
enum class SongDifficulty;

/// Sets the opacity of all the node's descendants, but not its own.
void setChildrenOpacity(Node* node, int opacity);

class BlocksLayer : public Node {
public:
    /// Takes the field, or nothing.
    using HostCallback = Callback<void(Ref* sender)>;

    static BlocksLayer* create(float width, float height, int columns, int rowsPerScreen, bool songMode,
                               bool newCheckpointMode, bool homeStageMode) {
        return make<BlocksLayer>(Size(width, height), columns, rowsPerScreen, songMode, newCheckpointMode,
                                 homeStageMode);
    }
    BlocksLayer(Size size, int columns, int rowsPerScreen, bool songMode, bool newCheckpointMode, bool homeStageMode);
    bool init() override;
    void onExit() override;
    void setOpacity(int opacity) override;

    // What the host hears.
    PROPERTY(HostCallback, GameStartCallback);
    /// With the field a second after the last life is lost; with null when the song was played to its end.
    PROPERTY(HostCallback, GameOverCallback);
    /// Once for each coin that is picked up.
    PROPERTY(HostCallback, AddGoldCallback);
    /// The player gave up, or closed the reward of a home stage.
    PROPERTY(HostCallback, HomeCallback);
    /// A new-user checkpoint is passed.
    PROPERTY(HostCallback, PassCallback);
    // Kept for the hosts that set them; the field never calls these two.
    PROPERTY(Callback<void(Ref*, int)>, ScoredCallback);
    PROPERTY(HostCallback, NewPassCallback);

    // What the host sets.
    PROPERTY(bool, MajorHurdles, false);
    /// The tiles that pass a home stage.
    PROPERTY(int, CurCheckpointScored, 0);
    /// While this is set, no touch starts the run.
    PROPERTY(bool, IsGameStart, false);

    // The state of the run.
    READONLY(bool, IsExcellentModel, false);
    /// The rows are moving.
    READONLY(bool, IsStarted, false);
    READONLY(bool, IsPressStart, false);
    READONLY(bool, IsGameOver, false);
    /// The pause panel is open.
    READONLY(bool, IsPausedNew, false);
    /// Touches count anywhere on the field, not only in the band around the line.
    READONLY(bool, TouchScope, false);
    READONLY(int, CurScore, 0);
    /// Tiles shot or missed, over all laps.
    READONLY(int, CurPlayedBlockCount, 0);
    /// The tiles of one lap.
    READONLY(int, TilesNum, 100);
    READONLY(float, CurPercent, 0);
    /// Up to 3 on the first lap, and 6 on the second.
    READONLY(int, StarCount, 0);
    READONLY(int, LifeVal, 3);
    /// The row of the difficulty table in song mode, and in the other two.
    READONLY(int, CurPlayTimes, 0);
    READONLY(int, CurCheckpointDifficulty, -1);
    READONLY(bool, IsEndlessLap, false);
    /// From the last tile to the end of the gold rain.
    READONLY(bool, IsInRewardStage, false);
    /// A checkpoint or a home stage is through, and its host or its reward has taken over.
    READONLY(bool, IsStagePassed, false);
    /// Seconds of the song that the rows have covered.
    READONLY(double, PlayTime, 0);
    READONLY(float, LineHeight, 0);

    // What is on the field, oldest first.
    READONLY(std::vector<RefPtr<BlockRow>>, Rows);
    READONLY(std::vector<RefPtr<Node>>, FallingCoins);
    READONLY(std::vector<RefPtr<Node>>, FallingLives);
    READONLY(std::vector<RefPtr<Node>>, RewardCoins);
    READONLY(std::vector<RefPtr<Hazard>>, Hazards);
    /// The invisible anchor that the player drags, and the look that hangs on it. The look may be null.
    Node* getSight() const { return getChildByName(fieldNode::kCrosshair); }
    Node* getSightLook() const;

    // The display and the guide.
    /// The bar, the score, the pause button and the lives.
    void addScoredLable();
    /// Sets the lives by the rank and draws them anew.
    void onUpdateLife(bool instant, bool oneLife);
    void addSensitivity(bool visible, bool fade);
    void addGuide(bool withSecondLabel);
    void reductionGuide(bool visible);
    /// Fades the display out and clears the rows, once.
    void overHide();

    // Pausing, reviving and restarting.
    void onZtCallback();
    void onJixuCallback();
    /// A revive is rectifyBlocks(), then reliveGame(true).
    void rectifyBlocks();
    void reliveGame(bool resetLives);
    void reset();
    /// kGameModeChartEnd takes the run to its next stage; play needs no switch.
    void setGameMode(EGAME_MODE mode);

    // The scenery and the sight's look.
    /// A null anchor is the field's own, and gun 0 the equipped one.
    void addCrosshairNode(Node* anchor = nullptr, int gunId = 0, bool gunOwnLook = false, bool lookTheme = false);
    void changeSkinNode(Node* anchor = nullptr);
    void setBlocktDisplayFrame(int skin);
    void setBlockVisible(bool visible);
    void addSongBg(bool hideSensitivity) { addSensitivity(!hideSensitivity, false); }
    /// The colour of the scenery strip.
    READONLY(int, CurCjNum, 1);

private:
    /// How far the look floats above the anchor.
    static constexpr float kSightOffset = 100;

    enum class Mode { Song, NewCheckpoint, HomeStage };
    /// The values of the gun table's tap column.
    enum Perk { kNoPerk, kShieldOnExpert, kShieldOnNormal, kMeteorShield, kShieldAnywhere, kDoubleScore };

    static constexpr char kCoinPicture[] = "bg/jinbi_jl.png";

    // Construction and touches.
    void initView();
    float applySong();
    void addMovingBackground();
    void addSight();
    void addTouchPrompt();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void shiftRowsByAudioDelay(float direction);
    void restoreBlocksPosY() { shiftRowsByAudioDelay(-1); }
    void changeBlocksPosY() { shiftRowsByAudioDelay(1); }
    void setChildVisible(std::string_view name, bool visible);
    bool isSongMode() const { return mMode == Mode::Song; }
    bool isNewCheckpointMode() const { return mMode == Mode::NewCheckpoint; }
    bool isSongOn(SongDifficulty difficulty) const;
    /// The run that teaches a new player: it has no lives, no pause button and no letters.
    static bool isVeryFirstGame();
    static const CheckpointNewModel& currentStage();
    static void removeAll(auto& nodes) {
        for (const auto& node : std::exchange(nodes, {})) node->removeFromParent();
    }

    // Starting and stopping.
    bool onBlocksTouchStartGame();
    bool askForDownload();
    void onDownLoadLayerCallBack();
    bool startGame();
    void beginRun(const SongModel& song);
    void resumeRun();
    void showSong();
    void stopGame();

    // The loop.
    void updateOne(float seconds);
    /// A frame that holds no update still moves the rows, so that every frame of the run shows them where the song is.
    void moveWithoutUpdate();
    /// One step of the run: the rows move by `seconds` of the song, and what falls on its own time by `realSeconds`.
    void runStep(double seconds, float realSeconds);
    /// The part of the song that an update of `seconds` of real time covers.
    double songSeconds(float seconds);
    /// Tells the screen whether the run is in play, and has it move the rows on every frame while it is.
    void setInPlay(bool isInPlay);
    void advanceClock(double seconds);
    void moveRow(BlockRow& row, float distance);
    void cueShots(BlockRow& row);
    bool isUnderSight(const BlockRow& row) const;
    void shoot(BlockRow& row);
    void updateBlockRecordTipLabel();
    void checkSongEnd();

    // Aiming.
    static bool isCollsion(const Node* target, const Node* sight, float marginY = 0, float marginX = 0);
    bool isNearLine(const Node& node) const;
    Vec2 lookPosition() const;
    void onCurGunTouchMoveAc(const Node* sight);
    void setTurn(Node* look);

    // Rows from the chart.
    void addBlocks();
    bool addNextBlock();
    void addRest(float length);
    void addNoteRow(const SongNoteModel& note);
    float nextColumn();
    float speedMultiple(bool isSpeedTile) const;
    void offerLetter(BlockNode& tile);
    void removeRow(BlockRow& row);
    void clearRows();

    // Difficulty, and what follows the chart.
    void setDifficultyModel(int index);
    void rewindSongDifficulty();
    void stepDifficulty();
    void onNextGameModeStart();
    void LevelPassCallBack();
    void onEndlessMode();
    void clearField();
    void passStage();
    void onStageRewardClosed();

    // Lives.
    void changeLifeNotification();
    void addLife(bool instant, bool oneLife);
    void dealLives(bool oneLife);
    void miss(BlockRow& row, float y);
    bool isLifeAtStake() const { return !mIsInvincible && !isVeryFirstGame(); }
    bool shieldsMiss() const;
    void beginInvincibility();
    void upInvincibleMode() { mIsInvincible = false; }
    void loseLife();
    void addShield();
    void showShieldTx();
    void mLifeShowAc(Node* pickUp);
    void onGameOver();
    void onGameOverGameScene();
    void endRun(Ref* sender);

    // Score and stars.
    void onBlockTouchEnded(BlockNode* tile);
    void addScore(int points);
    void updateLapProgress();
    void updateStageProgress();
    void showProgress(float percent);
    void awardLapStar();
    void addProgressBar();
    void addStar();
    void addScoreLabels();
    void mGoldShowAc(Node* coin, bool sound);

    // The guide and the pause panel.
    void touchGuide(bool fingerDown);
    void upStopGame();
    void closePausePanel();
    void onBackCallback();
    void onSensitivityClick();

    // Pick-ups, the reward stage and hazards.
    void addGBlocks(Vec2 position);
    void addLBlocks(Vec2 position);
    void upGBlocks(float distance);
    void upLBlocks(float distance);
    std::vector<RefPtr<Node>> movePickUps(std::vector<RefPtr<Node>>& pickUps, float distance, float margin = 0);
    void addJiangLi();
    void delayTimeGoldNew();
    void setCurNewXg(int phase);
    void runHazardTimer(float seconds);
    void addYunBlocks();
    void addLxBlocks();
    void upLxBlocks(float seconds);
    void strike(const Node& meteor);
    void onPoSui();

    // Scenery, effects, the gold rain and the sight's look.
    void addNewBg();
    void setCurThemeCallback(Ref* preview);
    void choosePictureSet(FieldTheme theme);
    Node* addShakenScenery();
    void advanceBackground(FieldTheme theme);
    void preloadLooks(FieldTheme theme);
    void addBlockTx(const BlockNode& tile);
    void removeBlockTx();
    void addStarTx();
    void onBarAc(Node* barSprite, float percent);
    void addFlashing();
    void addLx();
    void updateShake();
    static void preloadBanners();
    void addGoldNew();
    void updateTiaoNew();
    void updateGoldNew(float seconds);
    void endGoldRain();
    void hangLook(Node& anchor, Node* look, float lift = 0);
    void fireLook(Node& look);
    void aimAtAnimation(bool quiet);

    SongClock mClock;
    /// The frame that mClock has planned.
    long mClockFrame = -1;

    int mBackgroundIndex = 1;
    /// Pictures that the run will need, decoded before it starts.
    std::vector<RefPtr<Ref>> mPreloaded;
    /// A song's skies, held with what their mix needs until no star can come (TextureCache::preloadForMix).
    std::vector<RefPtr<Ref>> mSkiesForMix;
    /// Where the look drifts around, in the anchor's space.
    Vec2 mLookRestPosition;
    /// The perk of the gun whose look is shown; 0 once its shield is used.
    int mGunPerk = 0;
    int mRainCoinsToDrop = 0;
    bool mIsRainRunning = false;

    const Mode mMode;
    const int mRowsPerScreen;
    const Size mUnit;
    float mBaseTempo = 100;
    float mTempoRatio = 1;

    bool mWasFirstGame;
    bool mGuardsLowBand = true;
    bool mIsTouchHeld = true;
    bool mHasStartedOnce = false;
    bool mHasSecondGuideLabel = false;
    bool mIsInterfaceCleared = false;
    /// The stage is won: no more rows come, and misses cost nothing.
    bool mIsTargetReached = false;

    struct RowBuilder {
        /// The height of the next row's bottom edge.
        double spawnDistance = 0;
        int rowsAdded = 1;
        float restRun = 0;
        float lastColumn = 0.5f;
        bool afterLongRest = false;
        bool afterHalfRow = false;
        bool hasDroppedLife = false;
        /// The played count at which the last letter was handed out.
        int letterMark = 0;

        void beginPass(double height) {
            spawnDistance = height;
            restRun = 0;
            hasDroppedLife = false;
        }
    } mBuilder;
    RefPtr<DifficultyModel> mDifficulty;
    int mTilesSinceStep = 0;

    struct HazardPhase {
        enum Kind { kNone, kMeteors, kClouds };
        int kind = kNone;
        float interval = 0;
        int numberMin = 1;
        int numberMax = 1;
    } mHazardPhase;
    float mHazardCountdown = 0;

    int mMaxLives = 3;
    bool mHasBonusLives = false;
    bool mHasLifeIcons = false;
    bool mIsInvincible = false;
    bool mDoublesScore = false;
    RefPtr<vkrUIProgressBar> mProgressBar;
    RefPtr<BitmapLabel> mScoreLabel;
    RefPtr<Node> mNewRecordLabel;
};
