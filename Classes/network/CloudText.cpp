/*
 * Turns the player's progress into one text and back. write() strings the items together; apply()
 * splits the text and gives each pair to applyItem(), which tries the fixed keys first and leaves
 * the rest to applyFamilyItem(). The values themselves are reached through the kCheckpoints table
 * or SyncedProgress. One UnknownItems object accompanies a whole apply() and reports at its end.
 */
#include "network/CloudText.h"

#include <algorithm>

#include "core/Text.h"
#include "network/SyncedProgress.h"
#include "player/GameData.h"

namespace {

// Ties a key to its getter and setter. Writing and applying both use the same table, so a key
// cannot differ between them, and a new row serves both.
struct Checkpoint {
    std::string_view key;
    int (SavedState::*get)() const;
    void (SavedState::*set)(int);
};

const Checkpoint kCheckpoints[] = {
    {"mCurCheckpointNew", &SavedState::getCurCheckpointNew, &SavedState::setCurCheckpointNew},
    {"mMaxCheckpointNew", &SavedState::getMaxCheckpointNew, &SavedState::setMaxCheckpointNew},
    {"mCurCheckpoint", &SavedState::getCurCheckpoint, &SavedState::setCurCheckpoint},
};

SavedState& progress() {
    return *GameData::getInstance();
}

/// The digits of a key's start are its id, and the other characters its family.
void applyFamilyItem(std::string_view key, std::string_view value, SyncedProgress::UnknownItems& unknowns) {
    constexpr std::size_t kSignificantLength = 20;
    std::string family, digits;
    // Digits count wherever they stand among the first 20 characters: a key such as "a1b2" splits
    // into the family "ab" and the id 12. Anything after the 20th character is ignored.
    for (const char letter : key.substr(0, kSignificantLength)) {
        (letter >= '0' && letter <= '9' ? digits : family) += letter;
    }
    const auto kind = SyncedProgress::familyOf(family);
    if (!kind) return;
    const int id = Text::toInt(digits);
    // Only a record reads its value. For the other families the key alone grants the item,
    // whatever stands after the colon.
    switch (*kind) {
        case SyncedProgress::Family::record: return SyncedProgress::restoreRecord(id, value, unknowns);
        case SyncedProgress::Family::gun: return SyncedProgress::restoreGun(id, true, unknowns);
        case SyncedProgress::Family::skin: return SyncedProgress::restoreSkin(id, GameData::kSkinOwned);
        // Themes follow the skins, so that a restore gives back every bought look; readers that predate them skip them.
        case SyncedProgress::Family::theme: return SyncedProgress::restoreTheme(id, true);
    }
}

void applyItem(std::string_view key, std::string_view value, SyncedProgress::UnknownItems& unknowns) {
    if (const auto* item = std::ranges::find(kCheckpoints, key, &Checkpoint::key); item != std::end(kCheckpoints)) {
        // A value that does not read as a number leaves the current checkpoint as it is.
        if (const auto number = SyncedProgress::readNumber(value)) (progress().*item->set)(*number);
    } else if (key == SyncedProgress::kCoinsKey) {
        SyncedProgress::restoreCoins(value);
    } else {
        applyFamilyItem(key, value, unknowns);
    }
}

}  // namespace

std::string CloudText::write() {
    std::string text;
    // A checkpoint of 7 becomes "mCurCheckpoint:7*". The star closes each item, the last one
    // included.
    const auto add = [&text](std::string_view key, const auto& value) { text += fmt::format("{}:{}*", key, value); };
    for (const Checkpoint& item : kCheckpoints) add(item.key, (progress().*item.get)());
    add(SyncedProgress::kCoinsKey, SyncedProgress::encodedCoins());
    for (const auto& [key, record] : SyncedProgress::records()) add(key, record);
    for (const std::string& key : SyncedProgress::ownedGuns()) add(key, "true");
    for (const std::string& key : SyncedProgress::ownedSkins()) add(key, GameData::kSkinOwned);
    for (const std::string& key : SyncedProgress::ownedThemes()) add(key, "true");
    return text;
}

void CloudText::apply(std::string_view text) {
    SyncedProgress::UnknownItems unknowns;
    for (const std::string& item : GameData::split(text, "*")) {
        // Only an item of exactly two parts counts, so neither a key nor a value may contain a
        // colon or a star. An empty piece after the last star fails this test too.
        if (const auto parts = GameData::split(item, ":"); parts.size() == 2) applyItem(parts[0], parts[1], unknowns);
    }
    unknowns.report("CloudText::apply");
}
