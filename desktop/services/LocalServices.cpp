/*
 * Registers handlers for the default content, time and cloud save addresses. Content comes from a
 * folder, the time from the clock, and saves go to a folder below the writable path.
 */
#include "services/LocalServices.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/Clock.h"
#include "io/Addresses.h"
#include "io/Files.h"

namespace LocalServices {

void install(const std::string& contentFolder) {
    const Addresses unset;
    Http::serveLocally(unset.contentServer, [contentFolder](const std::string& path, const HttpRequest&) {
        return serveContent(contentFolder, path);
    });
    Http::serveLocally(unset.timeService, [] { return serveTime(); });
    Http::serveLocally(unset.cloudSave, [](const std::string& path, const HttpRequest& request) {
        return serveCloudSave(Files::getWritablePath() + "cloud/", path, request.body);
    });
}

Http::LocalReply serveContent(const std::string& folder, const std::string& path) {
    // Drops the query and resolves dots first: `a/../b.json?v=2` becomes `b.json`, while
    // `a/../../b` becomes `../b` and is refused.
    const auto relative = std::filesystem::path(path.substr(0, path.find('?'))).lexically_normal();
    // Emptiness is tested first because begin() of an empty path must not be dereferenced. An
    // absolute path has to be refused, as joining it to `folder` would discard `folder`.
    const bool staysInside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
    std::error_code error;
    if (!staysInside || !std::filesystem::is_regular_file(folder / relative, error)) return {.status = 404};

    // Not Files::read, which would unscramble pictures: a server sends them as they are stored.
    std::ifstream file(folder / relative, std::ios::binary);
    if (!file) return {.status = 500};
    std::ostringstream content;
    content << file.rdbuf();
    return {.body = std::move(content).str()};
}

Http::LocalReply serveTime() {
    // Doubled braces are literal ones, and the milliseconds are sent as text:
    // {"data":{"t":"1000"}}.
    return {.body = fmt::format(R"({{"data":{{"t":"{}"}}}})", Clock::nowMillis())};
}

}  // namespace LocalServices
