// The full-screen account panel: choosing a provider, confirming it, and logging out or deleting the account.
//  - Add it to a ui::Root. To close, it posts "change_login_view" with false, and its owner removes it.
//  - A request runs under the login mask. A reply that comes after the panel has closed only takes the mask away.
#pragma once

#include "network/WrenloftClientLibrary.h"
#include "ui/Component.h"

class LoginView : public ui::Component {
public:
    static LoginView* create() { return make<LoginView>(); }

    LoginView();
    void onExit() override;

private:
    void handleInit() override;
    void initLoginView();
    void initLoginConfirmView();
    void initLogoutView();

    // Each also turns to its page.
    void updateLoginView();
    void updateLoginConfirmView(LoginType provider);
    void updateLogoutView();

    void onLoginConfirm_clickLogin();
    void onLogout_clickLogout();
    void onLogout_clickDeleteAccount();

    void onClick(std::string_view path, Callback<> handler);
    void setPageOf(std::string_view path, std::string_view controller, std::string_view page);

    RefPtr<ui::Component> mContent;
    LoginType mProvider = kLoginFacebook;
};
