// A relative path names a packaged asset; an absolute one, such as getWritablePath() + "song/2000_all", a plain file.
//  - Every read says how large its file may be. The save folder holds what downloads and updates brought and whatever
//    anyone put there, so a file larger than its kind can be is refused, with a line in the log, as if it were not
//    there; the limits below hold every such file that the game ships or downloads. So is whatever else stands under
//    a file's name (a folder, a pipe, a device), and a read never waits for a pipe's writer.
//  - Whether a file may be read is asked with its limit, and answers as the read would, without reading it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

/// Until this is called the assets lie in ../assets, seen from the program (installed: ../share/PROGRAM/assets), and
/// nothing is writable.
void setRoots(const std::string& assetFolder, const std::string& writableFolder);

/// These end with a slash.
const std::string& getAssetPath();
const std::string& getWritablePath();
std::string getProgramPath();

/// Relative paths are looked for in this folder, absolute or within the package, before anywhere else.
void setFirstSearchPath(std::string_view folder);

std::string fullPath(std::string_view path);
bool exists(std::string_view path);
/// A plain file of at most `limit` bytes that may be opened for reading; nothing of it is read. What `read` refuses,
/// this refuses with the same line.
bool canRead(std::string_view path, std::int64_t limit);
bool isDirectory(std::string_view path);
/// -1 when there is no such file.
std::int64_t size(std::string_view path);
/// The names of the files directly in a folder, sorted.
std::vector<std::string> list(std::string_view folder);

/// Tables, charts, JSON, XML and the other small files of text: an update or a download brings 1 MB of one at most.
inline constexpr std::int64_t kTextLimit = 1 << 20;
/// A picture's file, as large as a downloaded icon may be.
inline constexpr std::int64_t kPictureLimit = 1 << 20;
/// A sound's file, as large as a downloaded song may be.
inline constexpr std::int64_t kSoundLimit = 16 << 20;
/// A song's preview, a quarter of a minute of it, as large as a downloaded preview may be.
inline constexpr std::int64_t kPreviewLimit = 4 << 20;

/// The whole content, decoded where its extension asks for that; empty when the file is missing, no plain file, or
/// larger than `limit` bytes. Each refusal but that of a missing file is said once in the log.
std::optional<std::string> read(std::string_view path, std::int64_t limit);

// These refuse relative paths: the package is read-only. A link under the name is replaced or removed itself and never
// followed (io/OwnFiles.h).
/// Makes the folders on the way, and replaces the file whole or not at all.
bool write(const std::string& path, std::string_view content);
bool createDirectories(const std::string& path);
bool rename(const std::string& from, const std::string& to);
/// False also when there was no such file, or a folder.
bool remove(const std::string& path);
/// True when nothing is left under the name.
bool removeDirectory(const std::string& path);

/// Changes `data` in place and may lower `*size`.
using DecodeFunction = void (*)(const std::string& path, unsigned char* data, std::uint64_t* size, int key);
void setDataDecodeFun(DecodeFunction function);
void setEnableDataCrypto(const std::string& extension, int key);

}  // namespace Files
