// The bridge to sharing and the social login. A request that the Java part has no method for does nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/Callback.h"
#include "core/Ref.h"

struct SocialShareInfo {
    enum Platform { kFacebook = 1, kTwitter = 2, kSystem = 3 };

    /// What the share buttons send: the link to the game's store page.
    static SocialShareInfo storeLink();

    std::string text1;
    std::string text2;
    std::string text3;
    std::string link;
    /// Any other number shares nothing.
    int platform = 0;
};

class CSocialShareDelegate : public Ref {
public:
    static CSocialShareDelegate* getInstance();

    // Each runs on every report of its kind.
    Callback<> shareSuccessCallback;
    Callback<void(const std::string& userId)> loginSuccessCallback;
    Callback<void(const std::string& message)> shareErrorCallback;
    Callback<> inviteSuccessCallback;

    bool getNetType() const;
    int getSharePlatform() const;

    // Without a network these two only tell the player so.
    void socialShare(const SocialShareInfo& info);
    void Login();

    void facebookShare(std::string_view title, std::string_view link, std::string_view text, std::string_view image);
    void twitterShare(std::string_view title, std::string_view link, std::string_view text);
    void systemShare(std::string_view title, std::string_view text, std::string_view image);
    void inviteFriend(std::string_view title, std::string_view text);
    void alert(std::string_view text);
    void doFeedback();
    void doFeedbackForSong();

    void onShareSuccess() { shareSuccessCallback(); }
    /// Also fetches the cloud save of that user, whose id is not stored yet.
    void onLoginSuccess(const std::string& userId);
    void onShareError(const std::string& message) { shareErrorCallback(message); }
    void onInviteSuccess() { inviteSuccessCallback(); }

private:
    bool requireNetwork() const;
};
