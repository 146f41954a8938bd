// The progress that both the account's document and the cloud save carry, under the keys of the save.
// Restoring stores the key as it came, and changes the catalogue's item only when there is one of that id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SyncedProgress {

inline constexpr char kCoinsKey[] = "golds_sec";
// Each is followed by an id.
inline constexpr char kRecordFamily[] = "song_record_";
inline constexpr char kGunFamily[] = "gunUnlock";
inline constexpr char kSkinFamily[] = "mCurSkinType_";
inline constexpr char kThemeFamily[] = "Theme";

std::string encodedCoins();
/// The key and the text of every stored song record, in catalogue order.
std::vector<std::pair<std::string, std::string>> records();
// The keys of what the player has won or bought.
std::vector<std::string> ownedGuns();
std::vector<std::string> ownedSkins();
std::vector<std::string> ownedThemes();

/// Nothing unless the whole text is a decimal integer.
std::optional<int> readNumber(std::string_view text);

/// Skips a text that does not decode to a number.
void restoreCoins(std::string_view encoded);
void restoreRecord(std::string_view key, int songId, std::string_view text);
void restoreGun(std::string_view key, int gunId, bool isOwned);
void restoreSkin(std::string_view key, int skinId, int type);

}  // namespace SyncedProgress
