// A desktop has no battle service: a connection or a room is refused at once, and a message goes nowhere.
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"

namespace {

// Calls back into the game while its connect call is still running, so the caller gets the refusal
// before that call returns.
void refuseConnection() {
    JavaVm::get().callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onGameServiceConnected, false);
}

}  // namespace

// The types given to ignore() are part of a method's signature: with a different parameter list,
// the game's lookup would not find the entry.
void JavaPart::defineMultiplayer() {
    using std::string;
    JavaVm::get()
        .define(JavaClass::kMultiplayer)
        .constant("getPlayerAvatar", "")
        .constant("getPlayerName", "")
        .constant("isNetworkConnected", true)
        .constant("isGooglePlayServicesAvailable", false)
        .constant("isBattleAvailable", false)
        .method("connectGameService", refuseConnection)
        .method("connectGameServiceForcely", refuseConnection)
        .method("startBattle",
                [] {
                    // As with the connection, the game hears of the failed room before its
                    // startBattle call returns.
                    JavaVm::get().callNative(Java_cn_tonvale_toolkit_MultiplayerGameService_onRoomCreationFinished,
                                             false);
                })
        .ignore("exitRoom")
        .ignore<string>("sendMessage")
        .ignore<string>("syncBattleLeaderboard");
}
