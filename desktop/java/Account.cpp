// The desktop's account service: no provider is contacted, and everything lies in "account/" in the save folder.
//  - "N.json" is the latest document of player N; "loginT" names the player who has logged in with provider T.
//  - Who is playing, and how they are logged in, is kept in the save itself, so a new save starts as a new guest.
//  - Logging in brings another player's document back. The device's own is never newer than its save, and stays put.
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
    return Files::exists(linkPath(provider)) ? Text::toInt(Files::read(linkPath(provider)).value_or("")) : 0;
}

int loginType() {
    return Store::getInt(kLoginTypeKey, kLoginNone);
}

/// The first document makes the player.
bool keepDocument(const string& document) {
    int player = currentPlayer();
    if (player == 0) {
        for (player = 1; Files::exists(documentPath(player));) ++player;
    }
    if (!Files::write(documentPath(player), document)) return false;
    Store::setInt(kPlayerKey, player);
    return true;
}

/// The document for the device, or nothing when the folder cannot be used.
std::optional<string> link(int provider) {
    const int owner = linkedPlayer(provider);
    if (owner != currentPlayer() && Files::exists(documentPath(owner))) {
        auto document = Files::read(documentPath(owner));
        if (document) Store::setInt(kPlayerKey, owner);
        return document;
    }
    const bool isLinked = (currentPlayer() != 0 || keepDocument(kNothingNew)) &&
                          Files::write(linkPath(provider), std::to_string(currentPlayer()));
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
    if (!Files::remove(document) && Files::exists(document)) {
        return reply(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountFail);
    }
    for (int provider = 0; provider < kLoginNone; ++provider) {
        if (linkedPlayer(provider) == currentPlayer()) Files::remove(linkPath(provider));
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
