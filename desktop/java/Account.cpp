// The desktop's account service: no provider is contacted, and everything lies in "account/" in the save folder.
//  - "N.json" is the latest document of player N; "loginT" names the player who has logged in with provider T.
//  - Who is playing, and how they are logged in, is kept in the save itself, so a new save starts as a new guest.
//  - Logging in brings another player's document back. The device's own is never newer than its save, and stays put.
//  - The folder follows the save: when the save is one of a newer version, which is only read, the files change in
//    memory and the folder is left as it is, or the newer version's progress in them would be lost.
#include <map>
#include <optional>

#include "core/Actor.h"
#include "core/Text.h"
#include "io/Files.h"
#include "io/Store.h"
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "network/AccountExports.h"
#include "network/WrenloftClientLibrary.h"

namespace {

using std::string;

constexpr char kPlayerKey[] = "desktop_account_player";
constexpr char kLoginTypeKey[] = "desktop_account_login_type";
constexpr char kNothingNew[] = R"({"properties":{}})";

/// A document is a few kilobytes; a file that is larger was not written by the game.
constexpr std::int64_t kMostFileBytes = 1 << 20;

/// The files as a save that is only read leaves them: the text, or nothing for a file removed.
std::map<string, std::optional<string>>& unsavedFiles() {
    static auto* files = new std::map<string, std::optional<string>>;
    return *files;
}

bool isSaveReadOnly() {
    return Store::trouble() == Store::Trouble::readOnly;
}

/// The account's files, as the save's state allows.
namespace Folder {

bool exists(const string& path) {
    const auto unsaved = unsavedFiles().find(path);
    return unsaved != unsavedFiles().end() ? unsaved->second.has_value() : Files::exists(path);
}

std::optional<string> read(const string& path) {
    const auto unsaved = unsavedFiles().find(path);
    if (unsaved != unsavedFiles().end()) return unsaved->second;
    return Files::read(path, kMostFileBytes);
}

bool write(const string& path, const string& content) {
    if (!isSaveReadOnly()) return Files::write(path, content);
    unsavedFiles()[path] = content;
    return true;
}

bool remove(const string& path) {
    if (!isSaveReadOnly()) return Files::remove(path);
    const bool existed = exists(path);
    unsavedFiles()[path] = std::nullopt;
    return existed;
}

}  // namespace Folder

/// Answers on the next frame, as a service would.
template <class Native, class... Args>
void reply(Native native, Args... args) {
    static auto* courier = new Actor;
    static int count = 0;
    courier->scheduleOnce(std::to_string(++count), 0, [=] { JavaVm::get().callNative(native, args...); });
}

string documentPath(int player) {
    return fmt::format("{}account/{}.json", Files::getWritablePath(), player);
}

string linkPath(int provider) {
    return fmt::format("{}account/login{}", Files::getWritablePath(), provider);
}

/// 0 stands for no player.
int currentPlayer() {
    return Store::getInt(kPlayerKey);
}

int linkedPlayer(int provider) {
    return Folder::exists(linkPath(provider)) ? Text::toInt(Folder::read(linkPath(provider)).value_or("")) : 0;
}

int loginType() {
    return Store::getInt(kLoginTypeKey, kLoginNone);
}

/// The first document makes the player.
bool keepDocument(const string& document) {
    int player = currentPlayer();
    if (player == 0) {
        for (player = 1; Folder::exists(documentPath(player));) ++player;
    }
    if (!Folder::write(documentPath(player), document)) return false;
    Store::setInt(kPlayerKey, player);
    return true;
}

/// The document for the device, or nothing when the folder cannot be used.
std::optional<string> link(int provider) {
    const int owner = linkedPlayer(provider);
    if (owner != currentPlayer() && Folder::exists(documentPath(owner))) {
        auto document = Folder::read(documentPath(owner));
        if (document) Store::setInt(kPlayerKey, owner);
        return document;
    }
    const bool isLinked = (currentPlayer() != 0 || keepDocument(kNothingNew)) &&
                          Folder::write(linkPath(provider), std::to_string(currentPlayer()));
    return isLinked ? std::optional<string>(kNothingNew) : std::nullopt;
}

void save(const string& document) {
    reply(keepDocument(document) ? Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoSuccess
                                 : Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoFail);
}

void logIn(int provider) {
    const auto document = link(provider);
    if (!document) return reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerFail);
    Store::setInt(kLoginTypeKey, provider);
    reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerSuccess, *document);
}

void logOut(int) {
    Store::remove(kLoginTypeKey);
    reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerSuccess, string(kNothingNew));
}

void deleteAccount(int) {
    const string document = documentPath(currentPlayer());
    if (!Folder::remove(document) && Folder::exists(document)) {
        return reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountFail);
    }
    for (int provider = 0; provider < kLoginNone; ++provider) {
        if (linkedPlayer(provider) == currentPlayer()) Folder::remove(linkPath(provider));
    }
    Store::remove(kPlayerKey);
    Store::remove(kLoginTypeKey);
    reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountSuccess);
}

}  // namespace

void JavaPart::defineAccount() {
    JavaVm::get()
        .define(JavaClass::kAccount)
        .method("initData", [] { reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onInitDataSuccess); })
        .ignore<string, bool, string, int>("handleOldData");
    JavaVm::get()
        .define(JavaClass::kLoginSdk)
        .method("getWrenLoftPlayerID", [] { return std::to_string(currentPlayer()); })
        .method("isThirdLogin", [] { return loginType() != kLoginNone; })
        .method("getLoginUid", [] { return string(loginType() == kLoginNone ? "" : "local"); })
        .method("getLoginType", loginType)
        .method("saveWrenLoftPlayerInfo", save)
        .method("thirdLogin", logIn)
        .method("thirdLogout", logOut)
        .method("thirdDeleteAccount", deleteAccount);
}
