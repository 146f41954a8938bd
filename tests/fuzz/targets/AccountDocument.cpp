#include "Fuzz.h"
#include "FuzzedPlayer.h"
#include "io/Json.h"
#include "network/WrenloftClientLibrary.h"

void fuzz(std::string_view input) {
    const GameData& player = freshPlayer();
    WrenloftClientLibrary& account = *WrenloftClientLibrary::getInstance();
    account.parseGameDataJSONString(std::string(input));
    require(areCoinsInRange(player), "the coins stay in range");
    require(!Store::has("preSaveImageFile"), "no document names a file to delete");
    require(Json::parse(input)["properties"].isObject() || Store::keys().empty(), "a bad document changes nothing");
    require(Json::parse(account.generateGameDataJSONString()).isObject(), "the next upload is well-formed");
}
