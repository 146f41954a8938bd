/*
 * Drives the login view by tapping its named nodes, and checks the account, the coins and the save
 * afterwards. The fixture puts the view under a root of its own, so that a test can remove it
 * while a request is pending. By default a tap gets its answer through the Java bridge; after
 * silence() the test calls the account's result methods itself, choosing when and how the service
 * answers.
 */
#include "network/LoginView.h"

#include "NetworkTest.h"
#include "app/Names.h"

namespace {

class LoginViewTest : public GameTest {
protected:
    void open() {
        root = ui::Root::create(runningScene(), 1);
        root->addChild(LoginView::create());
    }
    // The first tap only chooses the service; the login starts with the second.
    void logInWith(const char* button) {
        drive.tap(button);
        drive.tap("btn_login");
    }
    // Deletion is confirmed only once n10 has disappeared, so this waits for that before tapping
    // deleteBtn.
    void confirmDeletion() {
        drive.tap("btn_delete");
        drive.untilGone("n10", 5.1);
        drive.tap("deleteBtn");
    }
    /// The test answers in the service's place.
    static void silence(const char* request) { JavaVm::get().define(JavaClass::kLoginSdk).ignore<int>(request); }

    Node* root = nullptr;
};

TEST_F(LoginViewTest, LoginPaysItsRewardAndLogoutReturnsToTheChoice) {
    open();
    EXPECT_TRUE(account().getIsImplLogin());
    drive.expectNot("btn_apple");
    drive.expect("btn_facebook > 300");
    drive.tap("btn_google");
    drive.expect("GOOGLE");
    drive.tap("btn_close");

    logInWith("btn_facebook");
    drive.expect("You are logged in.");
    drive.expectNot(nodeName::kLoginMcSp);
    EXPECT_EQ(player().getGoldNum(), 300);
    drive.tap("btn_logout");
    EXPECT_FALSE(account().isThirdLogin());
    // The reward of 300 is paid once, so its label does not return after logout.
    drive.expectNot("btn_facebook > 300");

    logInWith("btn_google");
    Journal posts;
    posts.follow({notice::kChangeLoginView});
    drive.tap("btn_close");
    EXPECT_THAT(posts.take(), ElementsAre("change_login_view"));
    root->removeFromParent();
    EXPECT_FALSE(account().getIsImplLogin());
    open();
    drive.expect("btn_logout > account/google.png");
}

TEST_F(LoginViewTest, AFailedLoginOnlyUnmasksAndALateOneFindsNoView) {
    silence("thirdLogin");
    open();
    logInWith("btn_facebook");
    drive.expect(nodeName::kLoginMcSp);
    account().onLoginServerFail();
    drive.expectNot(nodeName::kLoginMcSp);

    drive.tap("btn_login");
    // The view goes while its login is still pending, so the late success has to cope without it.
    root->removeFromParent();
    drive.step();
    account().onLoginServerSuccess(std::nullopt);
    drive.expectNot(nodeName::kLoginMcSp);
}

TEST_F(LoginViewTest, DeletingTheAccountLeavesNothingAndQuits) {
    open();
    logInWith("btn_facebook");
    drive.tap("btn_delete");
    // Tapped without the wait of confirmDeletion(), this has no effect: the account is still
    // logged in after the cancel.
    drive.tap("deleteBtn");
    drive.tap("CancelBtn");
    EXPECT_TRUE(account().isThirdLogin());

    confirmDeletion();
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_THAT(Store::keys(), IsEmpty());
    EXPECT_THAT(Files::list(saveFolder.path() + "account"), IsEmpty());
}

TEST_F(LoginViewTest, AFailedDeletionKeepsTheSaveAndALateSuccessStillWipesIt) {
    silence("thirdDeleteAccount");
    open();
    logInWith("btn_facebook");
    confirmDeletion();
    account().onDeleteAccountFail();
    // The 300 coins are the login reward, still in the save after the failed deletion.
    EXPECT_EQ(player().loadIntDataByKey("golds_sec"), 300);

    drive.tap("deleteBtn");
    root->removeFromParent();
    drive.step();
    account().onDeleteAccountSuccess();
    EXPECT_THAT(Store::keys(), IsEmpty());
}

}  // namespace
