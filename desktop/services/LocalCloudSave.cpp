/*
 * Plays the cloud save server with one file per user. The JSON body names the user, the path
 * chooses between reading, writing and deleting, and the JSON reply carries one of the result
 * codes below. File errors are told in that result; status 404 is for an unknown path.
 */
#include <fmt/format.h>

#include "io/Files.h"
#include "io/Json.h"
#include "network/JsonWriter.h"
#include "services/LocalServices.h"

namespace {

constexpr int kFailed = 0, kDone = 1, kNoSuchUser = 2;
/// The game takes a reply of 1 MB at most, so a larger save could not reach it.
constexpr std::int64_t kMostSaveBytes = 1 << 20;

/// In hexadecimal, so that no id can name another file.
std::string fileNameOf(const std::string& uid) {
    // The id a/b becomes user-612f62, so no slash or dot of an id reaches the path.
    std::string name = "user-";
    for (const unsigned char byte : uid) name += fmt::format("{:02x}", byte);
    return name;
}

Http::LocalReply answer(int result) {
    return {.body = JsonWriter().addNumber("result", result).finish()};
}

Http::LocalReply answerWithData(const std::string& file) {
    // Checked before reading, so that a user without a save is told apart from a read that failed.
    if (!Files::exists(file)) return answer(kNoSuchUser);
    const auto data = Files::read(file, kMostSaveBytes);
    if (!data) return answer(kFailed);
    return {.body = JsonWriter().addNumber("result", kDone).addText("alldata", *data).finish()};
}

}  // namespace

Http::LocalReply LocalServices::serveCloudSave(const std::string& folder, const std::string& path,
                                               const std::string& body) {
    const Json::Value request = Json::parse(body);
    const std::string file = folder + fileNameOf(request["uid"].asString());
    if (path == "getalldata") return answerWithData(file);
    if (path == "setalldata") return answer(Files::write(file, request["alldata"].asString()) ? kDone : kFailed);
    // Deleting a save that is not there counts as done; it fails only if the file remains.
    if (path == "deletedata") return answer(Files::remove(file) || !Files::exists(file) ? kDone : kFailed);
    return {.status = 404};
}
