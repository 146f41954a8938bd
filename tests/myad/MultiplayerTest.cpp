/*
 * Tests the battle service by feeding it reports, directly or through the exported functions, and
 * noting which callbacks run. The service is a single shared object, so the fixture resets its
 * callbacks and then stores its own for each test. Messages are JSON with a whole number as type
 * and a text as value, and the type decides whether one becomes a game start, the opponent's
 * leaving or a plain message. Requests and missing Java methods are checked through the answers
 * and the recorded calls.
 */
#include <gmock/gmock.h>

#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"
#include "myad/MultiplayerMessage.h"
#include "myad/MultiplayerServicePlatform.h"
#include "myad/RemoteConfigLibrary.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Multiplayer : public GameTest {
protected:
    Multiplayer() {
        // The reset comes first, since it would otherwise wipe the callbacks stored next.
        service.resetCallbacks();
        service.gameStartedCallback = [this](int value) { events.push_back("start " + std::to_string(value)); };
        service.opponentLeftCallback = [this] { events.push_back("left"); };
        service.messageReceivedCallback = [this](MultiplayerMessage* message) {
            events.push_back(fmt::format("message {} {}", static_cast<int>(message->getType()), message->getValue()));
        };
        java.record();
    }

    MultiplayerServicePlatform& service = *MultiplayerServicePlatform::getInstance();
    JavaVm& java = JavaVm::get();
    std::vector<std::string> events;
};

TEST_F(Multiplayer, MessagesParseOnlyWhenWellFormed) {
    struct Case {
        const char* json;
        bool parses;
        int type;
        const char* value;
    };
    // The two members are treated differently. A missing type becomes 0, but one that is a text, a
    // fraction, null or too large for 32 bits refuses the whole message. A value that is missing
    // or no text just becomes empty.
    const Case cases[] = {
        {R"({"type":5,"value":"hit 3"})", true, 5, "hit 3"},
        {R"({"value":"7"})", true, 0, "7"},
        {R"({"type":1,"value":12})", true, 1, ""},
        {R"({"type":2})", true, 2, ""},
        {R"({"type":"3","value":"x"})", false, 0, ""},
        {R"({"type":1.5,"value":"x"})", false, 0, ""},
        {R"({"type":null})", false, 0, ""},
        {R"({"type":99999999999})", false, 0, ""},
        {"[1,2]", false, 0, ""},
        {"42", false, 0, ""},
        {R"({"type":1)", false, 0, ""},
        {"", false, 0, ""},
        {nullptr, false, 0, ""},
    };
    for (const Case& test : cases) {
        const RefPtr<MultiplayerMessage> message = MultiplayerMessage::create(test.json);
        // The fallback text is needed because the last case is a null pointer, which must not be
        // streamed as a C string.
        ASSERT_EQ(message != nullptr, test.parses) << (test.json ? test.json : "null");
        if (!message) continue;
        EXPECT_EQ(message->getType(), test.type) << test.json;
        EXPECT_EQ(message->getValue(), test.value) << test.json;
    }
}

TEST_F(Multiplayer, MessageTextGoesRoundUnchanged) {
    const auto message = makeRef<MultiplayerMessage>();
    message->setType(static_cast<MULTIPLAYER_TYPE>(4));
    message->setValue("say \"hi\"\n歌");
    // Quotes and the line break are escaped, while the character beyond ASCII stays as it is.
    EXPECT_EQ(message->toJson(), "{\"type\":4,\"value\":\"say \\\"hi\\\"\\n歌\"}");
    // The temporary text from toJson() lives until the end of this statement, so the pointer stays
    // valid during create().
    const RefPtr<MultiplayerMessage> back = MultiplayerMessage::create(message->toJson().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getValue(), message->getValue());
}

TEST_F(Multiplayer, ReceivedMessagesGoWhereTheirTypeSays) {
    service.OpponentJoined("Ana", "a.png");
    // Seven messages give four events. Type 0 starts the game with its value as a number, type 2
    // reports the leaving, and type 7 passes through. The quoted type and the array are ignored,
    // and of the values "" and "x9" just one leads to "start 0".
    for (const char* json : {R"({"type":0,"value":"42"})", R"({"type":0,"value":""})", R"({"type":0,"value":"x9"})",
                             R"({"type":7,"value":"hit"})", R"({"type":"0","value":"1"})", "[0]", R"({"type":2})"}) {
        service.MessageReceived(json);
    }
    EXPECT_THAT(events, ElementsAre("start 42", "start 0", "message 7 hit", "left"));
    EXPECT_FALSE(service.getIsOpponentInRoom());

    // With the callbacks gone, the type 2 message must still clear the flag, so the state does not
    // depend on a listener.
    service.resetCallbacks();
    service.OpponentJoined("Ana", "a.png");
    service.MessageReceived(R"({"type":2})");
    EXPECT_FALSE(service.getIsOpponentInRoom()) << "even with no callback stored";
}

TEST_F(Multiplayer, RoomResultsAreOneShotAndTheLeaderboardSurvivesAReset) {
    std::vector<std::string> rooms;
    service.roomCreationFinishedCallback = [&](bool created) { rooms.push_back(created ? "created" : "not created"); };
    service.roomLeaveFinishedCallback = [&](bool left) { rooms.push_back(left ? "left" : "stayed"); };
    int boards = 0;
    service.leaderboardSyncedCallback = [&](const std::string&, int, int) { ++boards; };

    service.OnRoomCreatonFinished(true);
    // The slot was emptied by the first report, so this contrary result is not heard.
    service.OnRoomCreatonFinished(false);
    service.OnRoomLeaveFinished(true);
    service.OnRoomLeaveFinished(true);
    EXPECT_THAT(rooms, ElementsAre("created", "left"));

    // The reset leaves leaderboardSyncedCallback in place, so the next report is still counted.
    service.resetCallbacks();
    service.BattleLeaderboardSynced("board", 1, 2);
    EXPECT_EQ(boards, 1);
}

TEST_F(Multiplayer, ExportedCallbacksSkipNullTexts) {
    // A null name drops the whole report, even though the avatar is given.
    java.callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentJoined, nullptr, "a.png");
    java.callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onGameMessageReceived, nullptr);
    EXPECT_FALSE(service.getIsOpponentInRoom());
    EXPECT_THAT(events, IsEmpty());

    java.callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentJoined, "Bo", "b.png");
    // Java's own start report gives the same event as a type 0 message with the value "3".
    java.callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onGameStarted, 3);
    java.callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onGameMessageReceived, R"({"type":9,"value":"v"})");
    EXPECT_EQ(service.getOpponentName(), "Bo");
    EXPECT_TRUE(service.getIsOpponentInRoom());
    EXPECT_THAT(events, ElementsAre("start 3", "message 9 v"));
}

TEST_F(Multiplayer, DesktopRefusesBattlesAtOnce) {
    std::vector<std::string> answers;
    service.serviceConnectedCallback = [&](bool connected) { answers.push_back(connected ? "on" : "off"); };
    service.roomCreationFinishedCallback = [&](bool created) { answers.push_back(created ? "room" : "no room"); };
    service.connectGameService();
    service.startBattle();
    service.sendMessage(nullptr);
    // No time passes between the requests and this check, so the refusals arrive within the calls
    // themselves.
    EXPECT_THAT(answers, ElementsAre("off", "no room"));
    EXPECT_FALSE(service.isBattleAvailable());
    // The null message is missing here: it is dropped before it reaches Java.
    EXPECT_THAT(java.takeCalls(), ElementsAre("connectGameService()", "startBattle()", "isBattleAvailable()"));
}

TEST_F(Multiplayer, MissingMethodsGiveTheirDefaults) {
    java.define(JavaClass::kMultiplayer).remove("isNetworkConnected");
    java.define(JavaClass::kMultiplayer).remove("getPlayerName");
    // The defaults differ by method: an unknown network state counts as connected, while an
    // unknown player name is empty.
    EXPECT_TRUE(service.isNetworkConnected());
    EXPECT_EQ(service.getPlayerName(), "");

    const RemoteConfigLibrary config;
    // No values are defined for these keys, so the default given by the caller comes back for each
    // type.
    EXPECT_EQ(config.getString("greeting", "hello"), "hello");
    EXPECT_TRUE(config.getBoolean("on", true));
    EXPECT_EQ(config.getLong("count", 7), 7);
    EXPECT_EQ(config.getDouble("share", 0.5), 0.5);
}

}  // namespace
