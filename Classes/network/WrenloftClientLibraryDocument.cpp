// The document in which the account service keeps the player's progress (docs/network.md).
#include "network/WrenloftClientLibrary.h"

#include "app/Names.h"
#include "core/Log.h"
#include "core/Text.h"
#include "io/Json.h"
#include "network/JsonWriter.h"
#include "network/SyncedProgress.h"
#include "player/GameData.h"

namespace {

/// By LoginType.
constexpr const char* kProviders[] = {"fb", "gp", "ap"};
/// Holds the path of a file that the game will delete, so it must never come from outside.
constexpr char kRefusedKey[] = "preSaveImageFile";
constexpr char kGotRewardProperty[] = "got_login_reward";

void addAuthJson(JsonWriter& document, const std::string& uid, LoginType type) {
    std::string login;
    if (type != kLoginNone)
        login = JsonWriter().addText("provider", kProviders[type]).addText("providerUserId", uid).finish();
    document.addJson("accounts", "[" + login + "]");
}

void addPlayerJson(JsonWriter& document) {
    document.addJson("player", R"({"uuid":"0","userName":"0","avatarData":"0"})");
}

void addPropertiesJson(JsonWriter& document, bool gotLoginReward) {
    JsonWriter properties;
    for (const auto& [key, text] : SyncedProgress::records()) properties.addText(key, text);
    properties.addText(SyncedProgress::kCoinsKey, SyncedProgress::encodedCoins());
    for (const std::string& key : SyncedProgress::ownedGuns()) properties.addFlag(key, true);
    for (const std::string& key : SyncedProgress::ownedSkins()) properties.addNumber(key, GameData::kSkinOwned);
    for (const std::string& key : SyncedProgress::ownedThemes()) properties.addFlag(key, true);
    // A save that is lost and restored from the account must not earn the login reward again.
    if (gotLoginReward) properties.addFlag(kGotRewardProperty, true);
    document.addJson("properties", properties.finish());
}

void logStep(std::string_view step) {
    Log::info("login-sequence WrenloftClientLibrary::parseGameDataJSONString {}", step);
}

/// The number that follows `family`, wherever in the name that stands; nothing when it does not.
std::optional<int> idIn(std::string_view name, std::string_view family) {
    const std::size_t start = name.find(family);
    if (start == name.npos) return std::nullopt;
    return Text::toInt(name.substr(start + family.size()));
}

bool isTrue(const Json::Value& value) {
    return value.asBool() || value.asString() == "true";
}

void applyOther(const std::string& name, const Json::Value& value) {
    if (!value.isString() || name.find(kRefusedKey) != name.npos) return;
    GameData::getInstance()->setStringForKey(name, value.asString());
    postNotification(notice::kUpdateOtherData, make<StringPairRef>(name, value.asString()));
}

void applyProperty(WrenloftClientLibrary& client, const std::string& name, const Json::Value& value) {
    GameData& player = *GameData::getInstance();
    if (const auto song = idIn(name, SyncedProgress::kRecordFamily)) {
        if (value.isString()) SyncedProgress::restoreRecord(name, *song, value.asString());
    } else if (const auto gun = idIn(name, SyncedProgress::kGunFamily)) {
        SyncedProgress::restoreGun(name, *gun, isTrue(value));
    } else if (const auto skin = idIn(name, SyncedProgress::kSkinFamily)) {
        SyncedProgress::restoreSkin(name, *skin, value.asInt(Text::toInt(value.asString())));
    } else if (const auto theme = idIn(name, SyncedProgress::kThemeFamily)) {
        if (*theme <= player.getMaxThemeNum()) player.setThemeUnlock(*theme, isTrue(value));
    } else if (name == SyncedProgress::kCoinsKey) {
        SyncedProgress::restoreCoins(value.asString());
    } else if (name == kGotRewardProperty) {
        client.setGotLoginReward(isTrue(value));
    } else {
        applyOther(name, value);
    }
}

}  // namespace

std::string WrenloftClientLibrary::generateGameDataJSONString() const {
    const std::string uid = getLoginUid();
    const LoginType type = getLoginType();
    const auto documentOf = [this, type](const std::string& user) {
        JsonWriter document;
        addAuthJson(document, user, type);
        addPlayerJson(document);
        addPropertiesJson(document, isGotLoginReward());
        return document.finish();
    };
    Log::info("login-sequence WrenloftClientLibrary::generateGameDataJSONString={}", documentOf("(hidden)"));
    return documentOf(uid);
}

void WrenloftClientLibrary::parseGameDataJSONString(const std::optional<std::string>& text) {
    if (!text) return logStep("no jsonString");
    // Not the text itself: it names the user.
    logStep(fmt::format("jsonString of {} bytes", text->size()));
    const Json::Value document = Json::parse(*text);
    if (!document.exists()) return logStep("HasParseError");
    if (!document.isObject()) return logStep("not IsObject");
    if (!document.has("properties")) return logStep("hasn't properties");
    if (!document["properties"].isObject()) return logStep("properties is not object");

    for (const char* name : {"userName", "avatarData"}) {
        if (document[name].isString()) logStep(fmt::format("{}={}", name, document[name].asString()));
    }
    for (const auto& [name, value] : document["properties"].members()) {
        logStep("name=" + name);
        applyProperty(*this, name, value);
    }
    postNotification(notice::kNotificationDownloadGameData);
    postNotification(notice::kSettingLayerUpdateCountry);
    postNotification(notice::kSettingLayerUpdateProfile);
}
