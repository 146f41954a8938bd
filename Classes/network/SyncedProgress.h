// The progress that both the account's document and the cloud save carry, under the keys of the save.
//  - Nothing else of the save travels, so a reader applies these items and no other key.
//  - Restoring checks the id and the value against the item's range, stores the item under its own key, and changes
//    the catalogue's item only when there is one of that id.
//  - A song or a gun that the catalogue lacks keeps its item for a catalogue that brings it later, within a budget per
//    restore.
#pragma once

#include <optional>
#include <set>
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

/// Nothing unless the whole text is a decimal integer; one beyond 32 bits reads as the nearest that fits.
std::optional<int> readNumber(std::string_view text);

enum class Family { record, gun, skin, theme };
struct Item {
    Family family;
    int id;
};
/// What a key of the families names when it is exactly the family and a decimal id ("gunUnlock3"), else nothing.
std::optional<Item> itemOf(std::string_view key);
/// The family that a text names exactly.
std::optional<Family> familyOf(std::string_view text);
/// Whether the item is a song or a gun of the catalogue, or a skin or a theme of the game.
bool isKnown(const Item& item);

/// What one restore keeps of songs and guns that the catalogue lacks. A song list that arrives after the restore
/// brings their songs, but a text could name tens of thousands: the first distinct ones are kept, the rest left out.
class UnknownItems {
public:
    static constexpr int kMostKept = 1000;

    /// Always for an item of the catalogue; for one that it lacks, while fewer than kMostKept others were kept.
    bool admit(const Item& item);
    /// One line of the log for what was left out, if anything was.
    void report(std::string_view restore) const;

private:
    std::set<std::pair<Family, int>> mKept;
    int mLeftOutRecords = 0;
    int mLeftOutGuns = 0;
};

/// Skips a text that does not decode to a number, and keeps the total within its range.
void restoreCoins(std::string_view encoded);
/// Skips a text that is not a record's decimal fields.
void restoreRecord(int songId, std::string_view text, UnknownItems& unknowns);
void restoreGun(int gunId, bool isOwned, UnknownItems& unknowns);
/// Skips a skin outside 1 to 23, and a type that is neither owned nor locked.
void restoreSkin(int skinId, int type);
/// Skips theme 0, which every player has, and a theme that does not exist.
void restoreTheme(int themeId, bool isUnlocked);

}  // namespace SyncedProgress
