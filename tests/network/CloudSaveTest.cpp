/*
 * Takes the cloud save from a social login through upload, download and deletion, and checks its
 * text format and the privacy panel. The fixture answers over real HTTP from a loopback server
 * whose replies are files in the save folder, and it journals the requests in order. A test writes
 * its answers first, triggers the action, lets the transfers finish and then looks at the tip and
 * the save. The offline test sets no server address and keeps its copy in a local folder.
 */
#include <fstream>
#include <future>

#include "NetworkTest.h"
#include "app/Names.h"
#include "app/StringTable.h"
#include "myad/JavaExports.h"
#include "network/CloudText.h"
#include "network/PrivacyLayer.h"

namespace {

// Enters where the Java side reports a login, then lets the resulting requests finish, so callers
// can check the outcome at once.
void logIn(const std::string& userId) {
    JavaVm::get().callNative(Java_cn_tonvale_toolkit_SocialShareLibrary_onLoginSuccess, userId);
    finishTransfers();
}

// Waits for the tip to disappear as well, so that a following check cannot mistake this tip for
// its own.
void expectTip(Driver& drive, const char* key) {
    drive.until(getLocalString(key), 1);
    drive.expectNot(nodeName::kDialogProgress);
    drive.untilGone(nodeName::kTextDialog);
}

/// The cloud save is a real server that notes each request and gives the answer set for its path.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() { Addresses::get().cloudSave = server.url(); }

    // The file is named after the request path, and writing it again replaces the earlier answer.
    void answer(const std::string& path, const std::string& body) { Files::write(saveFolder.path() + path, body); }

    // Declared before the server, whose handler writes to it, so it is destroyed after the server.
    Journal requests;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            requests.add(request.path + " " + request.body);
            // Sends the first line of the file. A missing file has no line to read and neither has
            // an empty one, so both are answered with status 500.
            if (std::ifstream file(saveFolder.path() + request.path); !std::getline(file, response.body)) {
                response.status = 500;
            }
        });
    }};
};

TEST(OfflineCloudSaveTest, ProgressSurvivesAWipeUntilItIsDeleted) {
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        earnProgress();
        player().setCurCheckpoint(7);
        // The id contains path characters, and the later sessions must get it back unchanged.
        logIn("../ada");
        expectTip(drive, "sync_success");
        player().deleteUserDefaultXML();
    });
    playSession(save, [](Driver& drive) {
        EXPECT_EQ(player().getGoldNum(), 0);
        logIn("../ada");
        // Stored progress replaces the device's only after this question is confirmed.
        drive.tap("Confirm");
        expectTip(drive, "sync_success");
        expectEarnedProgress();
    });
    playSession(save, [](Driver& drive) {
        expectEarnedProgress();
        EXPECT_EQ(player().getCurCheckpoint(), 7);
        EXPECT_EQ(player().getUserId(), "../ada");
        EXPECT_TRUE(player().getUseUser());
        player().deletaAllDataToFaceBook();
        expectTip(drive, "sync_success");
        // The default tells an empty stored id from a key that is absent.
        EXPECT_EQ(Store::getString("mUserId", "missing"), "");
        EXPECT_FALSE(player().getUseUser());
        EXPECT_THAT(Files::list(Files::getWritablePath() + "cloud"), IsEmpty());
    });
}

TEST_F(CloudSaveTest, RequestsHaveTheServersFormatAndStayOutOfTheLog) {
    // Result 2 makes the login go on to upload the device's data, as the request list below shows.
    answer("getalldata", R"({"result":2,"uid":"se\"cret"})");
    answer("setalldata", R"({"result":1})");
    answer("deletedata", R"({"result":1})");
    earnProgress();
    requests.follow({notice::kFacebookLogin});

    // An empty id ends without a request or a progress dialog.
    logIn("");
    drive.expectNot(nodeName::kDialogProgress);
    logIn("se\"cret");
    expectTip(drive, "sync_success");
    // The first pass deletes with the id and the second without one, hence the body {}. Neither
    // fetch sends anything.
    for (int time = 0; time < 2; ++time) {
        player().deletaAllDataToFaceBook();
        player().getAllUserData();
        finishTransfers();
    }
    const std::string text = fmt::format(
        "mCurCheckpointNew:0*mMaxCheckpointNew:0*mCurCheckpoint:1*golds_sec:MTI1MA==*"
        "song_record_2003:{}*gunUnlock3:true*mCurSkinType_2:0*Theme3:true*",
        kEarnedRecord);
    EXPECT_THAT(requests.take(),
                ElementsAre(R"(/getalldata {"uid":"se\"cret","code":0})",
                            R"(/setalldata {"uid":"se\"cret","alldata":")" + text + R"(","code":1})", "FacebookLogin",
                            R"(/deletedata {"uid":"se\"cret"})", "FacebookLogin", "/deletedata {}"));
    EXPECT_THAT(readLog(), HasSubstr("GameData::setAllUserData"));
    EXPECT_THAT(readLog(), Not(HasSubstr("cret")));
}

TEST_F(CloudSaveTest, DecliningKeepsTheDevicesDataAndDropsTheId) {
    answer("getalldata", R"({"result":6,"alldata":"golds_sec:MTIw*"})");
    player().setGoldNum(5);
    player().setUserId("ada");
    logIn("ada");
    drive.expectNot(nodeName::kTextDialog);
    // A tap beside the buttons must not count as an answer, so the question is still there to
    // cancel.
    drive.tap(Vec2{20, 20});
    drive.tap("Cancel");
    drive.expectNot(nodeName::kFacebookDialog);
    EXPECT_EQ(player().getGoldNum(), 5);
    EXPECT_EQ(Store::getString("mUserId"), "");
}

TEST_F(CloudSaveTest, BadAnswersFailAndLeaveTheSave) {
    player().setUserId("ada");
    // The upload number is part of the save, so it is set before the snapshot and put back before
    // the final comparison.
    player().setUploadCode(0);
    const auto before = wholeSave();
    for (const char* body : {"", "<html>", "[1]", R"({"result":"1"})", R"({"result":3,"alldata":"a:b*"})"}) {
        SCOPED_TRACE(body);
        answer("getalldata", body);
        answer("setalldata", body);
        logIn("ada");
        expectTip(drive, "sync_failed");
        player().setAllUserData();
        finishTransfers();
        expectTip(drive, "sync_failed");
    }
    // Here the result looks usable but the data is missing, empty or not text.
    for (const char* body : {R"({"result":1})", R"({"result":1,"alldata":""})", R"({"result":7,"alldata":7})"}) {
        answer("getalldata", body);
        logIn("ada");
        expectTip(drive, "sync_failed");
    }

    answer("deletedata", "<html>");
    player().deletaAllDataToFaceBook();
    finishTransfers();
    // An unreadable answer to a deletion gives no tip at once; the progress dialog stays until its
    // own time runs out.
    drive.expect(nodeName::kDialogProgress);
    drive.expectNot(nodeName::kTextDialog);
    drive.untilGone(nodeName::kDialogProgress, 11);
    answer("deletedata", R"({"result":0})");
    for (const std::string& address : {server.url(), std::string(kDeadServer)}) {
        Addresses::get().cloudSave = address;
        player().deletaAllDataToFaceBook();
        finishTransfers();
        expectTip(drive, "sync_failed");
    }

    // Five bodies led to one upload each, which takes the number from 0 to 5.
    EXPECT_EQ(player().getUploadCode(), 5) << "a failed upload keeps its number";
    player().setUploadCode(0);
    EXPECT_EQ(wholeSave(), before);
}

TEST_F(CloudSaveTest, ASilentServerRunsIntoTheTimeOut) {
    std::promise<void> release;
    const LoopbackServer silent(
        [&](httplib::Server& routes) { routes.Post(".*", [&](auto&, auto&) { release.get_future().wait(); }); });
    Addresses::get().cloudSave = silent.url();
    player().setUserId("ada");
    Http::setTimeouts(1, 1);
    logIn("ada");
    // Lets the handler return once the client has given up, since the server cannot shut down
    // while a request is still being served.
    release.set_value();
    expectTip(drive, "sync_failed");
}

TEST_F(CloudSaveTest, MalformedItemsAreSkippedAndTheRestApplies) {
    player().setGoldNum(77);
    player().setCurGun(3);
    const auto before = wholeSave();
    // Covers empty items, undecodable coins, missing or surplus values, a key with trailing
    // letters, and keys that the text may not set.
    CloudText::apply(
        "**golds_sec:!!*golds_sec:aGk=*golds_sec*mCurCheckpoint:x*mCurCheckpoint:1:2*song_record_12x:1;*"
        "mUserId:eve*Theme9:true*Theme0:true");
    EXPECT_EQ(wholeSave(), before);

    // The last item has no closing star and still applies.
    CloudText::apply("gunUnlock999:false*mCurSkinType_99:0*golds_sec:MTAwMDAwMA==*mMaxCheckpointNew:5*Theme3:true");
    // The item said false, yet naming the gun is enough to store it as unlocked.
    EXPECT_TRUE(Store::getBool("gunUnlock999"));
    EXPECT_FALSE(Store::has("mCurSkinType_99")) << "there is no such skin";
    EXPECT_EQ(player().getCurGun(), 3) << "an unknown id leaves the loadout alone";
    EXPECT_EQ(player().getGoldNum(), GameData::kMaxGold);
    EXPECT_EQ(player().getMaxCheckpointNew(), 5);
    EXPECT_TRUE(player().getThemeUnlock(3));
}

TEST_F(CloudSaveTest, ThePrivacyPanelDeletesOnlyAfterItsCountdown) {
    answer("deletedata", R"({"result":1})");
    requests.follow({notice::kChangePrivacyView});
    ui::Root* root = ui::Root::create(runningScene(), 1);
    root->addChild(PrivacyLayer::create());
    drive.expect("5s");
    drive.tap("CancelBtn");
    drive.expectNot("HitsText");
    EXPECT_THAT(requests.take(), ElementsAre("change_privacy_view"));

    root->addChild(PrivacyLayer::create());
    JavaVm::get().record();
    drive.tap("PrivacyBtn");
    EXPECT_THAT(JavaVm::get().takeCalls("openWebUrl"), ElementsAre(HasSubstr(Addresses::get().privacyPage)));
    // Reaching "0s" does not arm the button yet: the tap sends nothing until the node n10 has gone
    // as well.
    drive.until("0s");
    drive.tap("deleteBtn");
    EXPECT_THAT(requests.take(), IsEmpty());
    drive.untilGone("n10", 1);
    drive.tap("deleteBtn");
    finishTransfers();
    expectTip(drive, "sync_success");
    EXPECT_THAT(requests.take(), ElementsAre("change_privacy_view", "/deletedata {}"));
}

}  // namespace
