/*
 * Passes battle requests to the Java part and turns its reports into runs of stored callbacks, all
 * through one object made on first use. The questions to Java each carry a fallback answer for a
 * call that gives none. A join or departure updates what is known of the opponent before its
 * callback runs. A game start or a departure can arrive as a report of its own or inside a
 * received message, and both routes end in the same method.
 */
#include "myad/MultiplayerServicePlatform.h"

#include "core/Text.h"
#include "jni/Jni.h"
#include "myad/JavaExports.h"
#include "myad/MultiplayerMessage.h"

MultiplayerServicePlatform* MultiplayerServicePlatform::_instance = nullptr;

MultiplayerServicePlatform* MultiplayerServicePlatform::getInstance() {
    if (!_instance) {
        _instance = new MultiplayerServicePlatform;
        // Has to run before the pointer is handed out, because init sets the Java class name that
        // every request uses.
        _instance->init();
        _instance->resetCallbacks();
    }
    return _instance;
}

bool MultiplayerServicePlatform::init() {
    mOpponentName.clear();
    mOpponentAvatar.clear();
    mIsOpponentInRoom = false;
    mJavaClassName = JavaClass::kMultiplayer;
    return true;
}

void MultiplayerServicePlatform::resetCallbacks() {
    serviceConnectedCallback = nullptr;
    opponentJoinedCallback = nullptr;
    roomCreationFinishedCallback = nullptr;
    roomLeaveFinishedCallback = nullptr;
    gameStartedCallback = nullptr;
    opponentLeftCallback = nullptr;
    myLeftCallback = nullptr;
    messageReceivedCallback = nullptr;
}

std::string MultiplayerServicePlatform::getPlayerAvatarUrl() const {
    return Jni::tryCall<std::string>(mJavaClassName, "getPlayerAvatar").value_or("");
}

std::string MultiplayerServicePlatform::getPlayerName() const {
    return Jni::tryCall<std::string>(mJavaClassName, "getPlayerName").value_or("");
}

bool MultiplayerServicePlatform::isNetworkConnected() const {
    return Jni::tryCall<bool>(mJavaClassName, "isNetworkConnected").value_or(true);
}

// This and isBattleAvailable fall back to false, unlike isNetworkConnected: without an answer from
// Java, battles count as unavailable.
bool MultiplayerServicePlatform::isGooglePlayServicesAvailable() const {
    return Jni::tryCall<bool>(mJavaClassName, "isGooglePlayServicesAvailable").value_or(false);
}

bool MultiplayerServicePlatform::isBattleAvailable() const {
    return Jni::tryCall<bool>(mJavaClassName, "isBattleAvailable").value_or(false);
}

void MultiplayerServicePlatform::connectGameService() {
    Jni::tryRun(mJavaClassName, "connectGameService");
}

void MultiplayerServicePlatform::connectGameServiceForcely() {
    Jni::tryRun(mJavaClassName, "connectGameServiceForcely");
}

void MultiplayerServicePlatform::startBattle() {
    Jni::tryRun(mJavaClassName, "startBattle");
}

void MultiplayerServicePlatform::exitRoom() {
    Jni::tryRun(mJavaClassName, "exitRoom");
}

void MultiplayerServicePlatform::sendMessage(MultiplayerMessage* message) {
    if (message) Jni::tryRun(mJavaClassName, "sendMessage", message->toJson());
}

void MultiplayerServicePlatform::syncBattleLeaderboard(const std::string& board) {
    Jni::tryRun(mJavaClassName, "syncBattleLeaderboard", board);
}

// The callback stays stored, so it runs again at each later connection report until it is replaced
// or reset.
void MultiplayerServicePlatform::OnGameServiceConnected(bool connected) {
    serviceConnectedCallback(connected);
}

// Emptying the slot first means that a callback which at once asks for another room can store a
// new callback here, and that one survives.
void MultiplayerServicePlatform::OnRoomCreatonFinished(bool created) {
    std::exchange(roomCreationFinishedCallback, nullptr)(created);
}

void MultiplayerServicePlatform::OnRoomLeaveFinished(bool left) {
    std::exchange(roomLeaveFinishedCallback, nullptr)(left);
}

void MultiplayerServicePlatform::GameStart(int value) {
    gameStartedCallback(value);
}

// The opponent's data is stored before the callback runs, so a screen that reads the getters
// inside it sees the new opponent.
void MultiplayerServicePlatform::OpponentJoined(const std::string& name, const std::string& avatar) {
    mOpponentName = name;
    mOpponentAvatar = avatar;
    mIsOpponentInRoom = true;
    opponentJoinedCallback(name, avatar);
}

// Only the presence flag falls. The name and avatar stay readable until the next join overwrites
// them, so a result screen can still show them.
void MultiplayerServicePlatform::OpponentLeft() {
    mIsOpponentInRoom = false;
    opponentLeftCallback();
}

void MultiplayerServicePlatform::MyLeft() {
    myLeftCallback();
}

// Sorts a message by its type. For example, {"type":0,"value":"42"} ends in GameStart(42),
// {"type":2} in OpponentLeft, and {"type":5,"value":"hi"} goes whole to messageReceivedCallback.
void MultiplayerServicePlatform::MessageReceived(const char* json) {
    const RefPtr<MultiplayerMessage> message = MultiplayerMessage::create(json);
    if (!message) return;
    switch (message->getType()) {
        case kMultiplayerOpponentLeft: return OpponentLeft();
        case kMultiplayerGameStart:
            // An object without "type" reads as a start signal, so {} arrives here with an empty
            // value. The check keeps it from starting a game.
            if (!message->getValue().empty()) GameStart(Text::toInt(message->getValue()));
            return;
        default: messageReceivedCallback(message);
    }
}

void MultiplayerServicePlatform::BattleLeaderboardSynced(const std::string& board, int first, int second) {
    leaderboardSyncedCallback(board, first, second);
}

void MultiplayerServicePlatform::onTestDelayServiceConnected(float) {
    // Unscheduling first makes this a single report, even when it was scheduled to repeat.
    unschedule(&MultiplayerServicePlatform::onTestDelayServiceConnected);
    serviceConnectedCallback(true);
}

namespace {

// Goes through getInstance, so a report that arrives before any game code has used the service
// creates it. Its callbacks are then still empty.
MultiplayerServicePlatform& service() {
    return *MultiplayerServicePlatform::getInstance();
}

}  // namespace

void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameServiceConnected(JNIEnv*, jclass, jboolean connected) {
    service().OnGameServiceConnected(connected);
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onRoomCreationFinished(JNIEnv*, jclass, jboolean created) {
    service().OnRoomCreatonFinished(created);
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv*, jclass, jboolean left) {
    service().OnRoomLeaveFinished(left);
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv* env, jclass, jstring name,
                                                                     jstring avatar) {
    if (name && avatar) service().OpponentJoined(Jni::toText(env, name), Jni::toText(env, avatar));
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameStarted(JNIEnv*, jclass, jint value) {
    service().GameStart(value);
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv*, jclass) {
    service().OpponentLeft();
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onMyLeft(JNIEnv*, jclass) {
    service().MyLeft();
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv* env, jclass, jstring message) {
    // The temporary string lives until the whole statement ends, so the pointer from c_str stays
    // valid throughout MessageReceived, including any callback it runs.
    if (message) service().MessageReceived(Jni::toText(env, message).c_str());
}

void Java_cn_tonvale_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(JNIEnv* env, jclass, jstring board,
                                                                              jint first, jint second) {
    // A null board drops the whole report, numbers included.
    if (board) service().BattleLeaderboardSynced(Jni::toText(env, board), first, second);
}
