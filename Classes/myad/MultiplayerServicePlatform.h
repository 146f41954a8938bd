// The bridge to the Java part's two-player battles: the game service, rooms, a start signal, messages and a battle
// leaderboard. Reports arrive through exported callbacks, which create the service when it is not there yet.
//  - Each report runs its callback only when one is stored. The two room results are one-shot: the report empties
//    the slot before it runs the callback.
//  - A received message is the peer's text: what does not parse as a message is dropped.
#pragma once

#include <string>

#include "core/Actor.h"
#include "core/Callback.h"
#include "core/Property.h"
#include "myad/JavaClasses.h"

class MultiplayerMessage;

class MultiplayerServicePlatform : public Actor {
public:
    static MultiplayerServicePlatform* getInstance();

    PROPERTY(std::string, OpponentAvatar);
    PROPERTY(std::string, OpponentName);
    /// From a join until the opponent leaves.
    PROPERTY(bool, IsOpponentInRoom, false);
    /// For the screens; the service never changes it.
    PROPERTY(bool, IsAvatarDownloadShow, false);

    Callback<void(bool connected)> serviceConnectedCallback;
    Callback<void(const std::string& name, const std::string& avatar)> opponentJoinedCallback;
    Callback<void(bool created)> roomCreationFinishedCallback;
    Callback<void(bool left)> roomLeaveFinishedCallback;
    Callback<void(int value)> gameStartedCallback;
    Callback<> opponentLeftCallback;
    Callback<> myLeftCallback;
    /// The message lives while the callback runs; keep a RefPtr to hold it longer.
    Callback<void(MultiplayerMessage* message)> messageReceivedCallback;
    Callback<void(const std::string& board, int first, int second)> leaderboardSyncedCallback;

    bool init();
    /// Empties every callback but the leaderboard's.
    void resetCallbacks();

    std::string getPlayerAvatarUrl() const;
    std::string getPlayerName() const;
    /// True without the Java method, as the service only learns otherwise from a failed connection.
    bool isNetworkConnected() const;
    bool isGooglePlayServicesAvailable() const;
    bool isBattleAvailable() const;
    void connectGameService();
    void connectGameServiceForcely();
    void startBattle();
    void exitRoom();
    /// Null sends nothing.
    void sendMessage(MultiplayerMessage* message);
    void syncBattleLeaderboard(const std::string& board);

    // The reports.
    void OnGameServiceConnected(bool connected);
    void OnRoomCreatonFinished(bool created);
    void OnRoomLeaveFinished(bool left);
    void GameStart(int value);
    void OpponentJoined(const std::string& name, const std::string& avatar);
    void OpponentLeft();
    void MyLeft();
    void MessageReceived(const char* json);
    void BattleLeaderboardSynced(const std::string& board, int first, int second);
    /// A connection that succeeds a moment later, for trying the screens without the service.
    void onTestDelayServiceConnected(float seconds);

private:
    MultiplayerServicePlatform() = default;

    static MultiplayerServicePlatform* _instance;
    std::string mJavaClassName;
};
