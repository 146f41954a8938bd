/*
 * Resolves names to files and reads, lists, writes and removes them. Paths go through fullPath,
 * which leaves absolute ones alone and looks for relative ones in the search paths and then in the
 * asset folder. Reading and the question whether a file can be read share openWithin, so they
 * refuse alike; read then decodes what it got. Writing goes through a draft that is renamed over
 * the target. The roots, search paths and decoding keys live in one State without a lock, and only
 * the memory of logged refusals has one.
 */
#include "io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Log.h"
#include "io/OwnFiles.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

std::string asFolder(const fs::path& path) {
    // The empty last part adds the closing slash that callers rely on when they append a name.
    // "/opt/game/bin/../assets" becomes "/opt/game/assets/"; links are not resolved.
    return (fs::absolute(path) / "").lexically_normal().string();
}

/// A build bakes the assets beside the folder of its programs; an install puts them in share/PROGRAM, beside the
/// folder of the program (bin/ or games/).
std::string packagedAssets() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /opt/game/bin/demo this tries /opt/game/assets and then /opt/game/share/demo/assets.
    for (const fs::path& folder :
         {program.parent_path() / "../assets", program.parent_path() / "../share" / program.filename() / "assets"}) {
        std::error_code error;
        if (fs::is_directory(folder, error)) return asFolder(folder);
    }
    // With neither folder there, the first is still named, so that the asset path is never empty.
    return asFolder(program.parent_path() / "../assets");
}

struct State {
    std::string assets = packagedAssets();
    std::string writable = "/nonexistent/";
    std::vector<std::string> searchPaths;
    DecodeFunction decode = nullptr;
    std::map<std::string, int> keysByExtension;
};

State& state() {
    // Never destroyed, so that static objects may still use it while the program exits.
    static auto* instance = new State;
    return *instance;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

void decode(const std::string& path, std::string& content) {
    const auto dot = path.rfind('.');
    if (!state().decode || dot == std::string::npos) return;
    // The key is looked up by what follows the last dot, case included: "a.b.xml" asks for "xml".
    // Without a key or a function the content stays as read.
    const auto key = state().keysByExtension.find(path.substr(dot + 1));
    if (key == state().keysByExtension.end()) return;
    std::uint64_t size = content.size();
    state().decode(path, reinterpret_cast<unsigned char*>(content.data()), &size, key->second);
    // The function works inside the buffer, so the size can only shrink here.
    content.resize(size);
}

/// Not blocking, so that a pipe under the name does not wait for a writer; a plain file reads as ever.
int openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

/// A file that stays as it is gives its line once; the lines remembered are bounded as the files looked for are.
void sayRefused(const std::string& line) {
    constexpr std::size_t kMostRemembered = 1000;
    static std::mutex lock;
    static std::set<std::string> said;
    {
        const std::scoped_lock guard(lock);
        if (said.contains(line)) return;
        // Once the set is full, further lines are still logged but not remembered.
        if (said.size() < kMostRemembered) said.insert(line);
    }
    Log::warn("{}", line);
}

struct Opened {
    int descriptor = -1;
    std::int64_t size = 0;
};

/// The plain file under `full` that holds at most `limit` bytes, open, with its size; else a descriptor of -1, and a
/// line on why unless nothing is there.
Opened openWithin(const std::string& full, std::int64_t limit) {
    const int descriptor = openForReading(full);
    if (descriptor < 0) {
        // Both errors mean that nothing is there: no such name, or a part of the way that is not a
        // folder.
        if (errno != ENOENT && errno != ENOTDIR)
            sayRefused(fmt::format("{} is not read: {}", full, std::strerror(errno)));
        return {};
    }
    struct stat status {};
    std::string refusal;
    // Asks the open descriptor and not the path, so the file that is checked is the one that is
    // read, even if the name is replaced meanwhile. The check of the kind is needed because a
    // folder can be opened for reading too.
    if (fstat(descriptor, &status) != 0) {
        refusal = fmt::format("{} is not read: {}", full, std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        refusal = fmt::format("{} is not read: it is {}, and a file of its kind is a plain file", full,
                              kindOf(status.st_mode));
    } else if (status.st_size > limit) {
        refusal = fmt::format("{} is not read: it holds {} bytes, and a file of its kind {} at most", full,
                              status.st_size, limit);
    }
    // The descriptor now belongs to the caller, who has to close it.
    if (refusal.empty()) return {descriptor, status.st_size};
    ::close(descriptor);
    sayRefused(refusal);
    return {};
}

/// What the file holds, up to `size` bytes: one that changes as it is read gives what it then holds.
std::optional<std::string> readUpTo(int descriptor, std::size_t size) {
    std::string content(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t step = ::read(descriptor, content.data() + done, size - done);
        // The file has become shorter: of 100 bytes expected and 60 found, 60 are returned. One
        // that has grown is cut at `size`, which keeps it within the limit that was checked.
        if (step == 0) break;
        if (step < 0 && errno != EINTR) return std::nullopt;
        if (step > 0) done += static_cast<std::size_t>(step);
    }
    content.resize(done);
    return content;
}

}  // namespace

void setRoots(const std::string& assetFolder, const std::string& writableFolder) {
    // Search paths set earlier are stored as absolute paths and do not follow the new root, so the
    // roots come first.
    state().assets = asFolder(assetFolder);
    state().writable = asFolder(writableFolder);
}

const std::string& getAssetPath() {
    return state().assets;
}

const std::string& getWritablePath() {
    return state().writable;
}

std::string getProgramPath() {
    return asFolder(fs::read_symlink("/proc/self/exe").parent_path());
}

void setFirstSearchPath(std::string_view folder) {
    // An absolute folder replaces the asset path in this join, and a relative one is put below it.
    // The folder set last is searched first.
    state().searchPaths.insert(state().searchPaths.begin(), asFolder(fs::path(getAssetPath()) / folder));
}

std::string fullPath(std::string_view path) {
    if (isAbsolute(path)) return std::string(path);
    for (const std::string& folder : state().searchPaths) {
        // The search paths are absolute, so exists comes back through fullPath without searching
        // again. Only plain files count as found, so the relative name of a folder leads to the
        // asset folder.
        if (std::string found = folder + std::string(path); exists(found)) return found;
    }
    return getAssetPath() + std::string(path);
}

bool exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

bool canRead(std::string_view path, std::int64_t limit) {
    const Opened file = openWithin(fullPath(path), limit);
    if (file.descriptor >= 0) ::close(file.descriptor);
    return file.descriptor >= 0;
}

bool isDirectory(std::string_view path) {
    std::error_code error;
    return fs::is_directory(fullPath(path), error);
}

std::int64_t size(std::string_view path) {
    std::error_code error;
    // The size on disk, before any decoding, so read may return less.
    const auto bytes = fs::file_size(fullPath(path), error);
    return error ? -1 : static_cast<std::int64_t>(bytes);
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fullPath(folder), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> read(std::string_view path, std::int64_t limit) {
    const std::string full = fullPath(path);
    // The limit applies to the stored bytes, before decoding.
    const Opened file = openWithin(full, limit);
    if (file.descriptor < 0) return std::nullopt;
    std::optional<std::string> content = readUpTo(file.descriptor, static_cast<std::size_t>(file.size));
    ::close(file.descriptor);
    if (content) decode(full, *content);
    return content;
}

bool write(const std::string& path, std::string_view content) {
    if (!createDirectories(fs::path(path).parent_path())) return false;
    // The draft lies beside its target, so the rename stays within one file system and swaps the
    // whole file in at once.
    const std::string draft = path + ".draft";
    const int descriptor = OwnFiles::create(draft);
    bool written = descriptor >= 0;
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t step = ::write(descriptor, content.data() + done, content.size() - done);
        // A short write goes on from `done`, an interrupted one is tried again, and a step of 0
        // counts as a failure, or the loop might never end.
        written = step > 0 || (step < 0 && errno == EINTR);
        if (step > 0) done += static_cast<std::size_t>(step);
    }
    // Some file systems report a failed write only on closing, so this result decides too.
    if (descriptor >= 0 && ::close(descriptor) != 0) written = false;
    if (written && rename(draft, path)) return true;
    remove(draft);
    return false;
}

bool createDirectories(const std::string& path) {
    if (!isAbsolute(path)) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by what is there afterwards, so a folder that already existed counts as success.
    return isDirectory(path);
}

bool rename(const std::string& from, const std::string& to) {
    if (!isAbsolute(from) || !isAbsolute(to)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool remove(const std::string& path) {
    return isAbsolute(path) && OwnFiles::removeFile(path);
}

bool removeDirectory(const std::string& path) {
    return isAbsolute(path) && OwnFiles::removeTree(path);
}

void setDataDecodeFun(DecodeFunction function) {
    state().decode = function;
}

void setEnableDataCrypto(const std::string& extension, int key) {
    // The extension goes without its dot, as decode looks it up. A second call for the same one
    // replaces the key.
    state().keysByExtension[extension] = key;
}

}  // namespace Files
