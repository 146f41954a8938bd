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
constexpr char kGotRewardProperty[] = "got_login_reward";
/// As much as a cloud-save reply may hold; a player's document is a few kilobytes.
constexpr std::size_t kMostDocumentBytes = 1 << 20;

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

bool isTrue(const Json::Value& value) {
    return value.asBool() || value.asString() == "true";
}

void applyItem(const SyncedProgress::Item& item, const Json::Value& value, SyncedProgress::UnknownItems& unknowns) {
    switch (item.family) {
        case SyncedProgress::Family::record:
            if (value.isString()) SyncedProgress::restoreRecord(item.id, value.asString(), unknowns);
            return;
        case SyncedProgress::Family::gun: return SyncedProgress::restoreGun(item.id, isTrue(value), unknowns);
        case SyncedProgress::Family::skin:
            return SyncedProgress::restoreSkin(item.id, value.asInt(Text::toInt(value.asString())));
        case SyncedProgress::Family::theme: return SyncedProgress::restoreTheme(item.id, isTrue(value));
    }
}

/// The document carries the progress and nothing else of the save: any other member would set a key that the service
/// has no say in, such as a counter, a date or a setting.
void applyProperty(WrenloftClientLibrary& client, const std::string& name, const Json::Value& value,
                   SyncedProgress::UnknownItems& unknowns) {
    if (const auto item = SyncedProgress::itemOf(name)) {
        // A song that the catalogue lacks may come with a later song list, and its record is kept for then. Guns,
        // skins and themes come with the game: one that it has never heard of would only leave a key of nothing.
        if (item->family == SyncedProgress::Family::record || SyncedProgress::isKnown(*item)) {
            applyItem(*item, value, unknowns);
        }
    } else if (name == SyncedProgress::kCoinsKey) {
        if (value.isString()) SyncedProgress::restoreCoins(value.asString());
    } else if (name == kGotRewardProperty) {
        // Only ever set: a document that says the reward is not yet paid must not pay it again.
        if (isTrue(value)) client.setGotLoginReward(true);
    } else if (value.isString()) {
        logStep("parseOther key=" + name + ", not stored");
        postNotification(notice::kUpdateOtherData, make<StringPairRef>(name, value.asString()));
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
    if (text->size() > kMostDocumentBytes) return logStep("too large");
    const Json::Value document = Json::parse(*text);
    if (!document.exists()) return logStep("HasParseError");
    if (!document.isObject()) return logStep("not IsObject");
    if (!document.has("properties")) return logStep("hasn't properties");
    if (!document["properties"].isObject()) return logStep("properties is not object");

    for (const char* name : {"userName", "avatarData"}) {
        if (document[name].isString()) logStep(fmt::format("{}={}", name, document[name].asString()));
    }
    SyncedProgress::UnknownItems unknowns;
    for (const auto& [name, value] : document["properties"].members()) {
        logStep("name=" + name);
        applyProperty(*this, name, value, unknowns);
    }
    unknowns.report("login-sequence WrenloftClientLibrary::parseGameDataJSONString");
    postNotification(notice::kNotificationDownloadGameData);
    postNotification(notice::kSettingLayerUpdateCountry);
    postNotification(notice::kSettingLayerUpdateProfile);
}
