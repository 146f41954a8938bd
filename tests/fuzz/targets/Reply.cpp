// Every server answers with the input.
#include "Fuzz.h"
#include "FuzzedPlayer.h"
#include "io/Addresses.h"
#include "io/Http.h"
#include "io/Json.h"

void fuzz(std::string_view input) {
    // The view is copied into a string that each handler then copies again, so the replies do not
    // depend on the fuzzer's buffer.
    const std::string body(input);
    for (const std::string& server : {Addresses::get().cloudSave, Addresses::get().timeService}) {
        Http::serveLocally(server, [body] { return Http::LocalReply{.body = body}; });
    }
    GameData& player = freshPlayer();
    player.setSessionUserId("ada");
    player.onHttpRequest();
    player.getAllUserData();
    player.setAllUserData();
    player.deletaAllDataToFaceBook();
    while (Http::isBusy()) Http::poll();

    require(player.getHttpComplete() == Store::has("mJetLag"), "only a good time reply sets the clock offset");
    // Both sides are booleans: a result of 1 must leave the id empty, and any other value must
    // leave "ada" in place.
    require(player.getUserId().empty() == (Json::parse(input)["result"].asInt() == 1), "only success drops the id");
    require(!Store::has("golds_sec"), "no reply restores anything before the player agrees");
}
