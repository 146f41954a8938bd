/*
 * Runs the remote config and multiplayer wrappers against real Java classes in the shared JVM, so
 * arguments, results and reports cross JNI. The battle test stores callbacks that write to one
 * list, makes its requests, and then compares the whole list in order. The fixture's SetUp() takes
 * Java's old notes first, so takeCalls() shows the calls of the running test alone.
 */
#include "JvmTest.h"
#include "myad/MultiplayerMessage.h"
#include "myad/MultiplayerServicePlatform.h"
#include "myad/RemoteConfigLibrary.h"

namespace {

using testing::ElementsAre;

TEST_F(JvmTest, RemoteConfigReadsEachTypeAndKeepsDefaultsForWhatIsMissing) {
    const RemoteConfigLibrary config;
    EXPECT_EQ(config.getString("song", "local"), "remote song");
    // A null from Java counts as an answer: it becomes the empty text and the default "local" is
    // not used.
    EXPECT_EQ(config.getString("null", "local"), "") << "a null string";
    EXPECT_TRUE(config.getBoolean("on", false));
    EXPECT_FALSE(config.getBoolean("off", true));
    // This is 1099511627779, which needs more than 32 bits, so a narrower integer on the way would
    // change it.
    EXPECT_EQ(config.getLong("abc", 7), (std::int64_t{1} << 40) + 3);
    EXPECT_EQ(config.getDouble("share", 0.5), 2.75);
    // JNI finds a method by its name and signature, and the signature includes the return type, so
    // asking for an int finds no getLong().
    EXPECT_EQ(Jni::tryCall<int>(JavaClass::kRemoteConfig, "getLong", "abc"), std::nullopt) << "another signature";
}

TEST_F(JvmTest, BattleRequestsAndReportsCross) {
    MultiplayerServicePlatform& service = *MultiplayerServicePlatform::getInstance();
    service.resetCallbacks();
    std::vector<std::string> reports;
    const auto noting = [&reports](std::string report) { reports.push_back(std::move(report)); };
    service.serviceConnectedCallback = [=](bool on) { noting(on ? "connected" : "offline"); };
    service.roomCreationFinishedCallback = [=](bool created) { noting(created ? "room" : "no room"); };
    service.opponentJoinedCallback = [=](const std::string& name, const std::string& avatar) {
        noting(name + " " + avatar);
    };
    service.gameStartedCallback = [=](int value) { noting("start " + std::to_string(value)); };
    service.messageReceivedCallback = [=](MultiplayerMessage* message) { noting("message " + message->getValue()); };
    service.leaderboardSyncedCallback = [=](const std::string& board, int first, int second) {
        noting(board + std::to_string(first) + std::to_string(second));
    };
    service.opponentLeftCallback = [=] { noting("opponent left"); };
    service.myLeftCallback = [=] { noting("I left"); };
    service.roomLeaveFinishedCallback = [=](bool left) { noting(left ? "out" : "still in"); };

    EXPECT_EQ(service.getPlayerName(), "Игрок 歌");
    EXPECT_EQ(service.getPlayerAvatarUrl(), "https://avatars.invalid/é.png");
    EXPECT_FALSE(service.isNetworkConnected());
    EXPECT_TRUE(service.isBattleAvailable());
    EXPECT_FALSE(service.isGooglePlayServicesAvailable()) << "the method is missing";

    service.connectGameService();
    service.startBattle();
    const auto message = makeRef<MultiplayerMessage>();
    message->setType(static_cast<MULTIPLAYER_TYPE>(5));
    message->setValue("hit 🎵");
    service.sendMessage(message);
    service.syncBattleLeaderboard("week");
    service.exitRoom();
    service.connectGameServiceForcely();

    // The board is requested as "week" but reported as "week!", which shows that the text came
    // back from Java.
    EXPECT_THAT(reports, ElementsAre("connected", "room", "Ана ana.png", "start 3", "message hit 🎵", "week!12",
                                     "opponent left", "I left", "out"));
    // Of the requests above, only sendMessage() leaves a note.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(sendMessage({"type":5,"value":"hit 🎵"}))"));
    // Leaving clears the flag but keeps the opponent's name.
    EXPECT_FALSE(service.getIsOpponentInRoom());
    EXPECT_EQ(service.getOpponentName(), "Ана");
}

}  // namespace
