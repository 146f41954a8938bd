/*
 * Checks how progress travels between the save and the player's account, and what a received
 * document may change. The LocalAccountTest cases play several sessions over one folder, so each
 * session finds what the one before left on disk. The AccountTest cases stay in one game, define
 * the login class's answers and hand replies straight to the account. Many of them compare the
 * whole save before and after, so that a single stray key fails the test. Requests are answered in
 * a later frame, which is why a step or wait often follows them.
 */
#include <sqlite3.h>

#include "NetworkTest.h"
#include "app/BackgroundUpload.h"
#include "app/Names.h"
#include "app/SavedValue.h"
#include "io/SaveFile.h"
#include "network/AccountExports.h"
#include "network/CloudText.h"
#include "network/SyncedProgress.h"
#include "settings/ExitDialog.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// Runs one game with a definable login class and a journal in which callbacks and notices leave
// their names in order.
class AccountTest : public GameTest {
protected:
    static JavaClassDefinition& sdk() { return JavaVm::get().define(JavaClass::kLoginSdk); }
    // Takes bare members, joined by commas and without a trailing one: "Theme3":true is parsed as
    // {"properties":{"Theme3":true}}.
    static void apply(const std::string& properties) {
        account().parseGameDataJSONString(R"({"properties":{)" + properties + "}}");
    }

    // Taking the entries also empties the journal, so each check sees just what happened since the
    // last one.
    Journal events;
};

void logIn(Driver& drive, LoginType provider) {
    bool isAnswered = false;
    // There is no failure callback, so a refused login shows up as a wait that ends unanswered.
    // The answer must not arrive inside the call itself, as callers may rely on finishing their
    // own work first.
    account().loginServer(
        provider, [&] { isAnswered = true; }, nullptr);
    EXPECT_FALSE(isAnswered) << "before the next frame";
    EXPECT_TRUE(drive.waitUntil([&] { return isAnswered; }));
}

TEST(LocalAccountTest, ProgressSurvivesAWipe) {
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        logIn(drive, kLoginGoogle);
        earnProgress();
        player().setThemeUnlock(3, true);
        account().uploadAllGameData();
        // The upload needs this frame to complete before the wipe; the account's copy is then all
        // that the next session can restore from.
        drive.step();
        player().deleteUserDefaultXML();
    });
    playSession(save, [](Driver& drive) {
        EXPECT_FALSE(account().isThirdLogin());
        EXPECT_EQ(account().getWrenLoftPlayerID(), "0");
        // An upload of the wiped game, made while logged out, must not replace the progress that
        // the login below brings back.
        account().uploadAllGameData();
        logIn(drive, kLoginGoogle);
        expectEarnedProgress();
    });
    // Nothing is restored in this session, so it proves that the login and the progress were
    // written to the save and not just held in memory.
    playSession(save, [](Driver&) {
        EXPECT_EQ(account().getLoginType(), kLoginGoogle);
        expectEarnedProgress();
        EXPECT_TRUE(player().getThemeUnlock(3));
    });
}

TEST(LocalAccountTest, DeletingTheAccountErasesTheLogToo) {
    const TemporaryFolder save;
    playSession(save, [&save](Driver& drive) {
        logIn(drive, kLoginGoogle);
        account().uploadAllGameData();
        drive.step();
        // Makes sure that there is a log file to erase, since the check after the wipe would
        // otherwise pass for nothing.
        Log::info("the player did something");
        ASSERT_TRUE(Files::exists(save.path() + "tonvale.log"));
        player().deleteUserDefaultXML();
        // A line logged after the wipe must not bring the file back.
        Log::info("the game ends");
        EXPECT_FALSE(Files::exists(save.path() + "tonvale.log"));
    });
}

TEST(LocalAccountTest, TheRewardIsPaidOnceAndAnOldUploadNeverUndoesProgress) {
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        account().uploadAllGameData();
        // The upload above holds the state before these 40 coins, so a login that restored it
        // blindly would lose them.
        player().setGoldNum(40);
        logIn(drive, kLoginGoogle);
        EXPECT_EQ(player().getGoldNum(), 40);
        logIn(drive, kLoginFacebook);
        // The Facebook login adds the reward of 300 to the 40 coins. The next session logs in
        // again and must still find 340, not 640.
        EXPECT_EQ(player().getGoldNum(), 340);
        account().logoutServer(kLoginFacebook, nullptr, nullptr);
        drive.step();
    });
    playSession(save, [](Driver& drive) {
        logIn(drive, kLoginFacebook);
        EXPECT_EQ(player().getGoldNum(), 340);
    });
}

/// As a newer version of the game leaves its save: this one reads it and writes nothing.
void makeNewer(const TemporaryFolder& save) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((save.path() + "save.db").c_str(), &database), SQLITE_OK);
    const std::string sql = fmt::format("PRAGMA user_version = {}", SaveFile::kVersion + 1);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// Maps each file name to its content, so that comparing two maps finds added, removed and altered
// files alike. A file that cannot be read keeps an entry with a marker instead of dropping out.
std::map<std::string, std::string> accountFiles(const TemporaryFolder& save) {
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::list(save.path() + "account")) {
        files[name] = Files::read(save.path() + "account/" + name, Files::kTextLimit).value_or("(unreadable)");
    }
    return files;
}

TEST(LocalAccountTest, ASaveOfANewerVersionLeavesTheAccountsFilesAsTheyAreAndStillQuits) {
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        logIn(drive, kLoginFacebook);
        account().uploadAllGameData();
        drive.step();
    });
    // The newer version's document, with its items and a member that this version does not know.
    ASSERT_TRUE(Files::write(save.path() + "account/1.json",
                             R"({"accounts":[],"player":{"uuid":"0","userName":"0","avatarData":"0"},)"
                             R"("properties":{"golds_sec":"OTk5","Theme3":true,"newer_member":"kept"}})"));
    makeNewer(save);
    const auto before = accountFiles(save);
    // Guards the comparison at the end, which would also hold for two empty maps.
    ASSERT_EQ(before.size(), 2);

    playSession(save, [](Driver& drive) {
        ASSERT_EQ(Store::trouble(), Store::Trouble::readOnly);
        // More than 2048, so that initData reaches its own upload and this path is tried against
        // the read-only save as well.
        JavaVm::get().define(JavaClass::kDevice).constant("getTotalMemory", std::int64_t{4096});
        account().initData();
        drive.wait(0.1);
        // From here on come the actions that would normally write: changed coins, an upload,
        // logins with both providers and an account deletion.
        player().setGoldNum(5);
        account().uploadAllGameData();
        logIn(drive, kLoginGoogle);
        account().deleteAccount(kLoginGoogle, nullptr, nullptr);
        drive.step();
        logIn(drive, kLoginFacebook);

        runningScene()->addChild(ExitDialog::create());
        drive.wait(0.5);
        drive.tap("yes");
        drive.step();
        EXPECT_TRUE(Director::get().hasEnded()) << "the upload is kept, as the save's writes are, until the game ends";
    });
    EXPECT_EQ(accountFiles(save), before);
}

TEST_F(AccountTest, AFolderThatCannotBeWrittenFailsTheRequests) {
    // A plain file takes the name that the folder needs, so nothing can be written beneath it.
    Files::write(saveFolder.path() + "account", "in the way");
    player().setGoldNum(1);
    account().uploadAllGameData(events.adding("saved"), events.adding("not saved"));
    account().loginServer(kLoginFacebook, events.adding("in"), events.adding("not in"));
    drive.step();
    EXPECT_THAT(events.take(), ElementsAre("not saved", "not in"));
    // The mark must outlive a failed upload, or the changed coins would look as if they had been
    // saved.
    EXPECT_TRUE(player().getHasDataChanged());
    EXPECT_FALSE(account().isThirdLogin());
}

TEST_F(AccountTest, TheExitDialogQuitsOnlyOnceTheUploadHasSucceeded) {
    Files::write(saveFolder.path() + "account", "in the way");
    show(ExitDialog::create());
    drive.wait(0.5);
    drive.tap("yes");
    EXPECT_FALSE(Director::get().hasEnded());
    // Clears the way for the upload. The dialog has stayed open after the failure, so the second
    // tap goes to the same button.
    Files::remove(saveFolder.path() + "account");
    drive.tap("yes");
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(AccountTest, GoingToTheBackgroundUploadsWhatHasChanged) {
    JavaVm::get().define(JavaClass::kDevice).constant("getTotalMemory", std::int64_t{4096});
    // Uploads the state without the coins first, so the total found in the file afterwards can
    // come from the background upload alone.
    account().uploadAllGameData();
    drive.step();
    player().setGoldNum(120);
    uploadInBackground();
    // The file is read before another frame runs, so the upload must be complete when
    // uploadInBackground returns. The text looked for is the stored form of the 120 coins.
    EXPECT_THAT(Files::read(saveFolder.path() + "account/1.json", Files::kTextLimit).value(), HasSubstr("MTIw"));
    drive.step();
    EXPECT_NE(player().getLastBackgroundSaveDataTime(), 0);
}

TEST_F(AccountTest, AReplyServesTheLatestRequestOnceAndItsCallbackMayAskAgain) {
    // The save call gets no reply of its own, which leaves the test to decide when each reply
    // arrives.
    sdk().ignore<std::string>("saveWrenLoftPlayerInfo");
    player().setGoldNum(1);
    account().uploadAllGameData(events.adding("replaced"));
    account().uploadAllGameData([&] { account().uploadAllGameData(events.adding("inner")); });
    // The first reply runs the second request's callback, which asks again; the second reply
    // answers that inner request; the third finds nobody waiting. The callback must therefore be
    // released before it is run, or the inner request would be lost or answered twice.
    for (int reply = 0; reply < 3; ++reply) account().onSavePlayerInfoSuccess();
    EXPECT_THAT(events.take(), ElementsAre("inner"));
    EXPECT_FALSE(player().getHasDataChanged());
}

TEST_F(AccountTest, OnlyALargeDeviceUploadsAfterInitialising) {
    // The limit itself still counts as small: at 2048 there is no upload, the callback stays
    // silent and the id remains "0". One more, 2049, uploads and gets the id "1".
    JavaVm::get().define(JavaClass::kDevice).constant("getTotalMemory", std::int64_t{2048});
    account().initData(events.adding("small"));
    drive.wait(0.1);
    EXPECT_EQ(account().getWrenLoftPlayerID(), "0");

    JavaVm::get().define(JavaClass::kDevice).constant("getTotalMemory", std::int64_t{2049});
    account().initData(events.adding("large"));
    drive.wait(0.1);
    EXPECT_EQ(account().getWrenLoftPlayerID(), "1");
    EXPECT_THAT(events.take(), ElementsAre("large"));
}

TEST_F(AccountTest, TheOldestLoginStateIsHandedOverAndThenDeleted) {
    Store::setString("wrenloft_player_id", "secret1");
    Store::setString("third_sdk_login_uid", "secret2");
    Store::setInt("third_sdk_login_type", 1);
    Store::setBool("got_login_reward", true);
    JavaVm::get().record();
    account().initData();
    // The arguments are the player id, the reward mark, the login id and the login type, in that
    // order.
    EXPECT_THAT(JavaVm::get().takeCalls("handle"), ElementsAre("handleOldData(secret1, true, secret2, 1)"));
    // At this point the oldest names are gone and the state sits under four newer ones. The next
    // frame removes those as well, so the handover has to read them before it.
    EXPECT_THAT(Store::keys(), testing::UnorderedElementsAre("wren_loft_player_id", "key_sdk_is_login",
                                                             "key_sdk_login_uid", "key_sdk_login_type"));
    drive.step();
    EXPECT_THAT(Store::keys(), testing::Each(Not(testing::AnyOf(HasSubstr("key_sdk"), HasSubstr("loft")))));
    EXPECT_THAT(readLog(), Not(HasSubstr("secret")));
}

TEST_F(AccountTest, TheDocumentHasTheServicesFormatAndItsIdStaysOutOfTheLog) {
    const std::string head = R"("player":{"uuid":"0","userName":"0","avatarData":"0"},"properties":)";
    // Type 7 belongs to no provider, so the list of accounts stays empty, while the coins are
    // written even for a game without progress.
    sdk().constant("getLoginType", 7);
    EXPECT_EQ(account().generateGameDataJSONString(), R"({"accounts":[],)" + head + R"({"golds_sec":"MA=="}})");

    // The quote inside the id has to be escaped, or it would end the JSON string early.
    sdk().constant("getLoginType", 0).constant("getLoginUid", "se\"cret");
    earnProgress();
    player().setThemeUnlock(3, true);
    const std::string document = account().generateGameDataJSONString();
    // The text is compared as a whole, so the order of the members and the type of each value
    // count as part of the format.
    EXPECT_EQ(document, R"({"accounts":[{"provider":"fb","providerUserId":"se\"cret"}],)" + head +
                            R"({"song_record_2003":")" + kEarnedRecord +
                            R"(","golds_sec":"MTI1MA==","gunUnlock3":true,"mCurSkinType_2":0,"Theme3":true}})");
    account().onLoginServerSuccess(document);
    apply(R"("mUserId":"secret","key_sdk_login_uid":"secret")");
    EXPECT_THAT(readLog(), HasSubstr("providerUserId"));
    // Looks for the common tail, because the id is written with a quote, or an escaped one, in its
    // middle; a search for the plain word would miss it.
    EXPECT_THAT(readLog(), Not(HasSubstr("cret")));
}

TEST_F(AccountTest, AnAccountRestoredAfterTheSaveIsLostDoesNotPayTheLoginRewardAgain) {
    sdk().constant("getLoginType", 0).constant("getLoginUid", "ada");
    player().setGoldNum(100);
    account().onLoginServerSuccess(std::nullopt);
    // The first login pays 300 on top of the 100 coins.
    EXPECT_EQ(player().getGoldNum(), 400);
    const std::string document = account().generateGameDataJSONString();
    EXPECT_THAT(document, HasSubstr(R"("got_login_reward":true)"));

    // Imitates the lost save: the reward mark is gone and the coins are back at 100, so the
    // document alone can tell that the reward was paid.
    account().setGotLoginReward(false);
    player().setGoldNum(100);
    account().onLoginServerSuccess(document);
    // These 400 coins are the total restored from the document. A second reward on top would make
    // 700.
    EXPECT_EQ(player().getGoldNum(), 400);
    EXPECT_TRUE(account().isGotLoginReward());
}

TEST_F(AccountTest, BadDocumentsAndMembersChangeNothing) {
    player().setGoldNum(77);
    events.follow({notice::kGoldUp, notice::kUpdateOtherData, notice::kNotificationDownloadGameData});
    const auto before = wholeSave();
    // Empty text, broken JSON, a root of the wrong type, missing properties and properties that
    // are no object all end without a notice.
    for (const char* text : {"", "{", "[]", "{}", R"({"properties":[]})"}) account().parseGameDataJSONString(text);
    account().logoutServer(kLoginGoogle, events.adding("out"), nullptr);
    // A logout answered without a document still runs its callback, and sends none of the followed
    // notices.
    JavaVm::get().callNative(Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerSuccess, nullptr);
    EXPECT_THAT(events.take(), ElementsAre("out"));

    apply(R"("golds_sec":5,"golds_sec":"?","song_record_2003":{},"Theme5":true,"other":1,)"
          R"("preSaveImageFile":"/home/ada/thesis")");
    // The properties were a proper object, so the closing notices are sent although every member
    // was refused. No gold_up comes, since neither of the two coin values was usable.
    EXPECT_THAT(events.take(), ElementsAre("update_other_data", "notification_downloadGameData"));
    EXPECT_EQ(wholeSave(), before);
}

TEST_F(AccountTest, ALoginSetsNoKeyOfTheSaveBeyondTheProgressItCarries) {
    // With type 0 the login would pay its reward and alter the save, which would hide what the
    // members do.
    sdk().constant("getLoginType", 1);
    earnProgress();
    const auto before = wholeSave();
    // Mixes real keys that a document has no right to set with near misses of the allowed ones: a
    // prefix, leading zeros, a sign, trailing characters, other capitals. A reader that parsed
    // numbers or names loosely would let some of them through.
    account().onLoginServerSuccess(
        R"({"properties":{"mSlotMachinesNum":"99999","mLastDaySeen":"99999","mMaxCheckpointNew":"400",)"
        R"("check_list_english_versioncode":"99999","mCheckTime":"100","mCurTheme":false,"mCurSkin":"9",)"
        R"("key_sdk_login_got_reward":"false","gunUnlock3_Try":true,"gunUnlock3_Time":"99999","mUserId":"eve",)"
        R"("xsong_record_2003":"1;","song_record_02003":"1;","song_record_-3":"1;","Theme03":true,)"
        R"("mCurSkinType_+5":0,"mCurSkinType_5x":0,"golds_sec ":"OTk5OTk5","GOLDS_SEC":"OTk5OTk5",)"
        R"("gunUnlock999":true}})");
    EXPECT_EQ(wholeSave(), before);
}

TEST_F(AccountTest, TheDocumentsOwnItemsKeepToTheRangesOfTheCloudText) {
    // The record is well formed apart from its length of 603 characters, so length is the reason
    // for its refusal.
    const std::string longRecord = "1;" + std::string(600, '0') + ";";
    // The same item as a member of the document and as an item of the cloud text; each is refused by both readers.
    const struct {
        std::string member, item;
    } refused[] = {
        {R"("Theme0":false)", "Theme0:false"},
        {R"("Theme4":true)", "Theme4:true"},
        {R"("mCurSkinType_0":1)", "mCurSkinType_0:1"},
        {R"("mCurSkinType_24":0)", "mCurSkinType_24:0"},
        {R"("mCurSkinType_5":7)", ""},
        {R"("mCurSkinType_5":-1)", ""},
        {R"("song_record_2003":"1;lots;")", "song_record_2003:1;lots;"},
        {R"("song_record_2003":"1;;5;")", "song_record_2003:1;;5;"},
        {R"("song_record_2003":")" + longRecord + R"(")", "song_record_2003:" + longRecord},
    };
    earnProgress();
    // Gives the song a score of its own, so that a bad record which was cleared or partly read
    // before being refused would show.
    SongRecordManager::getInstance()->getRecord(2003)->setBestScore(900);
    const auto before = wholeSave();
    for (const auto& [member, item] : refused) {
        apply(member);
        EXPECT_EQ(wholeSave(), before) << member;
        // Where a row has no item, this applies an empty text, which must change nothing either.
        CloudText::apply(item);
        EXPECT_EQ(wholeSave(), before) << item;
    }
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(2003)->getBestScore(), 900);

    // Totals beyond the purse are clamped, by both.
    const struct {
        const char* total;
        int coins;
    } clamped[] = {{"99999999999", GameData::kMaxGold}, {"1000000", GameData::kMaxGold}, {"-5", 0}, {"12", 12}};
    for (const auto& [total, coins] : clamped) {
        // Starting from 500 tells a clamped total from a refused one: "-5" has to give 0, whereas
        // a refusal would leave 500.
        player().setGoldNum(500);
        apply(fmt::format(R"("golds_sec":"{}")", encodeSavedValue(total)));
        EXPECT_EQ(player().getGoldNum(), coins) << total;
        player().setGoldNum(500);
        CloudText::apply(fmt::format("golds_sec:{}*", encodeSavedValue(total)));
        EXPECT_EQ(player().getGoldNum(), coins) << total;
    }
}

TEST_F(AccountTest, TheLoginRewardIsPaidOnceWhateverTheDocumentSays) {
    sdk().constant("getLoginType", 0).constant("getLoginUid", "ada");
    player().setGoldNum(100);
    account().onLoginServerSuccess(R"({"properties":{"got_login_reward":false}})");
    EXPECT_EQ(player().getGoldNum(), 400) << "a new account is paid";
    // Covers both names of the mark, each as a boolean and as text.
    for (const char* says : {R"("got_login_reward":false)", R"("got_login_reward":"false")",
                             R"("key_sdk_login_got_reward":false)", R"("key_sdk_login_got_reward":"false")"}) {
        // Logs in, out and in again with the same claim. The documents carry no coins, so a total
        // above 400 could come only from a repeated reward.
        account().onLoginServerSuccess(R"({"properties":{)" + std::string(says) + "}}");
        account().onLogoutServerSuccess(R"({"properties":{)" + std::string(says) + "}}");
        account().onLoginServerSuccess(R"({"properties":{)" + std::string(says) + "}}");
        EXPECT_EQ(player().getGoldNum(), 400) << says;
        EXPECT_TRUE(account().isGotLoginReward()) << says;
    }
}

TEST_F(AccountTest, EachMemberFollowsTheRuleOfItsName) {
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(2003);
    record->setAllBestScore(5);
    // These values differ from what the document brings, so the checks can tell a member that was
    // applied from one that was left alone.
    player().setCurGun(2);
    player().setCurSkin(4);
    player().setGoldNum(500);
    events.follow({notice::kGoldUp, notice::kUpdateOtherData, notice::kNotificationDownloadGameData,
                   notice::kSettingLayerUpdateCountry, notice::kSettingLayerUpdateProfile});
    apply(R"("song_record_2003":"1;42","gunUnlock4":"true","gunUnlock5":false,"gunUnlock6":1,"gunUnlock999":true,)"
          R"("mCurSkinType_5":"0","mCurSkinType_99":0,"Theme4":true,"golds_sec":"MTIw","nickname":"Ada",)"
          R"("got_login_reward":"true")");

    EXPECT_EQ(record->getBestScore(), 42);
    // The record in the document sets the best score to 42 and leaves the all-time score at 5.
    EXPECT_EQ(record->getAllBestScore(), 5);
    // Type 0 is an unlocked gun. The text "true" unlocks gun 4, while false and the number 1 leave
    // guns 5 and 6 locked.
    for (const int gun : {4, 5, 6}) EXPECT_EQ(SongManager::getInstance()->findGun(gun)->getGunType() == 0, gun == 4);
    EXPECT_FALSE(Store::has("gunUnlock999") || Store::has("Theme4") || Store::has("mCurSkinType_99"))
        << "no such gun, theme or skin";
    // Unlocking gun 4 and skin 5 must not equip them.
    EXPECT_EQ(player().getCurGun(), 2);
    EXPECT_EQ(player().getCurSkin(), 4);
    // The skin's value arrived as the text "0" and is written back as a number.
    EXPECT_THAT(account().generateGameDataJSONString(), HasSubstr(R"("mCurSkinType_5":0)"));
    EXPECT_EQ(player().getGoldNum(), 120);
    EXPECT_FALSE(Store::has("nickname")) << "told, not stored";
    EXPECT_TRUE(account().isGotLoginReward());
    EXPECT_THAT(events.take(), ElementsAre("gold_up", "update_other_data", "notification_downloadGameData",
                                           "SettingLayer_update_country", "SettingLayer_update_profile"));
}

int countStored(const Texts& keys) {
    return static_cast<int>(std::ranges::count_if(keys, [](const std::string& key) { return Store::has(key); }));
}

// Counts over the whole log, which keeps growing during a test, so a later count includes earlier
// lines. The search resumes one character further on, so overlapping matches would count
// separately.
int countInLog(const std::string& text) {
    const std::string log = readLog();
    int count = 0;
    for (std::size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
}

/// A text may name more songs and guns than the catalogue has: a thousand of them are kept for a later catalogue,
/// the rest are told in one line, and every item of the catalogue still applies.
TEST_F(AccountTest, EachRestoreKeepsAThousandItemsThatTheCatalogueLacksAndAllThatItHas) {
    const auto& songs = SongRecordManager::getInstance()->getRecords();
    const auto& guns = SongManager::getInstance()->getGunList();
    // Joins one entry for each song of the catalogue and leaves the notation to the caller, so the
    // same list serves the JSON document and the cloud text.
    const auto knownRecords = [&](auto item) {
        std::string items;
        for (const SongRecordModel* record : songs) items += item(fmt::format("song_record_{}", record->getID()));
        return items;
    };
    const auto expectKnownApplied = [&](int bestScore) {
        for (const SongRecordModel* record : songs) EXPECT_EQ(record->getBestScore(), bestScore) << record->getID();
    };

    // The document: records of 1200 songs that the catalogue lacks, then one of every song that it has. Its guns
    // that the catalogue lacks are refused and count for nothing.
    Texts unknown;
    // These two stand first, so that if they used up places among the thousand, the counts below
    // would be off.
    std::string document = R"("gunUnlock999":true,"mCurSkinType_30":0,)";
    for (int song = 5000; song < 6200; ++song) {
        unknown.push_back(fmt::format("song_record_{}", song));
        document += fmt::format(R"("{}":"1;5230;",)", unknown.back());
    }
    // The known songs come last, when the limit is already used up, and must still apply.
    document += knownRecords([](const std::string& key) { return fmt::format(R"("{}":"1;777;",)", key); });
    apply(document + R"("golds_sec":"MTIw")");
    EXPECT_EQ(countStored(unknown), SyncedProgress::UnknownItems::kMostKept);
    // Of the 1200 unknown songs, 5000 to 5999 are kept and 6000 to 6199 left out; index 999 is the
    // last one kept and index 1000 the first one dropped.
    EXPECT_TRUE(Store::has(unknown[999]) && !Store::has(unknown[1000])) << "the first ones are kept";
    EXPECT_FALSE(Store::has("gunUnlock999") || Store::has("mCurSkinType_30"));
    expectKnownApplied(777);
    EXPECT_EQ(countInLog("left out 200 song records and 0 guns"), 1);

    // The cloud text: songs and guns that the catalogue lacks by turns, then every song and gun that it has.
    for (const std::string& key : unknown) Store::remove(key);
    // The kept records have just been removed from the store, so the next count covers the second
    // restore alone.
    unknown.clear();
    std::string text;
    // Songs and guns alternate, so the first thousand entries hold 500 of each, and 100 of each
    // are left out. The two kinds share one limit.
    for (int item = 0; item < 600; ++item) {
        unknown.push_back(fmt::format("song_record_{}", 7000 + item));
        text += unknown.back() + ":1;5230;*";
        unknown.push_back(fmt::format("gunUnlock{}", 1000 + item));
        text += unknown.back() + ":true*";
    }
    text += knownRecords([](const std::string& key) { return key + ":1;888;*"; });
    for (const GunModel* gun : guns) text += fmt::format("gunUnlock{}:true*", gun->getGunId());
    // Gun 2 is in hand before the restore, so an unknown gun that fell back to another one would
    // change it.
    player().setCurGun(2);
    CloudText::apply(text);
    EXPECT_EQ(countStored(unknown), SyncedProgress::UnknownItems::kMostKept);
    EXPECT_EQ(countInLog("left out 100 song records and 100 guns"), 1);
    EXPECT_EQ(countInLog("left out"), 2) << "one line for each restore";

    // A score other than the 777 of the first restore proves that the second one applied.
    expectKnownApplied(888);
    for (const GunModel* gun : guns) EXPECT_EQ(gun->getGunType(), 0) << gun->getGunId();
    EXPECT_EQ(player().getCurGun(), 2) << "no gun that the catalogue lacks stands in for the first";
}

}  // namespace
