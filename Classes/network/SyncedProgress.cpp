/*
 * Carries the player's progress to and from a form that can be synced. For writing, it lists the
 * stored records and the keys of what is owned; for reading, it takes such keys apart and checks
 * each value before it reaches the store. A restore changes the loaded model, where there is one,
 * as well as the stored value, so that the running game and the next start agree. Records and guns
 * that the catalogue lacks go through UnknownItems, which limits how many are kept.
 */
#include "network/SyncedProgress.h"

#include <algorithm>

#include "app/Names.h"
#include "app/SavedValue.h"
#include "core/Log.h"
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

// The one place that forms a key, such as a family name followed by 12. Stored values are found by
// it and itemOf() compares against it, so a change here would lose both.
std::string keyOf(std::string_view family, int id) {
    return fmt::format("{}{}", family, id);
}

// itemOf() settles on the first name that a key starts with, so no family's name may be the
// beginning of another's.
constexpr std::pair<Family, const char*> kFamilies[] = {
    {Family::record, kRecordFamily},
    {Family::gun, kGunFamily},
    {Family::skin, kSkinFamily},
    {Family::theme, kThemeFamily},
};

/// Room for the 18 fields at any 32-bit value, and for a few more that a newer version may add.
constexpr std::size_t kMostRecordBytes = 512;

/// Decimal fields, each followed by ";" (the last may go without); the empty text leaves a record as it is.
bool isRecordText(std::string_view text) {
    // Checked before the split, so an oversized text is never taken apart.
    if (text.size() > kMostRecordBytes) return false;
    std::vector<std::string> fields = GameData::split(text, ";");
    // "3;5;" splits into "3", "5" and an empty field, which is dropped here. In "3;;5" the empty
    // field stays and the text is refused.
    if (fields.back().empty()) fields.pop_back();
    return std::ranges::all_of(fields, [](const std::string& field) { return readNumber(field).has_value(); });
}

}  // namespace

std::string encodedCoins() {
    return encodeSavedValue(std::to_string(player().getGoldNum()));
}

std::vector<std::pair<std::string, std::string>> records() {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        const std::string key = keyOf(kRecordFamily, record->getID());
        // Taken from the store and not from the model; a song without a stored text is left out.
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
    // Starts at 1, as restoreSkin() refuses 0; themes follow the same rule.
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
    // One leading minus is allowed: "-5" passes, while "-", "+5", "1.5" and the empty text do not.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    return Text::toInt(text);
}

std::optional<Family> familyOf(std::string_view text) {
    for (const auto& [family, name] : kFamilies) {
        if (text == name) return family;
    }
    return std::nullopt;
}

std::optional<Item> itemOf(std::string_view key) {
    for (const auto& [family, name] : kFamilies) {
        if (!key.starts_with(name)) continue;
        // Only the way the key is written: no sign, no leading zero, nothing after the id.
        const auto id = readNumber(key.substr(std::string_view(name).size()));
        // The key is formed again from the number and compared. An id written "007" reads as 7,
        // whose key differs, so it is refused, as is "-0".
        if (!id || *id < 0 || keyOf(name, *id) != key) return std::nullopt;
        return Item{family, *id};
    }
    return std::nullopt;
}

// Records and guns are looked up in the catalogue, skins and themes only held to their range,
// which leaves out 0.
bool isKnown(const Item& item) {
    switch (item.family) {
        case Family::record: return SongRecordManager::getInstance()->getRecord(item.id) != nullptr;
        case Family::gun: return SongManager::getInstance()->findGun(item.id) != nullptr;
        case Family::skin: return item.id > 0 && item.id < GameData::kSkinCount;
        case Family::theme: return item.id > 0 && item.id < GameData::kThemeCount;
    }
    return false;
}

bool UnknownItems::admit(const Item& item) {
    // An item that was already let in passes again without taking another place, even when the
    // limit has been reached.
    if (isKnown(item) || mKept.contains({item.family, item.id})) return true;
    if (std::ssize(mKept) < kMostKept) {
        mKept.emplace(item.family, item.id);
        return true;
    }
    // Whatever is not a gun counts as a record; restoreRecord() and restoreGun() pass in no other
    // family.
    ++(item.family == Family::gun ? mLeftOutGuns : mLeftOutRecords);
    return false;
}

void UnknownItems::report(std::string_view restore) const {
    if (mLeftOutRecords == 0 && mLeftOutGuns == 0) return;
    Log::warn("{} left out {} song records and {} guns that the catalogue lacks: a restore keeps {} such items at most",
              restore, mLeftOutRecords, mLeftOutGuns, kMostKept);
}

void restoreCoins(std::string_view encoded) {
    const auto coins = readNumber(decodeSavedValue(encoded));
    // A text that does not decode to a number leaves the coins as they are and posts nothing.
    if (!coins) return;
    player().setGoldNum(*coins);
    postNotification(notice::kGoldUp);
}

void restoreRecord(int songId, std::string_view text, UnknownItems& unknowns) {
    // The text is checked first, so that a malformed record does not use up one of the limited
    // places for unknown items.
    if (!isRecordText(text) || !unknowns.admit({Family::record, songId})) return;
    if (SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId)) record->applyText(text);
    // Stored even when there is no model for the song, so a catalogue that has it later finds the
    // progress.
    player().setStringForKey(keyOf(kRecordFamily, songId), text);
}

void restoreGun(int gunId, bool isOwned, UnknownItems& unknowns) {
    if (!unknowns.admit({Family::gun, gunId})) return;
    if (GunModel* gun = SongManager::getInstance()->findGun(gunId); gun && isOwned) gun->setGunType(kGunOwned);
    // As with records, the flag is stored for an admitted gun that the catalogue lacks.
    player().setBoolForKey(keyOf(kGunFamily, gunId), isOwned);
}

void restoreSkin(int skinId, int type) {
    if (skinId < 1 || skinId >= GameData::kSkinCount) return;
    // Types other than these two are ignored, so a save cannot bring in a state of its own.
    if (type != GameData::kSkinOwned && type != GameData::kSkinLocked) return;
    if (SkinModel* skin = SongManager::getInstance()->findSkin(skinId)) {
        // A locked skin gets its original type back in the model, while the store below keeps
        // plain kSkinLocked.
        skin->setSkinType(type == GameData::kSkinOwned ? GameData::kSkinOwned : skin->getOrgSkinType());
    }
    player().setCurSkinType(skinId, type);
}

void restoreTheme(int themeId, bool isUnlocked) {
    // An id outside the range is ignored, and so is theme 0, which ownedThemes() does not list
    // either.
    if (themeId > 0 && themeId < GameData::kThemeCount) player().setThemeUnlock(themeId, isUnlocked);
}

}  // namespace SyncedProgress
