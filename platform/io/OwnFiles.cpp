/*
 * Looks up, opens and removes names without following a link in the last part of the path. Each
 * path first loses its trailing slashes, then goes to lstat, unlink or an open with O_NOFOLLOW.
 * Nothing is remembered between calls, so an answer holds only for the moment it was taken.
 */
#include "io/OwnFiles.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnFiles {
namespace {

/// "folder/" names what a link called folder leads to; "folder" names the link.
std::string theNameItself(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    // A path of slashes alone ends as "/", not as an empty name.
    return path;
}

std::optional<struct stat> statusOf(const std::string& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0) return std::nullopt;
    return status;
}

}  // namespace

std::string refusal(const std::string& path) {
    const auto status = statusOf(theNameItself(path));
    if (!status || S_ISREG(status->st_mode)) return {};
    if (S_ISLNK(status->st_mode)) {
        return fmt::format("{} is a link, which the game does not follow: put the file itself in its place", path);
    }
    return fmt::format("{} is not a plain file", path);
}

int open(const std::string& path, int flags) {
    return ::open(theNameItself(path).c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int create(const std::string& path) {
    removeFile(path);
    // A folder survives removeFile(), and O_EXCL then fails with EEXIST, as it does when the name
    // is taken again in between.
    return open(path, O_WRONLY | O_CREAT | O_EXCL);
}

bool removeFile(const std::string& path) {
    const std::string name = theNameItself(path);
    const auto status = statusOf(name);
    return status && !S_ISDIR(status->st_mode) && ::unlink(name.c_str()) == 0;
}

bool removeTree(const std::string& path) {
    const std::string name = theNameItself(path);
    const auto status = statusOf(name);
    // errno is still lstat's: a name that is not there counts as removed, one that could not be
    // looked up does not.
    if (!status) return errno == ENOENT;
    if (!S_ISDIR(status->st_mode)) return ::unlink(name.c_str()) == 0;
    // Removes the links inside as links.
    std::error_code error;
    std::filesystem::remove_all(name, error);
    return !error;
}

std::optional<Identity> identify(const std::string& path) {
    const auto status = statusOf(theNameItself(path));
    if (!status) return std::nullopt;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return Identity{.device = status->st_dev,
                    .inode = status->st_ino,
                    .size = status->st_size,
                    .modifiedNanoseconds = status->st_mtim.tv_sec * 1'000'000'000LL + status->st_mtim.tv_nsec};
}

}  // namespace OwnFiles
