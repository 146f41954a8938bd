/*
 * Checks that account requests reach Java with the right arguments and that Java's replies reach
 * the right callbacks. The test first makes each request with callbacks that note their names,
 * then calls the Java methods that send the replies, and compares the order in which the names
 * arrive.
 */
#include "JvmTest.h"
#include "app/Names.h"
#include "core/Actor.h"
#include "io/Store.h"
#include "network/WrenloftClientLibrary.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// One test, since only the client's first use hands the old login over.
TEST_F(JvmTest, EveryAccountRequestAndReplyCrosses) {
    // Stored before the client is first used, because that use passes the old id on as the 1234 in
    // handleOldData.
    Store::setString("wren_loft_player_id", "1234");
    WrenloftClientLibrary& account = *WrenloftClientLibrary::getInstance();
    EXPECT_EQ(account.getWrenLoftPlayerID(), "17");
    EXPECT_TRUE(account.isThirdLogin());

    Jni::TextList outcomes;
    // The inner lambda copies `outcome`, a parameter that is gone once `noting` returns, but
    // refers to the shared list.
    const auto noting = [&outcomes](const char* outcome) { return [&, outcome] { outcomes.push_back(outcome); }; };
    account.initData(noting("ready"), noting("not ready"));
    account.loginServer(kLoginApple, noting("in"), noting("not in"));
    account.logoutServer(kLoginGoogle, noting("out"), noting("not out"));
    account.deleteAccount(kLoginFacebook, noting("gone"), noting("not gone"));
    // No success callback is given here, so onSavePlayerInfoSuccess below must pass without adding
    // an outcome.
    account.uploadAllGameData(nullptr, noting("not saved"));
    // A superset match ignores order and other calls. The text beyond ASCII in the saved JSON
    // checks the encoding on the way to Java.
    EXPECT_THAT(takeCalls(), testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                                 "handleOldData(1234, false, , 3)", "initData()", "thirdLogin(2)", "thirdLogout(1)",
                                 "thirdDeleteAccount(0)",
                                 StartsWith(R"(saveWrenLoftPlayerInfo({"accounts":[{"provider":"gp",)"
                                            R"("providerUserId":"歌🎵"}])")}));

    // The failures come first, and the success callbacks must still work after them.
    // logOutWithoutDocument counts as a successful logout and notes "out".
    for (const char* reply :
         {"onInitDataFail", "onSavePlayerInfoFail", "onLoginServerFail", "onLogoutServerFail", "onDeleteAccountFail",
          "onInitDataSuccess", "onSavePlayerInfoSuccess", "logOutWithoutDocument", "onDeleteAccountSuccess"}) {
        Jni::call(JavaClass::kAccount, reply);
    }
    std::string nickname;
    const RefPtr<Actor> observer = makeRef<Actor>();
    // The login reply is JSON, and its nickname comes back to the game as a notice holding a
    // string pair.
    observer->observe(notice::kUpdateOtherData,
                      [&nickname](Ref* pair) { nickname = static_cast<StringPairRef*>(pair)->value; });
    Jni::call(JavaClass::kAccount, "onLoginServerSuccess", R"({"properties":{"nickname":"é🎵"}})");
    EXPECT_THAT(outcomes,
                ElementsAre("not ready", "not saved", "not in", "not out", "not gone", "ready", "out", "gone", "in"));
    EXPECT_EQ(nickname, "é🎵");
}

}  // namespace
