// The key-value store that holds the save.
//  - Reads come from memory. Nobody flushes: a frame's writes are committed as one transaction at its end, so a kill
//    leaves the state of some frame, never a mix. Writes that fail to commit are kept in memory and tried again at
//    every commit until one succeeds.
//  - A save written by a newer version of the game is read and never written: play goes on from memory. So is one
//    that another file replaced while the game ran: the new file is left as it is.
//  - A save restored alone from a backup after a crash is opened as it is: the log of the game before is set aside.
//  - Values are kept as text, so any getter reads any key.
//  - Before open() the store works in memory only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Store {

bool has(std::string_view key);
std::vector<std::string> keys();

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, std::int64_t value);
void setFloat(std::string_view key, float value);
void setDouble(std::string_view key, double value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);

/// Empties the save. Nothing is written to it again until it is opened anew.
void wipe();

/// Its text is one clear line for the player.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Loads the save in `folder` in place of what is in memory; a damaged one is moved aside and reported.
/// Throws Error when the folder cannot be used, another running copy holds it, or the save is a link.
void open(const std::string& folder);
/// False, with an error in the log, when the writes could not be saved.
bool commit();
/// Commits, lets go of the save and forgets every value.
bool close();

/// What keeps the writes from the disk, for telling the player.
enum class Trouble { none, failing, diskFull, readOnly, replaced };
Trouble trouble();

}  // namespace Store
