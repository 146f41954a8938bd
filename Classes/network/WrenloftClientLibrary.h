// The native end of the account service, whose network work the Java part does. It is independent of GameData's cloud
// save.
//  - Each kind of request has one pending pair of callbacks, either of which may be empty. A second request before the
//    reply replaces the pair, and there is no time-out.
//  - A login or a logout brings a document of the player's progress, which is applied before the callback runs: its own
//    items within their ranges, and no other key of the save.
//  - The login reward is paid once; no document can take back that it was.
//  - User ids never reach the log.
#pragma once

#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/Property.h"
#include "core/Ref.h"
#include "myad/JavaClasses.h"

/// The providers, as the login SDK numbers them.
enum LoginType { kLoginFacebook, kLoginGoogle, kLoginApple, kLoginNone };

/// The object of "update_other_data": a property of the document that follows no rule.
struct StringPairRef : Ref {
    StringPairRef(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}

    std::string key;
    std::string value;
};

class WrenloftClientLibrary {
public:
    /// The id while the service has no player yet.
    static constexpr char kNoPlayer[] = "0";

    static WrenloftClientLibrary* getInstance();

    PROPERTY(std::string, JavaClassName, JavaClass::kAccount);
    PROPERTY(std::string, SDKJavaClassName, JavaClass::kLoginSdk);
    /// While the login view is up.
    PROPERTY(bool, IsImplLogin, false);

    /// Success leads to an upload on a device with more than 2048 MB, and only that upload's success calls `onSuccess`.
    void initData(Callback<> onSuccess = nullptr, Callback<> onFailure = nullptr);
    void uploadAllGameData(Callback<> onSuccess = nullptr, Callback<> onFailure = nullptr);
    void saveWrenLoftPlayerInfo(const std::string& document, Callback<> onSuccess, Callback<> onFailure);
    void loginServer(LoginType provider, Callback<> onSuccess, Callback<> onFailure);
    void logoutServer(LoginType provider, Callback<> onSuccess, Callback<> onFailure);
    /// Deletes nothing on the device.
    void deleteAccount(LoginType provider, Callback<> onSuccess, Callback<> onFailure);

    // Each asks the SDK afresh.
    std::string getWrenLoftPlayerID() const;
    bool isThirdLogin() const;
    std::string getLoginUid() const;
    LoginType getLoginType() const;

    // The one-time reward for logging in with Facebook.
    bool isGotLoginReward() const;
    void setGotLoginReward(bool got);
    int getLoginRewardCoin() const { return 300; }

    // The document.
    std::string generateGameDataJSONString() const;
    /// A missing or malformed document changes nothing.
    void parseGameDataJSONString(const std::optional<std::string>& text);

    // The Java part's replies.
    void onInitDataSuccess();
    void onInitDataFail();
    void onSavePlayerInfoSuccess();
    void onSavePlayerInfoFail();
    void onLoginServerSuccess(const std::optional<std::string>& document);
    void onLoginServerFail();
    void onLogoutServerSuccess(const std::optional<std::string>& document);
    void onLogoutServerFail();
    void onDeleteAccountSuccess();
    void onDeleteAccountFail();

private:
    struct Pending {
        Callback<> success;
        Callback<> failure;
    };

    WrenloftClientLibrary() { initOldData(); }

    // Login state that older versions of the game kept themselves.
    void initOldData();
    void cleanOldData();

    void grantLoginReward();

    Pending mInit, mSave, mLogin, mLogout, mDelete;
    bool mHasOldData = false;
};
