/*
 * Runs an account panel whose pages "login", "loginConfirm" and "logout" belong to one controller,
 * "c1". handleInit() creates the content, wires the buttons and only then opens the page that fits
 * the account's state; from there the update methods turn pages and refresh what varies. The
 * provider picked on the first page is kept in mProvider until the confirming click hands it to
 * the account service. Login and logout both put up a mask before they ask, and take it down on
 * success and on failure alike.
 */
#include "network/LoginView.h"

#include "app/Names.h"
#include "app/Payloads.h"
#include "app/StringTable.h"
#include "core/Log.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "network/DeleteConfirmView.h"
#include "player/GameData.h"
#include "ui/Package.h"

namespace {

struct Provider {
    const char* button;
    /// The page of a button's controller "state".
    const char* state;
    // Shown as it stands, whereas tipKey is looked up with getLocalString().
    const char* title;
    const char* tipKey;
};

/// By LoginType.
constexpr Provider kProviders[] = {
    {"com_login/btn_facebook", "facebook", "FACEBOOK", "login_text"},
    {"com_login/btn_google", "google", "GOOGLE", "login_gptext"},
    {"com_login/btn_apple", "apple", "APPLE", "login_text"},
};

WrenloftClientLibrary& account() {
    return *WrenloftClientLibrary::getInstance();
}

void askToClose() {
    postNotification(notice::kChangeLoginView, BoolRef::create(false));
}

void unmask() {
    GameData::getInstance()->removeLoginMc();
}

/// Apple is not offered here; the other buttons spread into its room.
void hideApple(const ui::Component& content) {
    ui::Object* apple = content.getChild(kProviders[kLoginApple].button);
    if (!apple) return;
    apple->setVisible(false);
    for (const LoginType type : {kLoginFacebook, kLoginGoogle}) {
        ui::Object* button = content.getChild(kProviders[type].button);
        // Moves each button a third of the way towards Apple's place. With the buttons at 100 and
        // 220 and Apple at 340, they land on 180 and 260. A second run would move them again, so
        // this belongs in the one-time setup.
        if (button) button->setY((2 * button->getY() + apple->getY()) / 3);
    }
}

}  // namespace

// What is switched here holds until onExit() switches it back, so the two must change together.
LoginView::LoginView() {
    MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(false);
    account().setIsImplLogin(true);
    analytics().trackSingleEvent("LOGIN_PAGE", "", "");
}

void LoginView::onExit() {
    Component::onExit();
    MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(true);
    account().setIsImplLogin(false);
}

void LoginView::handleInit() {
    mContent = ui::Package::createObject("login", "comLoginView");
    // The other methods use mContent unchecked. Without it no button is wired, so none of them is
    // reached.
    if (!mContent) return;
    addChild(mContent);
    mContent->makeFullScreen();

    initLoginView();
    initLoginConfirmView();
    initLogoutView();
    // Has to follow the setup, which puts the "coin" controller on "no_coin" and would otherwise
    // undo what updateLoginView() chooses.
    account().isThirdLogin() ? updateLogoutView() : updateLoginView();
}

void LoginView::initLoginView() {
    onClick("com_login/btn_close", askToClose);
    for (const LoginType type : {kLoginFacebook, kLoginGoogle, kLoginApple}) {
        const Provider& provider = kProviders[type];
        onClick(provider.button, [this, type] { updateLoginConfirmView(type); });
        setPageOf(provider.button, "state", provider.state);
        // All start without the coin; updateLoginView() shows it on the Facebook button while the
        // reward has not been taken.
        setPageOf(provider.button, "coin", "no_coin");
    }
    mContent->setChildText("com_login/btn_facebook/txt_title", getLocalString("with_fb"));
    mContent->setChildText("com_login/btn_facebook/txt_coin_num", std::to_string(account().getLoginRewardCoin()));
    mContent->setChildText("com_login/btn_google/txt_title", getLocalString("with_gp"));
    hideApple(*mContent);
}

void LoginView::initLoginConfirmView() {
    onClick("com_loginConfirm/btn_close", [this] { updateLoginView(); });
    onClick("com_loginConfirm/btn_login", [this] { onLoginConfirm_clickLogin(); });
    mContent->setChildText("com_loginConfirm/txt_tip2", "");
}

void LoginView::initLogoutView() {
    onClick("com_logout/btn_close", askToClose);
    onClick("com_logout/btn_logout", [this] { onLogout_clickLogout(); });
    onClick("com_logout/btn_delete", [this] { onLogout_clickDeleteAccount(); });
    mContent->setChildText("com_logout/btn_logout/txt_title", getLocalString("log_out"));
    mContent->setChildText("com_logout/btn_delete/txt_title", getLocalString("acc_del"));
}

// Runs again after a logout and after leaving the confirm page, so the reward is looked up each
// time.
void LoginView::updateLoginView() {
    mContent->setPage("c1", "login");
    setPageOf(kProviders[kLoginFacebook].button, "coin", account().isGotLoginReward() ? "no_coin" : "has_coin");
}

void LoginView::updateLoginConfirmView(LoginType provider) {
    // One login button serves all providers, so the choice has to be remembered for its click.
    mProvider = provider;
    mContent->setPage("c1", "loginConfirm");
    setPageOf("com_loginConfirm/btn_login", "state", kProviders[provider].state);
    mContent->setChildText("com_loginConfirm/txt_title", kProviders[provider].title);
    mContent->setChildText("com_loginConfirm/txt_tip1", getLocalString(kProviders[provider].tipKey));
}

void LoginView::updateLogoutView() {
    mContent->setPage("c1", "logout");
    const LoginType provider = account().getLoginType();
    // kLoginNone has no entry in kProviders and must not be used as an index; the button then
    // keeps the page it has.
    if (provider != kLoginNone) setPageOf("com_logout/btn_logout", "state", kProviders[provider].state);
}

void LoginView::onLoginConfirm_clickLogin() {
    // A request starts only if the mask could be put up.
    if (!GameData::getInstance()->addLoginMc()) return;
    // The view is held weakly, as it may be gone when the reply comes. Taking down the mask and
    // showing the alert do not need it.
    const auto onSuccess = [view = WeakPtr(this)] {
        if (view) view->updateLogoutView();
        unmask();
        FunctionLibrary::getInstance()->doAlert(getLocalString("login_suc"));
    };
    // On failure only the mask goes. The confirm page stays open, so the player can try again.
    account().loginServer(mProvider, onSuccess, unmask);
}

void LoginView::onLogout_clickLogout() {
    if (!GameData::getInstance()->addLoginMc()) return;
    const auto onSuccess = [view = WeakPtr(this)] {
        if (view) view->updateLoginView();
        unmask();
    };
    account().logoutServer(account().getLoginType(), onSuccess, unmask);
}

void LoginView::onLogout_clickDeleteAccount() {
    // Added beside this panel, at the same depth, and not inside it; without a parent nothing
    // opens.
    if (getParent()) getParent()->addChild(DeleteConfirmView::create(), getZOrder());
}

void LoginView::onClick(std::string_view path, Callback<> handler) {
    // The path is copied into the handler, because the view passed in may point to text that is
    // gone by the time of a click.
    mContent->onChildClick(path, [name = std::string(path), handler] {
        Log::info("LoginView click {}", name);
        handler();
    });
}

void LoginView::setPageOf(std::string_view path, std::string_view controller, std::string_view page) {
    // A child that is missing from the layout is passed over.
    if (auto* button = mContent->getChild<ui::Component>(path)) button->setPage(controller, page);
}
