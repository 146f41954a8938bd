#include "network/SyncedProgress.h"

#include "app/Names.h"
#include "app/SavedValue.h"
#include "core/Text.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace SyncedProgress {
namespace {

constexpr int kGunOwned = 0;

GameData& player() {
    return *GameData::getInstance();
}

std::string keyOf(std::string_view family, int id) {
    return fmt::format("{}{}", family, id);
}

}  // namespace

std::string encodedCoins() {
    return encodeSavedValue(std::to_string(player().getGoldNum()));
}

std::vector<std::pair<std::string, std::string>> records() {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        const std::string key = keyOf(kRecordFamily, record->getID());
        if (std::string text = player().getStringForKey(key); !text.empty()) stored.emplace_back(key, std::move(text));
    }
    return stored;
}

std::vector<std::string> ownedGuns() {
    std::vector<std::string> keys;
    for (const GunModel* gun : SongManager::getInstance()->getGunList()) {
        if (std::string key = keyOf(kGunFamily, gun->getGunId()); player().getBoolForKey(key)) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> ownedSkins() {
    std::vector<std::string> keys;
    for (int skin = 1; skin < GameData::kSkinCount; ++skin) {
        if (player().getCurSkinType(skin) == GameData::kSkinOwned) keys.push_back(keyOf(kSkinFamily, skin));
    }
    return keys;
}

std::vector<std::string> ownedThemes() {
    std::vector<std::string> keys;
    for (int theme = 1; theme < player().getMaxThemeNum(); ++theme) {
        if (std::string key = keyOf(kThemeFamily, theme); player().getBoolForKey(key)) keys.push_back(key);
    }
    return keys;
}

std::optional<int> readNumber(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    return Text::toInt(text);
}

void restoreCoins(std::string_view encoded) {
    const auto coins = readNumber(decodeSavedValue(encoded));
    if (!coins) return;
    player().setGoldNum(*coins);
    postNotification(notice::kGoldUp);
}

void restoreRecord(std::string_view key, int songId, std::string_view text) {
    if (SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId)) record->applyText(text);
    player().setStringForKey(key, text);
}

void restoreGun(std::string_view key, int gunId, bool isOwned) {
    if (GunModel* gun = SongManager::getInstance()->findGun(gunId); gun && isOwned) gun->setGunType(kGunOwned);
    player().setBoolForKey(key, isOwned);
}

void restoreSkin(std::string_view key, int skinId, int type) {
    if (SkinModel* skin = SongManager::getInstance()->findSkin(skinId)) skin->setSkinType(type);
    if (skinId > 0) player().setCurSkinType(skinId, type, false);
    player().setIntegerForKey(key, type);
}

}  // namespace SyncedProgress
