/*
 * Feeds the input to the account as a downloaded game document, then checks the coins, the stored
 * keys and the next upload.
 */
#include "Fuzz.h"
#include "FuzzedPlayer.h"
#include "io/Json.h"
#include "network/SyncedProgress.h"
#include "network/WrenloftClientLibrary.h"

namespace {

/// What a document is made of, and the reward flag that it may set.
bool isDocumentsKey(const std::string& key) {
    return SyncedProgress::itemOf(key) || key == SyncedProgress::kCoinsKey || key == "key_sdk_login_got_reward";
}

}  // namespace

void fuzz(std::string_view input) {
    const GameData& player = freshPlayer();
    WrenloftClientLibrary& account = *WrenloftClientLibrary::getInstance();
    account.parseGameDataJSONString(std::string(input));
    require(areCoinsInRange(player), "the coins stay in range");
    for (const std::string& key : Store::keys()) require(isDocumentsKey(key), "a document sets only its own items");
    // The store was emptied first, so any key in it comes from this document; without a
    // "properties" object there must be none.
    require(Json::parse(input)["properties"].isObject() || Store::keys().empty(), "a bad document changes nothing");
    require(Json::parse(account.generateGameDataJSONString()).isObject(), "the next upload is well-formed");
}
