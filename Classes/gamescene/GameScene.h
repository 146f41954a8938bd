// The scene of a song: the field under the two overlays, then the revive offer and the result page.
//  - It plays the catalogue's current song, which SongRecordManager::startGamePlay selects.
//  - It plays song after song in place. A replay, another song or another difficulty rebuilds only the field.
//  - The overlays reach it through notifications alone.
//  - A game is settled once, in gameOverCallBack(): only there are records written and coins paid.
//  - It is left for a fresh home scene or, by the result page's buttons after every third game, for the boss.
#pragma once

#include <string>

#include "app/CSceneEx.h"
#include "gameplay/FieldTypes.h"

class BlocksLayer;
class ScorePanel;
class SongRecordModel;
class TopBarLayer;
struct GameResult;

class GameScene : public CSceneEx {
public:
    /// Where the boss scene leads afterwards.
    enum ExitType { kExitHome = 0, kExitNextSong = 1, kExitReplay = 2 };

    static GameScene* create() { return make<GameScene>(); }
    GameScene();

    void onEnter() override;
    void onExit() override;
    void onkeyBack() override;

    // All four are reset by a rebuild.
    PROPERTY(EGAME_MODE, GameMode, kGameModePlay);
    /// A new player's first song, which offers no word reward.
    PROPERTY(bool, IsFromFirstSong, false);
    PROPERTY(bool, IsTaskSong, false);
    PROPERTY(int, CurStarNum, 0);

    READONLY(RefPtr<BlocksLayer>, BlocksLayer);

    /// Ends the game as it stands, without a revive offer.
    void gameOver();
    void restartGame();
    void startNextSong();
    bool checkNeedShowBoss() const;
    void showBossScene(int type);

private:
    static constexpr int kBossInterval = 3;

    // The layout and the overlays.
    void initBgLoading();
    void initView();
    void addField(bool fadeSensitivity);
    void onHardLayer();
    void onInterFaceLayer();
    void closeOverlays();
    static void countLoadoutPrompt();
    void changeTx(Ref* preview);
    void changeInterFaceUI();
    void showFieldNode(std::string_view name, bool visible);
    void changeGunUI(Ref* position);
    void changeSkinUI(Ref* position);

    // One game.
    void onGameStart();
    void onGoldCallBack() { ++mPickGoldNum; }
    void onGameOver(Ref* lostField);
    void addGameReliveDialog();
    void onReliveConfirmed();
    void onReliveCanceled() { gameOver(); }

    // The next game.
    void gameAgain(Ref* difficultyChange);
    void startCallback();
    void beginAfresh(const SongRecordModel& record);
    void onNewSongGameAgain();

    // The result.
    void gameOverCallBack();
    GameResult finishField(SongRecordModel* record);
    void addResultPage(const GameResult& result, int coins);
    void removeResultPage();
    void addMc();
    void delayScoreReduce();
    void onScoreReduce();
    void releaseTouchesIfNearlyCounted();

    // The result page's buttons and exits.
    void onContinueCallback();
    void onNextSongCallback();
    void onResetCallback();
    void onHomeReceive(Node* button);
    void exitToHome();
    void delayHomeCallback();
    void delayHomeCallbackNew();

    // The daily word's reward.
    void addWordRewardDialog();
    void fetchRewardSong(int songId);
    void rewardTrySong(int songId);

    RefPtr<TopBarLayer> mTopBarLayer;
    RefPtr<ScorePanel> mScorePanel;
    bool mIsEntered = false;
    /// Still the song that the scene was made for; only that one can earn a badge.
    bool mIsFirstPlay = true;
    bool mIsGameOverShown = false;
    int mReliveCount = 0;
    int mPickGoldNum = 0;
    /// The song's reward and the gun's perk.
    int mSongRewardGold = 0;

    // The count-down that the score label mirrors.
    int mOverScore = 0;
    int mScoreLeft = 0;
    bool mIsTouchPromptRemoved = false;
};
